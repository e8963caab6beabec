#pragma once
// What the benchmarks share for their side-by-side summaries: the number of
// records from the command line, measures timed in turn, the times of every
// run by name, min and median, and the heap in use.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Misure {

// "--records=N" (taken out of argv so the benchmark library does not see
// it), else `predefinito`.
inline int Record(int& argc, char** argv, int predefinito) {
  int n = predefinito;
  int scritti = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--records=", 10) == 0)
      n = std::atoi(argv[i] + 10);
    else
      argv[scritti++] = argv[i];
  }
  argc = scritti;
  return n > 0 ? n : predefinito;
}

// Milliseconds of every timed run, per name.
inline std::map<std::string, std::vector<double>>& Tempi() {
  static std::map<std::string, std::vector<double>> t;
  return t;
}

// A measure: its name, and what times it once, giving its milliseconds or a
// negative number when it went wrong.
using Misura = std::pair<std::string, std::function<double()>>;

// Registers the benchmark `nome`: each of `iterazioni` iterations times every
// measure once, in turn, starting one further along the list each time, so
// that a change in the machine's load weighs on them all alike; the times go
// to Tempi() and the iteration's time is their sum. A measure that went wrong
// fails the benchmark with `errore`.
inline void InTurno(const char* nome, std::vector<Misura> misure, int iterazioni,
                    const char* errore) {
  benchmark::RegisterBenchmark(
      nome,
      [misure = std::move(misure), errore, giro = size_t(0)](benchmark::State& state) mutable {
        for (auto _ : state) {
          double totale = 0;
          bool ok = true;
          for (size_t i = 0; i < misure.size(); ++i) {
            auto& [nome, misura] = misure[(i + giro) % misure.size()];
            const double ms = misura();
            ok = ok && ms >= 0;
            if (ms >= 0) {
              Tempi()[nome].push_back(ms);
              totale += ms;
            }
          }
          ++giro;
          state.SetIterationTime(totale / 1000.0);
          if (!ok) state.SkipWithError(errore);
        }
      })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(iterazioni);
}

inline double Minimo(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "name  min  median  ratio of mins  ratio of medians" against `base`.
inline void Riga(const char* nome, const char* base) {
  const auto& t = Tempi();
  if (!t.count(nome) || !t.count(base) || t.at(nome).empty()) return;
  const double m = Minimo(t.at(nome)), md = Mediana(t.at(nome));
  const double bm = Minimo(t.at(base)), bmd = Mediana(t.at(base));
  std::printf("  %-25s min %9.1f ms  median %9.1f ms   %6.2fx / %6.2fx  (vs %s)\n", nome, m, md,
              m / bm, md / bmd, base);
}

// Bytes of heap in use (small blocks and mapped ones).
inline long long HeapInUso() {
  malloc_trim(0);
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

}  // namespace Misure
