// The yardstick for the lists and exports: a bare scan of a 100,000-record
// product file and of a 100,000-record schedule file, reading every record
// and decoding every field.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/Generatori.h"
#include "common/core/Archivio.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"

namespace {
constexpr int kRecord = 100000;
QString gProdotti, gScadenze;

template <class S>
void Scansione(benchmark::State& state, const QString& percorso) {
  std::int64_t caratteri = 0;
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, S::Dimensione);
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i) {
      const S s = S::Decodifica(a.LeggiVista(i));
      caratteri += s.Codice.size();
      benchmark::DoNotOptimize(s);
    }
    a.Chiudi();
    if (n != kRecord) state.SkipWithError("wrong record count");
  }
  benchmark::DoNotOptimize(caratteri);
  state.SetItemsProcessed(state.iterations() * kRecord);
  state.SetBytesProcessed(state.iterations() * qint64(kRecord) * S::Dimensione);
}

// The same scan decoding into one record that is reused (no allocation per
// field once the record has grown).
template <class S>
void ScansioneRiuso(benchmark::State& state, const QString& percorso) {
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, S::Dimensione);
    const int n = a.Conta();
    S s;
    for (int i = 1; i <= n; ++i) {
      S::Decodifica(a.LeggiVista(i), s);
      benchmark::DoNotOptimize(s);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecord);
}

// The same scan with a copy of each record (Leggi instead of LeggiVista).
template <class S>
void ScansioneConCopia(benchmark::State& state, const QString& percorso) {
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, S::Dimensione);
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(S::Decodifica(a.Leggi(i)));
  }
  state.SetItemsProcessed(state.iterations() * kRecord);
}

// Reading alone, no decoding: what the file costs.
void SoloLettura(benchmark::State& state, const QString& percorso, int dimensione) {
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, dimensione);
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(a.LeggiVista(i).data());
  }
  state.SetBytesProcessed(state.iterations() * qint64(kRecord) * dimensione);
}

void BM_ScansioneProdotti(benchmark::State& s) { Scansione<TSchedaProdotto>(s, gProdotti); }
void BM_ScansioneScadenze(benchmark::State& s) { Scansione<TSchedaScadenza>(s, gScadenze); }
void BM_ScansioneProdottiConCopia(benchmark::State& s) { ScansioneConCopia<TSchedaProdotto>(s, gProdotti); }
void BM_ScansioneScadenzeConCopia(benchmark::State& s) { ScansioneConCopia<TSchedaScadenza>(s, gScadenze); }
void BM_ScansioneProdottiRiuso(benchmark::State& s) { ScansioneRiuso<TSchedaProdotto>(s, gProdotti); }
void BM_ScansioneScadenzeRiuso(benchmark::State& s) { ScansioneRiuso<TSchedaScadenza>(s, gScadenze); }
void BM_LetturaProdotti(benchmark::State& s) { SoloLettura(s, gProdotti, TSchedaProdotto::Dimensione); }
void BM_LetturaScadenze(benchmark::State& s) { SoloLettura(s, gScadenze, TSchedaScadenza::Dimensione); }

BENCHMARK(BM_ScansioneProdotti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneProdottiConCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenzeConCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneProdottiRiuso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenzeRiuso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaProdotti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaScadenze)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  gProdotti = cartella.filePath(QStringLiteral("Magazzino.pro"));
  gScadenze = cartella.filePath(QStringLiteral("2026.sca"));
  QElapsedTimer t;
  t.start();
  Generatori::ScriviArchivioProdotti(gProdotti, kRecord);
  Generatori::ScriviArchivioScadenze(gScadenze, kRecord);
  std::fprintf(stderr, "Generated %d products and %d schedule records in %lld ms\n", kRecord, kRecord,
               static_cast<long long>(t.elapsed()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;  // the temporary folder and both files go with it
}
