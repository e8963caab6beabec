#pragma once
// What the grid window benchmarks share: the answers to the export's two
// questions, the fill and export of a fresh window timed apart, the
// yardstick of one write of the export's bytes, a writer that hands the same
// bytes to the file piece by piece with a flush after each, and a summary of
// min and median of each with the ratios.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bench/Misure.h"
#include "common/ui/Programma.h"

#include "common/core/Ambiente.h"
#include "common/ui/Messaggi.h"

namespace BancoGriglie {

// Yes to the export, No to opening the file; a failure is noted.
class Risposte : public IMessaggi {
 public:
  Risposta Mostra(const QString& testo, TipoMessaggio, Pulsanti pulsanti) override {
    if (pulsanti != Pulsanti::SiNo) fallita = true;
    return testo.startsWith(QStringLiteral("Le schede")) ? Risposta::No : Risposta::Si;
  }
  bool fallita = false;
};

inline Risposte& Risposta() {
  static Risposte r;
  return r;
}

// With --sync, every timed run starts with nothing left for the disk to
// write (untimed): a file write then costs what it costs the program, not
// the wait for the disk that the runs before it caused; the system's
// write-back throttling makes runs of 100 MB files otherwise depend on the
// order they ran in.
inline bool& Sincronizza() {
  static bool s = false;
  return s;
}
inline void SincronizzaOpzione(int& argc, char** argv) {
  int scritti = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0)
      Sincronizza() = true;
    else
      argv[scritti++] = argv[i];
  }
  argc = scritti;
}
// Called with the timing paused.
inline void Quiete() {
  if (Sincronizza()) ::sync();
}

// Fresh windows, filled by `riempi` (timed up to the grid laid out and
// painted) and, with `esporta`, then exported (the two parts' times as
// counters), checked by `controlla` (untimed).
template <class W>
void Misura(benchmark::State& state, int righe, const std::function<void(W&)>& riempi,
            const std::function<void(benchmark::State&, W&)>& controlla, bool esporta) {
  qint64 riempimento = 0, esportazione = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<W>();
    Quiete();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    riempi(*w);
    QApplication::processEvents();
    const qint64 riempito = t.nsecsElapsed();
    if (esporta) {
      w->cmdEsportaClick();
      const qint64 fine = t.nsecsElapsed();
      riempimento += riempito;
      esportazione += fine - riempito;
      Misure::Tempi()["fill+export"].push_back(fine / 1e6);
    } else {
      Misure::Tempi()["fill"].push_back(riempito / 1e6);
    }
    state.PauseTiming();
    controlla(state, *w);
    w.reset();
    state.ResumeTiming();
  }
  if (esporta) {
    state.counters["riempimento_ms"] = double(riempimento) / 1e6 / double(state.iterations());
    state.counters["esportazione_ms"] = double(esportazione) / 1e6 / double(state.iterations());
  }
  state.SetItemsProcessed(state.iterations() * righe);
}

// The bytes of the file `esportato`; none, and the benchmark skipped, when it cannot be read.
inline QByteArray Esportati(benchmark::State& state, const QString& esportato) {
  QFile f(esportato);
  if (!f.open(QIODevice::ReadOnly)) {
    state.SkipWithError("no export to copy");
    return {};
  }
  return f.readAll();
}

// The bytes of the file `esportato`, handed to a file of the same folder at once.
inline void ScritturaUnica(benchmark::State& state, const QString& esportato) {
  const QByteArray dati = Esportati(state, esportato);
  if (dati.isEmpty()) return;
  const QString percorso = Ambiente::PercorsoProgramma(QStringLiteral("Unica.xls"));
  for (auto _ : state) {
    state.PauseTiming();
    Quiete();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    QFile u(percorso);
    if (!u.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        u.write(dati) != dati.size()) {
      state.SkipWithError("write failed");
      break;
    }
    u.close();
    Misure::Tempi()["single write"].push_back(t.nsecsElapsed() / 1e6);
  }
  state.SetBytesProcessed(state.iterations() * dati.size());
}

