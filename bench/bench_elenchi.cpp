// The list windows over 100,000 products: the inventory fill, the product
// search with no criterion and the under-stock list, each from the start of
// its handler to the list laid out and painted (offscreen), against the bare
// scan of the same file (every record read and every field decoded) in the
// same run. The summary at the end gives each fill as a multiple of the scan.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Finestre.h"
#include "bench/Generatori.h"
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

constexpr int kProdotti = 100000;

// Milliseconds of every timed run, per benchmark.
std::map<std::string, std::vector<double>>& Tempi() {
  static std::map<std::string, std::vector<double>> t;
  return t;
}

void Registra(benchmark::State& state, const char* nome, double ms) {
  state.SetIterationTime(ms / 1000.0);
  Tempi()[nome].push_back(ms);
}

// Lays out and paints whatever is pending, as the event loop does before the
// user sees the window.
void Disegna() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void BM_ScansioneNuda(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    TArchivio a = ApriArchivioProdotti();
    const int n = a.Conta();
    for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(TSchedaProdotto::Decodifica(a.LeggiVista(i)));
    a.Chiudi();
    Registra(state, "scan", t.nsecsElapsed() / 1e6);
    if (n != kProdotti) state.SkipWithError("wrong record count");
  }
}

void BM_Inventario(benchmark::State& state) {
  frmMenuRiepilogo->txtTipologia->clear();
  for (auto _ : state) {
    auto w = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
    QElapsedTimer t;
    t.start();
    w->Show();  // the fill runs in the show handler
    Disegna();
    Registra(state, "inventory", t.nsecsElapsed() / 1e6);
    if (w->lstRecords->count() != kProdotti) state.SkipWithError("wrong line count");
    w->Close();
  }
}

void BM_RicercaSenzaCriteri(benchmark::State& state) {
  for (auto _ : state) {
    auto w = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
    w->lblMemory->setText(QStringLiteral("magazzino"));
    w->Show();
    Disegna();
    QElapsedTimer t;
    t.start();
    w->btnCercaClick();
    Disegna();
    Registra(state, "search", t.nsecsElapsed() / 1e6);
    if (w->lstRecords->count() != kProdotti) state.SkipWithError("wrong line count");
    w->Close();
  }
}

void BM_Sottoscorta(benchmark::State& state) {
  for (auto _ : state) {
    auto w = std::make_unique<TfrmSottoscorta>(frmMagazzino);
    QElapsedTimer t;
    t.start();
    w->Show();  // the fill runs in the show handler
    Disegna();
    Registra(state, "under-stock", t.nsecsElapsed() / 1e6);
    state.counters["lines"] = w->lstRecords->count();
    w->Close();
  }
}

BENCHMARK(BM_ScansioneNuda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Inventario)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_RicercaSenzaCriteri)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Sottoscorta)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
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

  const auto& tempi = Tempi();
  if (tempi.count("scan")) {
    const double scansione = Mediana(tempi.at("scan"));
    std::printf("\nMedians over %d products, each against the bare scan (%.1f ms):\n", kProdotti, scansione);
    for (const char* nome : {"inventory", "search", "under-stock"}) {
      if (!tempi.count(nome)) continue;
      const double m = Mediana(tempi.at(nome));
      std::printf("  %-12s %8.1f ms   %.2fx\n", nome, m, m / scansione);
    }
  }
  DistruggiFinestre();
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}
