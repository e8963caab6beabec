// Quorvel: start-up. Creates the windows in their order, shows the access
// gate and runs the event loop until one of the three ways out ends it.

#include "app/Finestre.h"
#include "common/ui/Programma.h"
#include "shell/Password.h"

int main(int argc, char** argv) {
  TProgramma programma(argc, argv);
  programma.setApplicationName(QStringLiteral("Quorvel"));
  CreaFinestre();
  frmPassword->Show();
  const int esito = programma.exec();
  DistruggiFinestre();
  return esito;
}