// The same bytes cut into the export's pieces (each tag, each cell's text:
// what a writer that hands each element of the table to the file as it
// makes it writes at a time) and handed to the file one by one, flushed
// after each: the writer the export is compared with. It is given the bytes
// ready, so it is timed for its writing alone.
inline void ScritturaAPezzi(benchmark::State& state, const QString& esportato) {
  const QByteArray dati = Esportati(state, esportato);
  if (dati.isEmpty()) return;
  std::vector<QByteArrayView> pezzi;
  for (qsizetype i = 0; i < dati.size();) {
    // A tag runs to its '>', a text to the next '<'.
    const qsizetype fine = dati[i] == '<' ? dati.indexOf('>', i) + 1 : dati.indexOf('<', i);
    const qsizetype j = fine <= i ? dati.size() : fine;
    pezzi.emplace_back(dati.constData() + i, j - i);
    i = j;
  }
  const QString percorso = Ambiente::PercorsoProgramma(QStringLiteral("Pezzi.xls"));
  for (auto _ : state) {
    state.PauseTiming();
    Quiete();
    state.ResumeTiming();
    QElapsedTimer t;
    t.start();
    QFile u(percorso);
    bool riuscita = u.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (QByteArrayView p : pezzi) {
      if (!riuscita) break;
      riuscita = u.write(p.data(), p.size()) == p.size() && u.flush();
    }
    u.close();
    if (!riuscita) {
      state.SkipWithError("write failed");
      break;
    }
    Misure::Tempi()["flush per piece"].push_back(t.nsecsElapsed() / 1e6);
  }
  state.counters["pieces"] = double(pezzi.size());
  state.SetBytesProcessed(state.iterations() * dati.size());
}

// A grid window's benchmark program: `genera` writes the data file of
// `righe` records, `riempi` fills a window, `conta` counts its rows and
// `esportato` names the export file. Runs the fill, the export of a window
// filled once, one write of the export's bytes and fill plus export, after
// any benchmarks the program registered itself.
template <class W>
struct TBanco {
  const char* nome;
  int righe;
  std::function<void()> genera;
  std::function<void(W&)> riempi;
  std::function<int(const W&)> conta;
  std::function<QString()> esportato;
  std::function<void()> fine = {};  // after the runs, before the program ends
};

template <class W>
int Esegui(int argc, char** argv, const TBanco<W>& banco) {
  SincronizzaOpzione(argc, argv);
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  ImpostaMessaggi(&Risposta());

  const std::function<void(benchmark::State&, W&)> controlla = [&banco](benchmark::State& state, W& w) {
    if (banco.conta(w) != banco.righe) state.SkipWithError("the grid does not hold every record");
    if (Risposta().fallita) state.SkipWithError("the export failed");
  };
  QElapsedTimer t;
  t.start();
  banco.genera();
  auto piena = std::make_unique<W>();  // a window filled once, for the export alone
  banco.riempi(*piena);
  QApplication::processEvents();
  piena->cmdEsportaClick();
  std::fprintf(stderr, "Generated %d %s, filled and exported once (%lld bytes) in %lld ms\n",
               banco.righe, banco.nome, static_cast<long long>(QFile(banco.esportato()).size()),
               static_cast<long long>(t.elapsed()));

  auto unita = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(2.0);
  };
  unita(benchmark::RegisterBenchmark("BM_Riempimento", [&](benchmark::State& state) {
    Misura<W>(state, banco.righe, banco.riempi, controlla, false);
  }));
  unita(benchmark::RegisterBenchmark("BM_Esportazione", [&](benchmark::State& state) {
    for (auto _ : state) {
      state.PauseTiming();
      Quiete();
      state.ResumeTiming();
      QElapsedTimer t;
      t.start();
      piena->cmdEsportaClick();
      Misure::Tempi()["export"].push_back(t.nsecsElapsed() / 1e6);
    }
    controlla(state, *piena);
    state.SetBytesProcessed(state.iterations() * QFile(banco.esportato()).size());
  }));
  // Longer, so that a write of 500 MB also runs a few times.
  benchmark::RegisterBenchmark("BM_ScritturaUnica", [&](benchmark::State& state) {
    ScritturaUnica(state, banco.esportato());
  })->Unit(benchmark::kMillisecond)->MinTime(6.0);
  // Seconds a run: a few runs, for a min and a median.
  benchmark::RegisterBenchmark("BM_ScritturaAPezzi", [&](benchmark::State& state) {
    ScritturaAPezzi(state, banco.esportato());
  })->Unit(benchmark::kMillisecond)->Iterations(3);
  unita(benchmark::RegisterBenchmark("BM_RiempimentoEdEsportazione", [&](benchmark::State& state) {
    Misura<W>(state, banco.righe, banco.riempi, controlla, true);
  }));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nOver %d %s (%lld bytes exported), min and median of each run%s:\n", banco.righe,
              banco.nome, static_cast<long long>(QFile(banco.esportato()).size()),
              Sincronizza() ? " (each started with the disk caught up)" : "");
  for (const char* nome : {"single write", "fill", "export", "fill+export", "flush per piece"})
    Misure::Riga(nome, "single write");
  Misure::Riga("flush per piece", "export");
  {
    // Heap a filled grid holds, per row.
    const long long prima = Misure::HeapInUso();
    auto w = std::make_unique<W>();
    banco.riempi(*w);
    QApplication::processEvents();
    std::printf("  heap held per row by a filled grid: %.0f B\n",
                double(Misure::HeapInUso() - prima) / banco.righe);
  }
  piena.reset();
  if (banco.fine) banco.fine();
  ImpostaMessaggi(nullptr);
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}

}  // namespace BancoGriglie
