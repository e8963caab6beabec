// Quorvel: start-up. Creates the windows in their order, shows the access
// gate and runs the event loop until one of the three ways out ends it.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Finestre.h"
#include "shell/Password.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Quorvel"));
  // Long-lived windows hide and show each other; only the program's own
  // three exits end it.
  app.setQuitOnLastWindowClosed(false);
  RegistraSostituzioniFont();
  // Message boxes and standard dialogs speak the user's language.
  QTranslator traduzioni;
  if (traduzioni.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&traduzioni);

  CreaFinestre();
  frmPassword->Show();
  const int esito = app.exec();
  DistruggiFinestre();
  return esito;
}
