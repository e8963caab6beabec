/*
 * Shows a lock wait on the user-interface thread. While the waiter lives it holds the wait cursor
 * and an application-wide event filter. Each poll processes pending events so that windows
 * repaint, and the filter swallows user input and title-bar closes at the waiting command's loop
 * level. MostraAttesaBlocchi installs or clears the factory that creates the waiter.
 */
#include "common/ui/AttesaBlocco.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QThread>

namespace {

bool InputUtente(const QEvent& e) {
  switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
  }
}

// A window closed from its title bar: the close the system asks of the
// window, not one the program itself asks of a widget.
bool Chiusura(const QObject& destinatario, const QEvent& e) {
  return e.type() == QEvent::Close && destinatario.isWindowType();
}

}  // namespace

// The loop level is recorded when the wait begins, so that events of a deeper loop, such as a
// dialog opened meanwhile, pass the filter.
TAttesaBlocco::TAttesaBlocco() : livello_(QThread::currentThread()->loopLevel()) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  qApp->installEventFilter(this);
}

TAttesaBlocco::~TAttesaBlocco() {
  // What arrived during the last poll is dropped too.
  Ancora();
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
}

void TAttesaBlocco::Ancora() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool TAttesaBlocco::eventFilter(QObject* destinatario, QEvent* evento) {
  if (QThread::currentThread()->loopLevel() != livello_) return false;
  if (Chiusura(*destinatario, *evento)) {
    // Returning true after ignoring the event keeps the close from reaching the window.
    evento->ignore();  // the window stays open
    return true;
  }
  // The listed input events are consumed. Paint, timer and all other events are delivered as
  // usual.
  return InputUtente(*evento);
}

void MostraAttesaBlocchi(bool mostra) {
  if (!mostra) {
    ImpostaInizioAttesa({});
    return;
  }
  ImpostaInizioAttesa([]() -> std::unique_ptr<IAttesaBlocco> {
    const QCoreApplication* app = QCoreApplication::instance();
    // A waiter is made only on the thread that owns a QApplication. A console program or a worker
    // thread gets none, so its wait shows nothing.
    if (!qobject_cast<const QApplication*>(app) || QThread::currentThread() != app->thread())
      return nullptr;
    return std::make_unique<TAttesaBlocco>();
  });
}
