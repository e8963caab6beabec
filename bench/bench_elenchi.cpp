// The list windows over 100,000 products (--records=N for another size):
// the inventory fill, the product search with no criterion and the
// under-stock list, each from the start of its handler to the list laid out
// and painted (offscreen), against two scans of the same file in the same
// run, each iteration timing every one of them in turn: every record read
// and every field decoded into one reused record (the cheapest honest scan,
// the yardstick, on one thread), and the same building a new record per row. The fills work on runs of records on several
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

// Each measure runs once and gives its milliseconds; false when it went wrong.
double ScansioneRiuso(bool& ok) {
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
  ok = n == kProdotti;
  return t.nsecsElapsed() / 1e6;
}

double ScansioneNuda(bool& ok) {
  QElapsedTimer t;
  t.start();
  TArchivio a = ApriArchivioProdotti();
  const int n = a.Conta();
  for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(TSchedaProdotto::Decodifica(a.LeggiVista(i)));
  a.Chiudi();
  ok = n == kProdotti;
  return t.nsecsElapsed() / 1e6;
}

// The whole file as one run, worked on by the calling thread alone, while it lives.
struct UnFilo {
  UnFilo() { ImpostaRecordPerTratto(1 << 30); }
  ~UnFilo() { ImpostaRecordPerTratto(0); }
};

// "name" with its suffix for the one-thread runs.
std::string Nome(const char* nome, bool unFilo) { return unFilo ? std::string(nome) + "-1-thread" : nome; }

double Inventario(bool unFilo, bool& ok) {
  std::optional<UnFilo> filo;
  if (unFilo) filo.emplace();
  frmMenuRiepilogo->txtTipologia->clear();
  auto w = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
  const long long prima = Misure::HeapInUso();
  QElapsedTimer t;
  t.start();
  w->Show();  // the fill runs in the show handler
  Disegna();
  const double ms = t.nsecsElapsed() / 1e6;
  Memoria()[Nome("inventory", unFilo)] = double(Misure::HeapInUso() - prima) / kProdotti;
  ok = w->lstRecords->count() == kProdotti;
  w->Close();
  return ms;
}

double RicercaSenzaCriteri(bool unFilo, bool& ok) {
  std::optional<UnFilo> filo;
  if (unFilo) filo.emplace();
  auto w = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
  w->lblMemory->setText(QStringLiteral("magazzino"));
  w->Show();
  Disegna();
  QElapsedTimer t;
  t.start();
  w->btnCercaClick();
  Disegna();
  const double ms = t.nsecsElapsed() / 1e6;
  ok = w->lstRecords->count() == kProdotti;
  w->Close();
  return ms;
}

double Sottoscorta(bool unFilo, bool& ok) {
  std::optional<UnFilo> filo;
  if (unFilo) filo.emplace();
  auto w = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  QElapsedTimer t;
  t.start();
  w->Show();  // the fill runs in the show handler
  Disegna();
  const double ms = t.nsecsElapsed() / 1e6;
  ok = w->lstRecords->count() > 0;
  w->Close();
  return ms;
}

// Every measure once per iteration, in turn, so that a change in the
// machine's load touches them all alike; the iteration's time is their sum.
void BM_Alternati(benchmark::State& state) {
  for (auto _ : state) {
    double totale = 0;
    bool ok = true;
    auto misura = [&](const std::string& nome, const auto& f) {
      bool buono = false;
      const double ms = f(buono);
      Misure::Tempi()[nome].push_back(ms);
      totale += ms;
      ok = ok && buono;
    };
    misura("scan", [](bool& b) { return ScansioneRiuso(b); });
    misura("scan-new-record", [](bool& b) { return ScansioneNuda(b); });
    for (const bool unFilo : {false, true}) {
      misura(Nome("inventory", unFilo), [unFilo](bool& b) { return Inventario(unFilo, b); });
      misura(Nome("search", unFilo), [unFilo](bool& b) { return RicercaSenzaCriteri(unFilo, b); });
      misura(Nome("under-stock", unFilo), [unFilo](bool& b) { return Sottoscorta(unFilo, b); });
    }
    state.SetIterationTime(totale / 1000.0);
    if (!ok) state.SkipWithError("wrong record or line count");
  }
}

BENCHMARK(BM_Alternati)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
