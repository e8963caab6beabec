#pragma once
// For the start-up benchmark, in the programs it starts: under the offscreen
// platform no one outside the process can see a window, so the program
// itself writes one byte to its standard output once its first window has
// been painted (the paint and the flush that follow it in the same pass) and
// ends there. Under a real display the benchmark watches the display itself
// and this does nothing. Qt only, so the minimal program includes it too.

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace PrimoFotogramma {

class TSegnale : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!visto_ && e->type() == QEvent::Paint && o->isWidgetType() &&
        static_cast<QWidget*>(o)->isWindow()) {
      visto_ = true;
      // Runs once the pass that sent this paint has painted and flushed the window.
      QTimer::singleShot(0, [] {
        const char c = '!';
        if (::write(STDOUT_FILENO, &c, 1) != 1) std::_Exit(2);
        std::_Exit(0);  // teardown is not start-up
      });
    }
    return false;
  }

 private:
  bool visto_ = false;
};

inline void Installa(QApplication& app) {
  static TSegnale segnale;
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    app.installEventFilter(&segnale);
}

}  // namespace PrimoFotogramma
