#include "common/ui/Eventi.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

namespace {

constexpr int kAltroTasto = -1;  // a key with neither a code of ours nor a character

// Translates a Qt key into the code and character the handlers test.
// Tab and the modifier keys alone never reach the handlers: Tab moves the
// focus, and Shift pressed on its way to Shift+Tab is not a key of its own.
bool Traduci(const QKeyEvent* e, TTasto& t) {
  t.Shift = e->modifiers();
  t.KeyChar = QChar();
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
      return false;
    case Qt::Key_Return:
    case Qt::Key_Enter: t.Key = vk::Return; return true;
    case Qt::Key_Backspace: t.Key = vk::Back; return true;
    case Qt::Key_Escape: t.Key = vk::Escape; return true;
    case Qt::Key_Delete: t.Key = vk::Delete; return true;
    case Qt::Key_Left: t.Key = vk::Left; return true;
    case Qt::Key_Up: t.Key = vk::Up; return true;
    case Qt::Key_Right: t.Key = vk::Right; return true;
    case Qt::Key_Down: t.Key = vk::Down; return true;
    case Qt::Key_Home: t.Key = vk::Home; return true;
    case Qt::Key_End: t.Key = vk::End; return true;
    case Qt::Key_PageUp: t.Key = vk::PageUp; return true;
    case Qt::Key_PageDown: t.Key = vk::PageDown; return true;
    case Qt::Key_Insert: t.Key = vk::Insert; return true;
    default: break;
  }
  if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F24) {
    t.Key = vk::F1 + (e->key() - Qt::Key_F1);
    return true;
  }
  const bool comando = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  const QString testo = e->text();
  if (!comando && !testo.isEmpty() && testo.at(0).isPrint()) {
    t.Key = 0;
    t.KeyChar = testo.at(0);
    return true;
  }
  // Shortcuts (Ctrl+V, ...) arrive as the letter's code without a character.
  if ((e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) ||
      (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)) {
    t.Key = e->key();
    return true;
  }
  t.Key = kAltroTasto;
  return true;
}

class Filtro : public QObject {
 public:
  explicit Filtro(QWidget* w) : QObject(w) { w->installEventFilter(this); }

  std::vector<Eventi::GestoreTasto> keyDown, keyUp;
  std::vector<Eventi::Gestore> enter, exit, mouseMove, mouseDown, mouseUp, click, dblClick;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto& gestori = e->type() == QEvent::KeyPress ? keyDown : keyUp;
        if (gestori.empty()) break;
        TTasto t;
        if (!Traduci(static_cast<QKeyEvent*>(e), t)) break;
        for (auto& g : gestori) {
          g(t);
          if (t.Rifiutato()) return true;
        }
        break;
      }
      case QEvent::FocusIn:
        for (auto& g : enter) g();
        break;
      case QEvent::FocusOut: {
        // A message box, a dialog or a menu over the window takes the focus
        // from the window, not from the control: the control is not left.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) break;
        for (auto& g : exit) g();
        break;
      }
      case QEvent::MouseMove:
        for (auto& g : mouseMove) g();
        break;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
          premuto_ = true;
          for (auto& g : mouseDown) g();
        }
        break;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
          const bool eraPremuto = premuto_;
          premuto_ = false;
          for (auto& g : mouseUp) g();
          auto* w = static_cast<QWidget*>(o);
          if (eraPremuto && w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
            for (auto& g : click) g();
        }
        break;
      case QEvent::MouseButtonDblClick:
        for (auto& g : dblClick) g();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool premuto_ = false;
};

Filtro* FiltroDi(QWidget* w) {
  for (QObject* c : w->children())
    if (auto* f = dynamic_cast<Filtro*>(c)) return f;
  return new Filtro(w);
}

}  // namespace

namespace Eventi {

void OnKeyDown(QWidget* w, GestoreTasto g) { FiltroDi(w)->keyDown.push_back(std::move(g)); }
void OnKeyUp(QWidget* w, GestoreTasto g) { FiltroDi(w)->keyUp.push_back(std::move(g)); }
void OnEnter(QWidget* w, Gestore g) { FiltroDi(w)->enter.push_back(std::move(g)); }
void OnExit(QWidget* w, Gestore g) { FiltroDi(w)->exit.push_back(std::move(g)); }
void OnMouseMove(QWidget* w, Gestore g) {
  w->setMouseTracking(true);
  FiltroDi(w)->mouseMove.push_back(std::move(g));
}
void OnMouseDown(QWidget* w, Gestore g) { FiltroDi(w)->mouseDown.push_back(std::move(g)); }
void OnMouseUp(QWidget* w, Gestore g) { FiltroDi(w)->mouseUp.push_back(std::move(g)); }
void OnClick(QWidget* w, Gestore g) { FiltroDi(w)->click.push_back(std::move(g)); }
void OnDblClick(QWidget* w, Gestore g) { FiltroDi(w)->dblClick.push_back(std::move(g)); }

void Evidenzia(QWidget* controllo, QWidget* evidenziatore) {
  OnEnter(controllo, [evidenziatore] { evidenziatore->show(); });
  OnExit(controllo, [evidenziatore] { evidenziatore->hide(); });
}

}  // namespace Eventi
