#pragma once
// The application object's termination, as the windows ask for it.

namespace Application {

// Ends the event loop once the running handler has returned. Nothing is
// asked and nothing is saved.
void Terminate();

// How many times Terminate was called in this process (tests).
int TerminazioniRichieste();
void AzzeraTerminazioni();

}  // namespace Application
