#pragma once
// For the benchmarks and the tests (never the program): a machine of fewer
// processors.

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

// While alive, the calling thread and the threads it starts run on n of the
// processors it may use (the one it runs on and the next ones; fewer where
// there are fewer), as on a machine of n: QThread::idealThreadCount() then
// gives n, and the program makes no more threads than that. Elsewhere than
// on Linux it holds nothing.
class TProcessoriTenuti {
 public:
  explicit TProcessoriTenuti(int n) {
#if defined(__linux__)
    CPU_ZERO(&prima_);
    if (::sched_getaffinity(0, sizeof prima_, &prima_) != 0) return;
    cpu_set_t tenuti;
    CPU_ZERO(&tenuti);
    const int qui = std::max(0, ::sched_getcpu());
    for (int k = 0, presi = 0; k < CPU_SETSIZE && presi < n; ++k) {
      const int c = (qui + k) % CPU_SETSIZE;
      if (CPU_ISSET(c, &prima_)) {
        CPU_SET(c, &tenuti);
        ++presi;
      }
    }
    tenuto_ = ::sched_setaffinity(0, sizeof tenuti, &tenuti) == 0;
#else
    (void)n;
#endif
  }
  ~TProcessoriTenuti() {
#if defined(__linux__)
    if (tenuto_) ::sched_setaffinity(0, sizeof prima_, &prima_);
#endif
  }
  TProcessoriTenuti(const TProcessoriTenuti&) = delete;
  TProcessoriTenuti& operator=(const TProcessoriTenuti&) = delete;

 private:
#if defined(__linux__)
  cpu_set_t prima_;
  bool tenuto_ = false;
#endif
};
