#pragma once
// The application object's termination, as the windows ask for it.

#include <functional>

namespace Application {

// Ends the event loop once the running handler has returned. Nothing is
// asked and nothing is saved.
void Terminate();

// How the program ends. Tests record instead of ending; an empty function
// restores the real end.
void ImpostaTerminazione(std::function<void()> fine);

}  // namespace Application
