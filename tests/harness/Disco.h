#pragma once
// The disk under the data files, as a test makes it misbehave. The test
// programs define the C library's pread and statx (tests/harness/Disco.cpp):
// the program's reads and Qt's size queries reach them before the C library's
// own, so the program meets a real failed system call, or a file that really
// grows after its count. Nothing of it is in the program; the calls pass
// through unchanged while nothing is asked.

#include <QString>
#include <functional>

namespace Disco {

// From now on reads of the file at `percorso` that reach a byte of its record
// `numero` (records of `dimensione` bytes, from 1) fail with EIO, as on an
// unreadable disk: a scan's block that holds it fails, and so does the record
// read alone; its neighbours read alone do not. The file is the one standing
// at the path at each read. Ripara() lifts it; QuorvelTest does after each test.
void RecordIlleggibile(const QString& percorso, int dimensione, int numero);

// Right after the next time the size of the file at `percorso` is asked
// through a descriptor (an archive's count), `azione` runs once, on the
// thread that asked: another workstation writing between a count and the
// reads that follow it. Opening an archive asks it too (Qt looks at what it
// opens): open the archive first.
void DopoDimensione(const QString& percorso, std::function<void()> azione);

// Everything above lifted; fails the test if an `azione` never ran.
void Ripara();

}  // namespace Disco
