#pragma once
// The test seams: settings of the core that only the test programs change,
// where no real mechanism can stand in for them (HACKING.md, "Seams"). This
// folder is on the include path of the core's own sources, which define them,
// and of the test programs (quorvel_prove): a window, a tool or a benchmark
// that includes this header does not compile. Unset, each costs the program
// one relaxed load per call of the routine it steers, nothing per block or
// record.

namespace Prove {

// At most `n` threads made by each call of InParallelo from now on, as when
// the system has no more to give (-1: as many as asked).
void ImpostaFiliConcessi(int n);

// How long a writer waits for a lock that another workstation holds before
// it gives up as busy (0: the usual 15 seconds).
void ImpostaAttesaBlocco(int millisecondi);

}  // namespace Prove
