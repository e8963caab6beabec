// The all-records schedule grid with 100,000 generated records: the fill
// (from the start of the fill to the grid laid out and painted, offscreen),
// the export of the filled grid and both together; as yardsticks, the core's
// scan of the same file (read and decode into one reused record) and one
// write of the export's bytes.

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
#include "common/core/Elenchi.h"
#include "common/core/SchedaScadenza.h"
#include "common/ui/GrigliaScadenze.h"
#include "common/ui/Messaggi.h"
#include "schedule/ExpScadenzario.h"

namespace {

constexpr int kSchede = 100000;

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
std::unique_ptr<TfrmExpScadenzario> gPiena;  // a window filled once, for the export alone

QString Anno() { return PercorsoAnno(QStringLiteral("2026")); }
QString Esportato() { return Ambiente::PercorsoProgramma(QStringLiteral("Scadenze_Articoli.xls")); }

void Riempi(TfrmExpScadenzario& w) {
  RiempiScadenzario(w.Griglia(), Anno());
  w.Show();
  QApplication::processEvents();  // the grid laid out and painted
}

void Controlla(benchmark::State& state, const TfrmExpScadenzario& w) {
  if (w.Griglia().RowCount() != kSchede) state.SkipWithError("the grid does not hold every record");
  if (gRisposte.fallita) state.SkipWithError("the export failed");
}

void BM_Scansione(benchmark::State& state) {
  for (auto _ : state) {
    TArchivio a = ApriArchivioScadenze(Anno());
    int n = 0;
    PerOgniScheda<TSchedaScadenza>(a, [&n](const TSchedaScadenza& s, int) {
      benchmark::DoNotOptimize(s);
      ++n;
    });
    a.Chiudi();
    if (n != kSchede) state.SkipWithError("wrong record count");
  }
  state.SetItemsProcessed(state.iterations() * kSchede);
}

void BM_Riempimento(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<TfrmExpScadenzario>();
    state.ResumeTiming();
    Riempi(*w);
    state.PauseTiming();
    Controlla(state, *w);
    w.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSchede);
}

void BM_Esportazione(benchmark::State& state) {
  for (auto _ : state) gPiena->cmdEsportaClick();
  Controlla(state, *gPiena);
  state.SetBytesProcessed(state.iterations() * QFile(Esportato()).size());
}

void BM_RiempimentoEdEsportazione(benchmark::State& state) {
  qint64 riempimento = 0, esportazione = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<TfrmExpScadenzario>();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    Riempi(*w);
    riempimento += t.nsecsElapsed();
    w->cmdEsportaClick();
    esportazione += t.nsecsElapsed();
    state.PauseTiming();
    Controlla(state, *w);
    w.reset();
    state.ResumeTiming();
  }
  esportazione -= riempimento;
  state.counters["riempimento_ms"] = double(riempimento) / 1e6 / double(state.iterations());
  state.counters["esportazione_ms"] = double(esportazione) / 1e6 / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kSchede);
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

BENCHMARK(BM_Scansione)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Riempimento)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Esportazione)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ScritturaUnica)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RiempimentoEdEsportazione)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RegistraSostituzioniFont();
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  ImpostaMessaggi(&gRisposte);

  QElapsedTimer t;
  t.start();
  Generatori::ScriviArchivioScadenze(Anno(), kSchede);
  gPiena = std::make_unique<TfrmExpScadenzario>();
  Riempi(*gPiena);
  gPiena->cmdEsportaClick();
  std::fprintf(stderr, "Generated %d schedule records, filled and exported once (%lld bytes) in %lld ms\n",
               kSchede, static_cast<long long>(QFile(Esportato()).size()),
               static_cast<long long>(t.elapsed()));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gPiena.reset();
  ImpostaMessaggi(nullptr);
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}
