#pragma once
// Memory that a large list or grid freed goes back to the system.

// The C library keeps what a program frees for its next allocations, spread
// over the arenas of the threads that filled the rows: after a list or a grid
// of many thousand rows is emptied this gives the free pages back (glibc's
// malloc_trim), so a closed window does not keep them. Elsewhere it does
// nothing.
void RestituisciMemoria();

// Set once at start: memory freed at the top of a thread's heap above 256 KiB
// goes back to the system at once. glibc otherwise raises that mark to twice
// the largest block it has given back, so after a fill of 100,000 lines each
// fill thread's heap kept megabytes that malloc_trim does not reach (it
// trims only the main heap's top). Elsewhere it does nothing.
void PreparaMemoria();

// Rows from which emptying a list or a grid gives its memory back.
inline constexpr int kRigheDaRestituire = 10000;
