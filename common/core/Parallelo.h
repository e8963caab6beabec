#pragma once
// Work shared among threads: how many to take, and one function run on that
// many threads at once.

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

// Threads for `parti` independent parts: one per part, at most `massimo` and
// at most what the machine runs at once, at least one.
inline int FiliPer(qsizetype parti, int massimo) {
  return int(std::max<qsizetype>(
      1, std::min<qsizetype>({parti, qsizetype(massimo), qsizetype(QThread::idealThreadCount())})));
}

// Runs lavoro(k) for k from 0 to fili - 1, k = 0 on the calling thread and
// each other on a thread of its own, and returns when all have ended. An
// exception leaving lavoro is rethrown then (the one of the lowest k). No
// lavoro starts before every thread exists (they may wait for each other):
// when one cannot be made, none runs and the failure is thrown.
template <class F>
void InParallelo(int fili, F&& lavoro) {
  std::vector<std::exception_ptr> errori(size_t(std::max(fili, 1)));
  {
    std::atomic<int> via{0};  // 1: go, 2: give up
    std::vector<std::jthread> altri;
    try {
      altri.reserve(errori.size());
      for (int k = 1; k < fili; ++k)
        altri.emplace_back([&lavoro, &errori, &via, k] {
          via.wait(0);
          if (via.load() != 1) return;
          try {
            lavoro(k);
          } catch (...) {
            errori[size_t(k)] = std::current_exception();
          }
        });
    } catch (...) {
      via.store(2);
      via.notify_all();
      throw;  // the threads made are joined on the way out
    }
    via.store(1);
    via.notify_all();
    try {
      lavoro(0);
    } catch (...) {
      errori[0] = std::current_exception();
    }
  }  // the others joined
  for (const std::exception_ptr& e : errori)
    if (e) std::rethrow_exception(e);
}
