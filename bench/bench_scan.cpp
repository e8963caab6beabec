// The yardsticks for the lists and exports alone: a bare scan of a 100,000-
// record product file and of a schedule file of as many records (--records=N
// for another size), reading every record and decoding every field, record
// by record on one thread, and in the fills' runs on the fills' threads and
// on one thread; and the reads alone.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "bench/Misure.h"
#include "bench/Scansioni.h"
#include "common/core/Archivio.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "tools/generatori/Generatori.h"

namespace {
int gRecord = 100000;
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
    if (n != gRecord) state.SkipWithError("wrong record count");
  }
  benchmark::DoNotOptimize(caratteri);
  state.SetItemsProcessed(state.iterations() * gRecord);
  state.SetBytesProcessed(state.iterations() * qint64(gRecord) * S::Dimensione);
}

// The same scan decoding into one record that is reused (no allocation per
// field once the record has grown).
template <class S>
void ScansioneRiuso(benchmark::State& state, const QString& percorso) {
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, S::Dimensione);
    PerOgniScheda<S>(a, [](const S& s, int) { benchmark::DoNotOptimize(s); });
  }
  state.SetItemsProcessed(state.iterations() * gRecord);
}

// The same scan with a copy of each record's bytes.
template <class S>
void ScansioneConCopia(benchmark::State& state, const QString& percorso) {
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, S::Dimensione);
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i)
      benchmark::DoNotOptimize(S::Decodifica(a.LeggiVista(i).toByteArray()));
  }
  state.SetItemsProcessed(state.iterations() * gRecord);
}

// Reading alone, no decoding: what the file costs.
void SoloLettura(benchmark::State& state, const QString& percorso, int dimensione) {
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, dimensione);
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(a.LeggiVista(i).data());
  }
  state.SetBytesProcessed(state.iterations() * qint64(gRecord) * dimensione);
}

// Every field of every record in the fills' runs, on their threads or on one.
template <class S>
void ScansioneInTratti(benchmark::State& state, const QString& percorso, bool unFilo) {
  std::optional<Scansioni::UnNucleo> nucleo;
  if (unFilo) nucleo.emplace();
  for (auto _ : state) {
    TArchivio a = TArchivio::ApriArchivio(percorso, S::Dimensione);
    if (Scansioni::InTrattiDecodificando<S>(a) != gRecord)
      state.SkipWithError("wrong record count");
    a.Chiudi();
  }
  state.SetItemsProcessed(state.iterations() * gRecord);
  state.SetBytesProcessed(state.iterations() * qint64(gRecord) * S::Dimensione);
}

void BM_ScansioneProdotti(benchmark::State& s) { Scansione<TSchedaProdotto>(s, gProdotti); }
void BM_ScansioneScadenze(benchmark::State& s) { Scansione<TSchedaScadenza>(s, gScadenze); }
void BM_ScansioneProdottiConCopia(benchmark::State& s) {
  ScansioneConCopia<TSchedaProdotto>(s, gProdotti);
}
void BM_ScansioneScadenzeConCopia(benchmark::State& s) {
  ScansioneConCopia<TSchedaScadenza>(s, gScadenze);
}
void BM_ScansioneProdottiRiuso(benchmark::State& s) {
  ScansioneRiuso<TSchedaProdotto>(s, gProdotti);
}
void BM_ScansioneScadenzeRiuso(benchmark::State& s) {
  ScansioneRiuso<TSchedaScadenza>(s, gScadenze);
}
void BM_LetturaProdotti(benchmark::State& s) {
  SoloLettura(s, gProdotti, TSchedaProdotto::Dimensione);
}
void BM_LetturaScadenze(benchmark::State& s) {
  SoloLettura(s, gScadenze, TSchedaScadenza::Dimensione);
}

void BM_ScansioneProdottiInTratti(benchmark::State& s) {
  ScansioneInTratti<TSchedaProdotto>(s, gProdotti, false);
}
void BM_ScansioneProdottiUnFilo(benchmark::State& s) {
  ScansioneInTratti<TSchedaProdotto>(s, gProdotti, true);
}
void BM_ScansioneScadenzeInTratti(benchmark::State& s) {
  ScansioneInTratti<TSchedaScadenza>(s, gScadenze, false);
}
void BM_ScansioneScadenzeUnFilo(benchmark::State& s) {
  ScansioneInTratti<TSchedaScadenza>(s, gScadenze, true);
}

BENCHMARK(BM_ScansioneProdotti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneProdottiConCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenzeConCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneProdottiRiuso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenzeRiuso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaProdotti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaScadenze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneProdottiInTratti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneProdottiUnFilo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenzeInTratti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScansioneScadenzeUnFilo)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  gRecord = Misure::Record(argc, argv, gRecord);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  gProdotti = cartella.filePath(QStringLiteral("Magazzino.pro"));
  gScadenze = cartella.filePath(QStringLiteral("2026.sca"));
  QElapsedTimer t;
  t.start();
  Generatori::ScriviArchivioProdotti(gProdotti, gRecord);
  Generatori::ScriviArchivioScadenze(gScadenze, gRecord);
  std::fprintf(stderr, "Generated %d products and %d schedule records in %lld ms\n", gRecord,
               gRecord, static_cast<long long>(t.elapsed()));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;  // the temporary folder and both files go with it
}
