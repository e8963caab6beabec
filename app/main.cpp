// Quorvel: start-up. Creates the windows in their order, shows the access
// gate and runs the event loop until one of the three ways out ends it.

#include <QApplication>

#include "app/Finestre.h"
#include "shell/Password.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Quorvel"));
  // Long-lived windows hide and show each other; only the program's own
  // three exits end it.
  app.setQuitOnLastWindowClosed(false);
  RegistraSostituzioniFont();

  CreaFinestre();
  frmPassword->Show();
  const int esito = app.exec();
  DistruggiFinestre();
  return esito;
}
