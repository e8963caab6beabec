#pragma once
// Scans in runs of a chosen length. The program's own rule sets the length
// (RecordPerTratto): whole blocks, longer for a larger file and for a machine
// of fewer processors; so a test picks a file of the right size.

#include <gtest/gtest.h>

#include "common/core/Archivio.h"
#include "tools/generatori/Processori.h"

// While alive, the calling thread and the threads it starts run on two of the
// processors it may use (one where there is one), as on a machine of two: a
// file that gives runs of several blocks stays a few megabytes on a machine
// of many.
struct DueProcessori : TProcessoriTenuti {
  DueProcessori() : TProcessoriTenuti(2) {}
};

// How many records of `dimensione` bytes a file needs for its scan to take
// runs of `tratto` records, the last one about half as long: the fewest whole
// runs that do, and half a run more.
inline int RecordInTratti(int dimensione, int tratto) {
  int record = tratto;
  while (record < (1 << 24) && RecordPerTratto(dimensione, record) != tratto) record += tratto;
  record += tratto / 2 + 1;
  EXPECT_EQ(RecordPerTratto(dimensione, record), tratto)
      << "no file of " << dimensione << "-byte records gives runs of " << tratto;
  return record;
}
