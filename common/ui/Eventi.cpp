#include "common/ui/Eventi.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "common/ui/Controlli.h"

namespace {

constexpr int kAltroTasto = -1;  // a key with neither a code of ours nor a character

// Translates a Qt key into the code and character the handlers test.
// Tab and the modifier keys alone never reach the handlers: Tab moves the
// focus, and Shift pressed on its way to Shift+Tab is not a key of its own.
bool Traduci(const QKeyEvent* e, TTasto& t) {
  t.Shift = e->modifiers();
  t.KeyChar = QChar();
  t.Incolla = e->matches(QKeySequence::Paste);
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return false;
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

class Filtro;
Filtro* TrovaFiltro(QWidget* w);

// One per window: the control that holds the window's focus, entered and not
// yet left. The focus passes from one control to another by the user or by
// the program; when the window is not active (a message box has just closed
// and the window is not yet active again) the program's move sends no focus
// events, so the window's focus object is followed as well. A window coming on
// top changes neither, so it never counts as leaving.
class FuocoFinestra : public QObject {
 public:
  explicit FuocoFinestra(QWidget* finestra) : QObject(finestra), finestra_(finestra) {}

  // Follows the focus object of the platform window, once it has one.
  void Segui() {
    QWindow* w = finestra_->windowHandle();
    if (!w || w == seguita_) return;
    seguita_ = w;
    connect(w, &QWindow::focusObjectChanged, this, [this](QObject* o) {
      // During a deletion the focus object can be a control or a window half
      // destroyed: nothing runs then.
      if (congedata_ || !o || !o->isWidgetType()) return;
      auto* nuovo = static_cast<QWidget*>(o);
      if (nuovo == finestra_ || nuovo->window() != finestra_) return;
      Passa(nuovo);
    });
  }

  // The focus is now in `nuovo`: the control left runs its leave handlers,
  // then `nuovo` its enter handlers.
  // True when it ran them.
  bool Passa(QWidget* nuovo);
  // `controllo` loses the focus to no control of this window (a click
  // elsewhere, the focus cleared): it is left, unless it was left already.
  void Lascia(QWidget* controllo);

  QWidget* Attuale() const { return attuale_; }
  void Congeda() { congedata_ = true; }
  bool Congedata() const { return congedata_; }

 private:
  QWidget* finestra_;
  QPointer<QWidget> attuale_;
  QPointer<QWindow> seguita_;
  bool congedata_ = false;
};

FuocoFinestra* FuocoDi(QWidget* finestra, bool crea) {
  for (QObject* c : finestra->children())
    if (auto* f = dynamic_cast<FuocoFinestra*>(c)) return f;
  return crea ? new FuocoFinestra(finestra) : nullptr;
}

class Filtro : public QObject {
 public:
  explicit Filtro(QWidget* w) : QObject(w), classe_(w->metaObject()) {
    w->installEventFilter(this);
  }

  std::vector<Eventi::GestoreTasto> keyDown, keyUp;
  std::vector<Eventi::Gestore> enter, exit, mouseMove, mouseDown, mouseUp, click, dblClick;

  // A control being deleted has lost its own class (its destructor has run)
  // and may still get events (the focus taken from it): no handler runs for it
  // then, nor once its window has begun to be deleted.
  bool Attivo(const QObject* o) const {
    if (spento || o->metaObject() != classe_) return false;
    const auto* w = static_cast<const QWidget*>(o);
    FuocoFinestra* f = FuocoDi(w->window(), false);
    return !f || !f->Congedata();
  }

  void Entra() {
    for (auto& g : enter) g();
  }
  void Esci() {
    for (auto& g : exit) g();
  }

  bool spento = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!Attivo(o)) return false;
    auto* w = static_cast<QWidget*>(o);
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
      case QEvent::FocusIn: {
        FuocoFinestra* f = FuocoDi(w->window(), true);
        f->Segui();
        // Enter runs again when the window comes back on top (the highlight
        // is shown again); a move the window's focus object told of already
        // is not entered twice.
        const bool ritorno = static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
        if (!f->Passa(w) && ritorno && f->Attuale() == w && Attivo(o)) Entra();
        break;
      }
      case QEvent::FocusOut: {
        // A message box, a dialog or a menu over the window takes the focus
        // from the window, not from the control: the control is not left.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) break;
        FuocoDi(w->window(), true)->Lascia(w);
        break;
      }
      case QEvent::MouseMove:
        for (auto& g : mouseMove) g();
        break;
      case QEvent::MouseButtonPress:
        if (clic_.Premi(static_cast<QMouseEvent*>(e)))
          for (auto& g : mouseDown) g();
        break;
      case QEvent::MouseButtonRelease: {
        const TClic::Rilascio r = clic_.Rilascia(static_cast<QMouseEvent*>(e), w->rect());
        if (r == TClic::Rilascio::Altro) break;
        for (auto& g : mouseUp) g();
        if (r == TClic::Rilascio::Clic)
          for (auto& g : click) g();
        break;
      }
      case QEvent::MouseButtonDblClick:
        for (auto& g : dblClick) g();
        break;
      default: break;
    }
    return false;
  }

 private:
  const QMetaObject* classe_;
  TClic clic_;
};

