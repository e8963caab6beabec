#include "common/core/Parallelo.h"

#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "common/seams/Prove.h"

namespace {
// The test seam's limit (-1: none).
std::atomic<int> gFiliConcessi{-1};
}  // namespace

void Prove::ImpostaFiliConcessi(int n) { gFiliConcessi.store(n, std::memory_order_relaxed); }

void InParallelo(int parti, int fili, TFunzioneCondivisa<void(int, std::stop_token)> lavoro) {
  if (parti <= 0) return;
  fili = std::clamp(fili, 1, parti);
  std::atomic<int> prossima{0};
  std::atomic<bool> fermo{false};
  std::mutex m;
  // Under m: the lowest part that failed, with its exception, and the parts
  // under way with their stop sources.
  int primoGuasto = parti;
  std::exception_ptr guasto;
  std::vector<std::pair<int, std::stop_source*>> inCorso;
  // At most one part a thread: the threads add to it without allocating.
  inCorso.reserve(size_t(fili));
  auto lavoratore = [&] {
    while (!fermo.load()) {
      const int p = prossima.fetch_add(1);
      if (p >= parti) return;
      try {
        // Its state is allocated: no memory left is this part's failure too.
        std::stop_source stop;
        {
          std::lock_guard l(m);
          // A part below it failed since the look above: it does not begin.
          if (p > primoGuasto) return;
          inCorso.emplace_back(p, &stop);
        }
        const auto finita = qScopeGuard([&] {
          std::lock_guard l(m);
          inCorso.erase(std::find(inCorso.begin(), inCorso.end(), std::pair(p, &stop)));
        });
        lavoro(p, stop.get_token());
      } catch (...) {
        std::lock_guard l(m);
        if (p < primoGuasto) {
          primoGuasto = p;
          guasto = std::current_exception();
        }
        fermo = true;
        // The parts above may be waiting for this one.
        for (const auto& [q, s] : inCorso)
          if (q > p) s->request_stop();
      }
    }
  };
  {
    std::vector<std::jthread> altri;
    try {
      altri.reserve(size_t(fili - 1));
      const int concessi = gFiliConcessi.load(std::memory_order_relaxed);
      for (int k = 1; k < fili; ++k) {
        if (concessi >= 0 && k > concessi)
          throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        altri.emplace_back(lavoratore);
      }
    } catch (...) {
      // No more threads to be had: those made and this one share the parts.
    }
    lavoratore();
  }  // the others joined
  if (guasto) std::rethrow_exception(guasto);
}

void InParallelo(int parti, int fili, TFunzioneCondivisa<void(int)> lavoro) {
  InParallelo(parti, fili, [&lavoro](int p, std::stop_token) { lavoro(p); });
}
