#include "common/ui/Applicazione.h"

#include <QCoreApplication>

namespace Application {
namespace {
int terminazioni = 0;
}

void Terminate() {
  ++terminazioni;
  QCoreApplication::exit(0);
}

int TerminazioniRichieste() { return terminazioni; }
void AzzeraTerminazioni() { terminazioni = 0; }

}  // namespace Application
