#pragma once
// Memory that a large list or grid freed goes back to the system.

// The C library keeps what a program frees for its next allocations, spread
// over the arenas of the threads that filled the rows: after a list or a grid
// of many thousand rows is emptied this gives the free pages back (glibc's
// malloc_trim), so a closed window does not keep them. Elsewhere it does
// nothing.
void RestituisciMemoria();

// Set once at start: blocks of 1 MiB or more are the system's own (given
// back when freed), and memory freed at the top of a thread's heap beyond
// 1 MiB goes back at once. glibc otherwise raises both marks to the largest
// block it has given back (the trim mark to twice that), so after a fill of
// 100,000 lines each fill thread's heap kept megabytes that malloc_trim does
// not reach (it trims only the main heap's top). A lower trim mark made the
// fills slower: each run's read buffer went back and came again. Elsewhere it
// does nothing.
void PreparaMemoria();

// Rows from which emptying a list or a grid gives its memory back.
inline constexpr int kRigheDaRestituire = 10000;
