#include "common/core/Parallelo.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {
std::atomic<int> gFiliConcessi{-1};
}  // namespace

void ImpostaFiliConcessi(int n) { gFiliConcessi = n; }

void InParallelo(int parti, int fili, TFunzioneCondivisa<void(int)> lavoro) {
  if (parti <= 0) return;
  fili = std::clamp(fili, 1, parti);
  std::atomic<int> prossima{0};
  std::atomic<bool> fermo{false};
  std::mutex m;
  int primoGuasto = parti;  // under m, with its exception
  std::exception_ptr guasto;
  auto lavoratore = [&] {
    while (!fermo.load()) {
      const int p = prossima.fetch_add(1);
      if (p >= parti) return;
      try {
        lavoro(p);
      } catch (...) {
        std::lock_guard l(m);
        if (p < primoGuasto) {
          primoGuasto = p;
          guasto = std::current_exception();
        }
        fermo = true;
      }
    }
  };
  {
    std::vector<std::jthread> altri;
    try {
      altri.reserve(size_t(fili - 1));
      const int concessi = gFiliConcessi.load();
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
