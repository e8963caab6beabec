#pragma once
// Binds a window's handlers to the events of its controls: key down and up
// with the key codes the handlers test, focus in and out (Enter / Exit),
// mouse moves for the hint line, clicks and double clicks.
//
// Key codes: Return 13, Backspace 8, Tab 9, Escape 27, Delete 46, Left 37,
// Up 38, Right 39, Down 40; a key that types a character arrives with code 0
// and the character in KeyChar. A handler that sets both Key and KeyChar to
// zero refuses the key: the control never sees it.

#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <utility>

class QLabel;
class QWidget;

namespace vk {
constexpr int Back = 8;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;  // F2 to F24 follow
}  // namespace vk

struct TTasto {
  int Key = 0;
  QChar KeyChar;
  Qt::KeyboardModifiers Shift;
  bool Incolla = false;  // one of the platform's keys for "paste" (Ctrl+V, Shift+Insert, ...)
  bool Rifiutato() const { return Key == 0 && KeyChar.isNull(); }
};

namespace Eventi {

using GestoreTasto = std::function<void(TTasto&)>;
using Gestore = std::function<void()>;

void OnKeyDown(QWidget* w, GestoreTasto g);
void OnKeyUp(QWidget* w, GestoreTasto g);
void OnEnter(QWidget* w, Gestore g);      // gets the focus
void OnExit(QWidget* w, Gestore g);       // the focus moves to another control of
                                          // the window, by the user or by the program
                                          // (not: another window comes on top)
void OnMouseMove(QWidget* w, Gestore g);  // turns on mouse tracking
// A hint line: while the mouse moves over a control, `riga` shows its text.
void Suggerimenti(QLabel* riga, std::span<const std::pair<QWidget*, QString>> testi);
void OnMouseDown(QWidget* w, Gestore g);  // left button pressed
void OnMouseUp(QWidget* w, Gestore g);    // left button released
void OnClick(QWidget* w, Gestore g);      // left press and release inside
void OnDblClick(QWidget* w, Gestore g);

// The highlight behind an edit: shown while the edit has the focus.
void Evidenzia(QWidget* controllo, QWidget* evidenziatore);

// No handler of the window's controls runs any more: the window is being
// deleted (TForm's destructor calls it, before the controls go).
void Congeda(QWidget* finestra);

}  // namespace Eventi
