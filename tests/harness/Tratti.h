#pragma once
// Scans in runs of a chosen length. The program's own rule sets the length
// (RecordPerTratto): whole blocks, longer for a larger file and for a machine
// of fewer processors; so a test picks a file of the right size.

#include <gtest/gtest.h>

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

#include "common/core/Archivio.h"

// While alive, the calling thread and the threads it starts run on two of the
// processors it may use (one where there is one), as on a machine of two: the
// program asks for no more threads (QThread::idealThreadCount), and a file
// that gives runs of several blocks stays a few megabytes on a machine of many.
class DueProcessori {
 public:
  DueProcessori() {
#if defined(__linux__)
    CPU_ZERO(&prima_);
    if (::sched_getaffinity(0, sizeof prima_, &prima_) != 0) return;
    cpu_set_t due;
    CPU_ZERO(&due);
    // The one it runs on and the next one it may use.
    const int qui = std::max(0, ::sched_getcpu());
    for (int k = 0, presi = 0; k < CPU_SETSIZE && presi < 2; ++k) {
      const int c = (qui + k) % CPU_SETSIZE;
      if (CPU_ISSET(c, &prima_)) {
        CPU_SET(c, &due);
        ++presi;
      }
    }
    tenuto_ = ::sched_setaffinity(0, sizeof due, &due) == 0;
#endif
  }
  ~DueProcessori() {
#if defined(__linux__)
    if (tenuto_) ::sched_setaffinity(0, sizeof prima_, &prima_);
#endif
  }
  DueProcessori(const DueProcessori&) = delete;
  DueProcessori& operator=(const DueProcessori&) = delete;

 private:
#if defined(__linux__)
  cpu_set_t prima_;
  bool tenuto_ = false;
#endif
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
