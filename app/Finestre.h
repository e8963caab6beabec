#pragma once
// Start-up: the program's 26 windows, created in their fixed order.

#include <vector>

class TForm;

// Creates every window in registry order, each running its creation handler,
// and sets the global instances. The access gate is the first, the main window.
// Returns the windows in creation order.
std::vector<TForm*> CreaFinestre();

// Destroys the windows (end of the program) and clears the global instances.
void DistruggiFinestre();
