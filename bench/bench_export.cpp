// The product export with 100,000 generated products: the grid fill (from
// the show handler's start to the grid ready, offscreen), the export of the
// filled grid, both together, and, as the yardstick, writing the same bytes
// as the export in one write.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/Finestre.h"
#include "bench/Generatori.h"
#include "common/core/Ambiente.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Programma.h"
#include "common/ui/Griglia.h"
#include "common/ui/Messaggi.h"
#include "warehouse/ExpMagazzino.h"

namespace {

constexpr int kProdotti = 100000;

// Yes to the export, No to opening the file; a failure stops the run.
class Risposte : public IMessaggi {
 public:
  Risposta Mostra(const QString& testo, TipoMessaggio, Pulsanti pulsanti) override {
    if (pulsanti != Pulsanti::SiNo) fallita = true;
    return testo.startsWith(QStringLiteral("Le schede")) ? Risposta::No : Risposta::Si;
  }
  bool fallita = false;
};

Risposte gRisposte;
std::unique_ptr<TfrmExpMagazzino> gPiena;  // a window filled once, for the export alone

QString Esportato() { return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.xls")); }

void Riempi(TfrmExpMagazzino& w) {
  w.Show();
  QApplication::processEvents();  // the grid laid out and painted
}

void Controlla(benchmark::State& state, int righe) {
  if (righe != kProdotti) state.SkipWithError("the grid does not hold every product");
  if (gRisposte.fallita) state.SkipWithError("the export failed");
}

void BM_Riempimento(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<TfrmExpMagazzino>();
    state.ResumeTiming();
    Riempi(*w);
    state.PauseTiming();
    Controlla(state, w->grdRecords->Modello()->RowCount());
    w.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kProdotti);
}

void BM_Esportazione(benchmark::State& state) {
  for (auto _ : state) gPiena->cmdEsportaClick();
  Controlla(state, gPiena->grdRecords->Modello()->RowCount());
  state.SetBytesProcessed(state.iterations() * QFile(Esportato()).size());
}

void BM_RiempimentoEdEsportazione(benchmark::State& state) {
  qint64 riempimento = 0, esportazione = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<TfrmExpMagazzino>();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    Riempi(*w);
    riempimento += t.nsecsElapsed();
    w->cmdEsportaClick();
    esportazione += t.nsecsElapsed();
    state.PauseTiming();
    Controlla(state, w->grdRecords->Modello()->RowCount());
    w.reset();
    state.ResumeTiming();
  }
  esportazione -= riempimento;
  state.counters["riempimento_ms"] = double(riempimento) / 1e6 / double(state.iterations());
  state.counters["esportazione_ms"] = double(esportazione) / 1e6 / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kProdotti);
}

// The same bytes as the export, handed to a file of the same folder at once.
void BM_ScritturaUnica(benchmark::State& state) {
  QFile f(Esportato());
  if (!f.open(QIODevice::ReadOnly)) {
    state.SkipWithError("no export to copy");
    return;
  }
  const QByteArray dati = f.readAll();
  f.close();
  const QString percorso = Ambiente::PercorsoProgramma(QStringLiteral("Unica.xls"));
  for (auto _ : state) {
    QFile u(percorso);
    if (!u.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        u.write(dati) != dati.size()) {
      state.SkipWithError("write failed");
      break;
    }
    u.close();
  }
  state.SetBytesProcessed(state.iterations() * dati.size());
}

BENCHMARK(BM_Riempimento)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Esportazione)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScritturaUnica)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RiempimentoEdEsportazione)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  ImpostaMessaggi(&gRisposte);

  QElapsedTimer t;
  t.start();
  Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), kProdotti);
  gPiena = std::make_unique<TfrmExpMagazzino>();
  Riempi(*gPiena);
  gPiena->cmdEsportaClick();
  std::fprintf(stderr, "Generated %d products, filled and exported once (%lld bytes) in %lld ms\n",
               kProdotti, static_cast<long long>(QFile(Esportato()).size()),
               static_cast<long long>(t.elapsed()));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gPiena.reset();
  ImpostaMessaggi(nullptr);
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}
