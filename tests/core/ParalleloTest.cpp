// The thread runner: every part done once, in the order that lets a part wait
// for a lower one, the lowest failure thrown, and the same work done when no
// thread can be had.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/Parallelo.h"
#include "tests/harness/Fili.h"
#include "tests/harness/Harness.h"

namespace {

// A function run on several threads must not keep state of its own: one that
// does (a `mutable` lambda) is refused where it would be shared.
auto gMutabile = [n = 0](int) mutable { ++n; };
auto gCostante = [](int) {};
static_assert(!std::is_convertible_v<decltype(gMutabile), TFunzioneCondivisa<void(int)>>);
static_assert(std::is_convertible_v<decltype(gCostante), TFunzioneCondivisa<void(int)>>);

auto gLavoraMutabile = [n = 0](const TArchivio&, TTratto, int&) mutable { ++n; };
auto gLavora = [](const TArchivio&, TTratto, int&) {};
template <class Lavora>
concept InTrattiAccetta = requires(const TArchivio& a, const Lavora& l) {
  InTratti<int>(a, 1, l, [](int&) {});
};
static_assert(!InTrattiAccetta<decltype(gLavoraMutabile)>);
static_assert(InTrattiAccetta<decltype(gLavora)>);

}  // namespace

using Parallelo = QuorvelTest;

TEST_F(Parallelo, EveryPartRunsOnceOnTheThreadsThereAre) {
  struct Caso {
    int parti, fili, concessi;
    size_t filiMassimi;  // threads seen at most, the calling one among them
  };
  const Caso casi[] = {{0, 4, -1, 0}, {1, 4, -1, 1}, {7, 1, -1, 1}, {50, 4, -1, 4},
                       {50, 4, 0, 1}, {50, 4, 1, 2}, {3, 8, -1, 3}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message()
                 << c.parti << " parts, " << c.fili << " threads, " << c.concessi << " to be had");
    const FiliConcessi concessi(c.concessi);
    std::vector<std::atomic<int>> volte(size_t(c.parti));
    std::mutex m;
    std::set<std::thread::id> fili;
    InParallelo(c.parti, c.fili, [&](int p) {
      ++volte[size_t(p)];
      std::lock_guard l(m);
      fili.insert(std::this_thread::get_id());
    });
    for (int p = 0; p < c.parti; ++p) EXPECT_EQ(volte[size_t(p)], 1) << p;
    EXPECT_LE(fili.size(), c.filiMassimi);
    if (c.filiMassimi == 1) {
      EXPECT_EQ(*fili.begin(), std::this_thread::get_id());
    }
  }
}

TEST_F(Parallelo, APartMayWaitForTheOneBeforeItWhateverTheThreads) {
  // Each part waits until the one before it has ended: the runner must hand
  // the parts out in order, or the lone calling thread would wait forever.
  for (int concessi : {-1, 0, 1}) {
    const FiliConcessi c(concessi);
    std::mutex m;
    std::condition_variable_any cambio;
    int finite = 0;
    std::vector<int> ordine;
    InParallelo(40, 4, [&](int p, std::stop_token stop) {
      std::unique_lock l(m);
      if (!cambio.wait(l, stop, [&] { return finite == p; })) return;
      ordine.push_back(p);
      ++finite;
      cambio.notify_all();
    });
    ASSERT_EQ(ordine.size(), 40u) << concessi;
    for (int p = 0; p < 40; ++p) EXPECT_EQ(ordine[size_t(p)], p);
  }
}

TEST_F(Parallelo, TheLowestFailureIsThrownAfterEveryPartBelowItRanWhole) {
  for (int concessi : {-1, 0, 1}) {
    SCOPED_TRACE(concessi);
    const FiliConcessi c(concessi);
    std::vector<std::atomic<int>> finite(200);
    try {
      InParallelo(200, 4, [&](int p) {
        if (p == 60 || p == 61) throw std::out_of_range(std::to_string(p));
        if (p == 150) throw std::logic_error("150");
        ++finite[size_t(p)];
      });
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "60");
    }
    for (int p = 0; p < 60; ++p) EXPECT_EQ(finite[size_t(p)], 1) << p;
    // On the calling thread alone, no part after the failure begins.
    if (concessi == 0) {
      for (int p = 61; p < 200; ++p) EXPECT_EQ(finite[size_t(p)], 0) << p;
    }
  }
}

// A part waiting for the one before it, when a lower part fails: the parts
// above the failure are told to stop and give up their wait, the failure is
// thrown, and every part below it ran whole. (Without the stop the waiting
// parts would wait for ever, and the test would never end.)
TEST_F(Parallelo, APartWaitingForALowerOneThatFailsIsToldToStop) {
  for (int concessi : {-1, 0, 1, 3}) {
    for (int guasta : {0, 1, 7}) {
      SCOPED_TRACE(testing::Message()
                   << concessi << " threads to be had, part " << guasta << " fails");
      const FiliConcessi c(concessi);
      std::mutex m;
      std::condition_variable_any cambio;
      int finite = 0;
      std::vector<std::atomic<int>> intere(40);
      std::atomic<int> fermate{0};
      try {
        InParallelo(40, 4, [&](int p, std::stop_token stop) {
          std::unique_lock l(m);
          if (!cambio.wait(l, stop, [&] { return finite == p; })) {
            ++fermate;
            return;
          }
          if (p == guasta) throw std::runtime_error("guasta");
          ++intere[size_t(p)];
          ++finite;
          cambio.notify_all();
        });
        ADD_FAILURE() << "nothing thrown";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "guasta");
      }
      for (int p = 0; p < guasta; ++p) EXPECT_EQ(intere[size_t(p)], 1) << p;
      for (int p = guasta; p < 40; ++p) EXPECT_EQ(intere[size_t(p)], 0) << p;
      // Only parts above the failure were stopped, at most one per other thread.
      EXPECT_LE(fermate.load(), 3);
    }
  }
}
