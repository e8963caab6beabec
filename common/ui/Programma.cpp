#include "common/ui/Programma.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

#include "common/core/Memoria.h"
#include "common/ui/AttesaBlocco.h"
#include "common/ui/Incolla.h"

namespace {

// Runs before the application exists: the platform is chosen when it is made.
int& Piattaforma(int& argc, TProgramma::Schermo schermo) {
  if (schermo == TProgramma::Schermo::SenzaSchermo &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return argc;
}

void RegistraSostituzioniFont() {
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

}  // namespace

TProgramma::TProgramma(int& argc, char** argv, Schermo schermo)
    : QApplication(Piattaforma(argc, schermo), argv) {
  PreparaMemoria();
  setQuitOnLastWindowClosed(false);
  RegistraSostituzioniFont();
  // Message boxes and standard dialogs speak the user's language.
  if (traduzioni_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&traduzioni_);
  MostraAttesaBlocchi();
  // A text pasted into a one-line edit stays on one line, in every window.
  SuUnaRigaOvunque();
}

TProgramma::~TProgramma() { MostraAttesaBlocchi(false); }