Filtro* TrovaFiltro(QWidget* w) {
  for (QObject* c : w->children())
    if (auto* f = dynamic_cast<Filtro*>(c)) return f;
  return nullptr;
}

Filtro* FiltroDi(QWidget* w) {
  if (Filtro* f = TrovaFiltro(w)) return f;
  return new Filtro(w);
}

void EsciDa(QWidget* controllo) {
  if (Filtro* f = TrovaFiltro(controllo); f && f->Attivo(controllo)) f->Esci();
}

bool FuocoFinestra::Passa(QWidget* nuovo) {
  if (attuale_ == nuovo || congedata_) return false;
  // The new control is recorded first: a leave handler that moves the focus
  // again is a move of its own.
  QPointer<QWidget> lasciato = attuale_;
  attuale_ = nuovo;
  if (lasciato) EsciDa(lasciato);
  if (attuale_ != nuovo) return true;
  if (Filtro* f = TrovaFiltro(nuovo); f && f->Attivo(nuovo)) f->Entra();
  return true;
}

void FuocoFinestra::Lascia(QWidget* controllo) {
  if (attuale_ != controllo || congedata_) return;
  attuale_ = nullptr;
  EsciDa(controllo);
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
void Suggerimenti(QLabel* riga, std::span<const std::pair<QWidget*, QString>> testi) {
  for (const auto& [controllo, testo] : testi)
    OnMouseMove(controllo, [riga, testo] { riga->setText(testo); });
}
void OnMouseDown(QWidget* w, Gestore g) { FiltroDi(w)->mouseDown.push_back(std::move(g)); }
void OnMouseUp(QWidget* w, Gestore g) { FiltroDi(w)->mouseUp.push_back(std::move(g)); }
void OnClick(QWidget* w, Gestore g) { FiltroDi(w)->click.push_back(std::move(g)); }
void OnDblClick(QWidget* w, Gestore g) { FiltroDi(w)->dblClick.push_back(std::move(g)); }

void Evidenzia(QWidget* controllo, QWidget* evidenziatore) {
  // The highlight can go before its edit (both are deleted with their window).
  QPointer<QWidget> eff(evidenziatore);
  OnEnter(controllo, [eff] {
    if (eff) eff->show();
  });
  OnExit(controllo, [eff] {
    if (eff) eff->hide();
  });
}

void Congeda(QWidget* finestra) {
  if (FuocoFinestra* f = FuocoDi(finestra, false)) f->Congeda();
  for (QObject* o : finestra->findChildren<QObject*>())
    if (auto* f = dynamic_cast<Filtro*>(o)) f->spento = true;
}

}  // namespace Eventi
