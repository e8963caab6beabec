// The list windows over 100,000 products (--records=N for another size):
// the inventory fill, the product search with no criterion and the
// under-stock list, each from the start of its handler to the list laid out
// and painted (offscreen), against two scans of the same file in the same
// run: every record read and every field decoded into one reused record (the
// cheapest honest scan, the yardstick, on one thread), and the same building
// a new record per row. The fills work on runs of records on several
// threads; each is also timed with the whole file as one run, on one thread,
// so the summary shows what the threads bring and what the work alone costs.
// The summary at the end gives min and median of each, each fill as a
// multiple of both scans, the time per product (for the growth from one size
// to another), the heap each list holds per product, and the machine's load.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Finestre.h"
#include "bench/Generatori.h"
#include "bench/Misure.h"
#include "common/core/Ambiente.h"
#include "common/core/Archivio.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Programma.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {

int kProdotti = 100000;

void Registra(benchmark::State& state, const char* nome, double ms) {
  state.SetIterationTime(ms / 1000.0);
  Misure::Tempi()[nome].push_back(ms);
}

// Heap held by a filled list, per product, from the last run of each window.
std::map<std::string, double>& Memoria() {
  static std::map<std::string, double> m;
  return m;
}

// Lays out and paints whatever is pending, as the event loop does before the
// user sees the window.
void Disegna() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void BM_ScansioneRiuso(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    TArchivio a = ApriArchivioProdotti();
    const int n = a.Conta();
    TSchedaProdotto p;
    for (int i = 1; i <= n; ++i) {
      TSchedaProdotto::Decodifica(a.LeggiVista(i), p);
      benchmark::DoNotOptimize(p);
    }
    a.Chiudi();
    Registra(state, "scan", t.nsecsElapsed() / 1e6);
    if (n != kProdotti) state.SkipWithError("wrong record count");
  }
}

void BM_ScansioneNuda(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    TArchivio a = ApriArchivioProdotti();
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(TSchedaProdotto::Decodifica(a.LeggiVista(i)));
    a.Chiudi();
    Registra(state, "scan-new-record", t.nsecsElapsed() / 1e6);
    if (n != kProdotti) state.SkipWithError("wrong record count");
  }
}

// The whole file as one run, worked on by the calling thread alone, while it lives.
struct UnFilo {
  UnFilo() { ImpostaRecordPerTratto(1 << 30); }
  ~UnFilo() { ImpostaRecordPerTratto(0); }
};

// "name" with its suffix for the one-thread runs.
std::string Nome(const char* nome, bool unFilo) { return unFilo ? std::string(nome) + "-1-thread" : nome; }

void Inventario(benchmark::State& state, bool unFilo) {
  std::optional<UnFilo> filo;
  if (unFilo) filo.emplace();
  frmMenuRiepilogo->txtTipologia->clear();
  for (auto _ : state) {
    auto w = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
    const long long prima = Misure::HeapInUso();
    QElapsedTimer t;
    t.start();
    w->Show();  // the fill runs in the show handler
    Disegna();
    Registra(state, Nome("inventory", unFilo).c_str(), t.nsecsElapsed() / 1e6);
    state.PauseTiming();
    Memoria()[Nome("inventory", unFilo)] = double(Misure::HeapInUso() - prima) / kProdotti;
    state.ResumeTiming();
    if (w->lstRecords->count() != kProdotti) state.SkipWithError("wrong line count");
    w->Close();
  }
}

void RicercaSenzaCriteri(benchmark::State& state, bool unFilo) {
  std::optional<UnFilo> filo;
  if (unFilo) filo.emplace();
  for (auto _ : state) {
    auto w = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
    w->lblMemory->setText(QStringLiteral("magazzino"));
    w->Show();
    Disegna();
    QElapsedTimer t;
    t.start();
    w->btnCercaClick();
    Disegna();
    Registra(state, Nome("search", unFilo).c_str(), t.nsecsElapsed() / 1e6);
    if (w->lstRecords->count() != kProdotti) state.SkipWithError("wrong line count");
    w->Close();
  }
}

void Sottoscorta(benchmark::State& state, bool unFilo) {
  std::optional<UnFilo> filo;
  if (unFilo) filo.emplace();
  for (auto _ : state) {
    auto w = std::make_unique<TfrmSottoscorta>(frmMagazzino);
    QElapsedTimer t;
    t.start();
    w->Show();  // the fill runs in the show handler
    Disegna();
    Registra(state, Nome("under-stock", unFilo).c_str(), t.nsecsElapsed() / 1e6);
    state.counters["lines"] = w->lstRecords->count();
    w->Close();
  }
}

BENCHMARK(BM_ScansioneRiuso)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ScansioneNuda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
void BM_Inventario(benchmark::State& state) { Inventario(state, false); }
void BM_Inventario1Filo(benchmark::State& state) { Inventario(state, true); }
void BM_RicercaSenzaCriteri(benchmark::State& state) { RicercaSenzaCriteri(state, false); }
void BM_RicercaSenzaCriteri1Filo(benchmark::State& state) { RicercaSenzaCriteri(state, true); }
void BM_Sottoscorta(benchmark::State& state) { Sottoscorta(state, false); }
void BM_Sottoscorta1Filo(benchmark::State& state) { Sottoscorta(state, true); }

BENCHMARK(BM_Inventario)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_RicercaSenzaCriteri)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Sottoscorta)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Inventario1Filo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_RicercaSenzaCriteri1Filo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Sottoscorta1Filo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  kProdotti = Misure::Record(argc, argv, kProdotti);
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  CreaFinestre();
  QElapsedTimer t;
  t.start();
  Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), kProdotti);
  std::fprintf(stderr, "Generated %d products in %lld ms\n", kProdotti, static_cast<long long>(t.elapsed()));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\nOver %d products, min and median of each, each against the scan into one reused\n"
              "record (the yardstick) and against the scan building a new record per row:\n",
              kProdotti);
  Misure::Riga("scan", "scan");
  Misure::Riga("scan-new-record", "scan");
  for (const char* nome : {"inventory", "search", "under-stock"}) {
    Misure::Riga(nome, "scan");
    Misure::Riga(nome, "scan-new-record");
  }
  std::printf("The same fills with the whole file as one run, on one thread:\n");
  for (const char* nome : {"inventory-1-thread", "search-1-thread", "under-stock-1-thread"}) Misure::Riga(nome, "scan");
  std::printf("Median time per product (compare sizes for the growth):\n");
  for (const auto& [nome, tempi] : Misure::Tempi())
    std::printf("  %-22s %7.3f us\n", nome.c_str(), Misure::Mediana(tempi) * 1000.0 / kProdotti);
  for (const auto& [nome, byte] : Memoria()) std::printf("  heap held per product, %s list: %.0f B\n", nome.c_str(), byte);
  QFile carico(QStringLiteral("/proc/loadavg"));
  if (carico.open(QIODevice::ReadOnly))
    std::printf("Threads for the runs: up to %d; load average (1, 5, 15 min) at the end: %s", QThread::idealThreadCount(),
                carico.readLine().constData());
  DistruggiFinestre();
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}
