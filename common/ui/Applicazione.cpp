/*
 * Terminate runs the end action kept in a function-local static, or exits the event loop with code
 * 0 when none is set.
 */
#include "common/ui/Applicazione.h"

#include <QCoreApplication>

namespace Application {
namespace {
std::function<void()>& Fine() {
  static std::function<void()> fine;
  return fine;
}
}  // namespace

void Terminate() {
  if (Fine())
    Fine()();
  else
    QCoreApplication::exit(0);
}

void ImpostaTerminazione(std::function<void()> fine) { Fine() = std::move(fine); }

}  // namespace Application
