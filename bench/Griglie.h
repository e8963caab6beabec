#pragma once
// What the grid window benchmarks share. Every iteration times each measure
// once, in turn, starting one further along the list each time, so that a
// change in the machine's load and the disk's write-back weigh on them all
// alike:
//  - the grid fill of a fresh window (from the show handler's start to the
//    grid laid out, offscreen), on its threads and held to one core, against
//    the same scan of the data file (every record read in the fill's runs,
//    every field decoded into one reused record per run) on the same threads
//    and held to one core;
//  - the export of a window filled once, on its threads, with the process
//    held to one core, and written to /dev/null (the export's own work with
//    no file system in it), and fill plus export of a fresh window;
//  - the yardsticks for the export, each handed the export's bytes ready, so
//    timed for their writing alone: one write of all the bytes, the same in
//    1 MB writes (near the export's own: a part of 1024 rows per write,
//    about two megabytes for the products), one write put in place as the
//    export puts its file (a new file flushed to the disk, then renamed over
//    the former one), and ordinary buffered writers that write one row per
//    call (a row's bytes ready, then one write of them): QFile with its
//    buffer, fwrite, QTextStream;
//  - fill plus export with the data file dropped from the page cache first.
// The earlier yardstick, a writer that flushes after every row, runs only
// with --flush-per-piece: no real writer does that. A summary of min and
// median of each with the ratios ends the program.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/Misure.h"
#include "bench/Scansioni.h"
#include "common/core/Ambiente.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Programma.h"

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

// Options of the program, taken out of argv: with --sync, every timed run
// starts with nothing left for the disk to write (untimed), so a file write
// costs what it costs the program, not the wait for what the runs before it
// wrote; with --flush-per-piece the earlier yardstick runs too.
struct Opzioni {
  bool sincronizza = false;
  bool pezzoPerPezzo = false;
};
inline Opzioni& Scelte() {
  static Opzioni o;
  return o;
}
inline void LeggiOpzioni(int& argc, char** argv) {
  int scritti = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sync") == 0)
      Scelte().sincronizza = true;
    else if (std::strcmp(argv[i], "--flush-per-piece") == 0)
      Scelte().pezzoPerPezzo = true;
    else
      argv[scritti++] = argv[i];
  }
  argc = scritti;
}
inline void Quiete() {
  if (Scelte().sincronizza) ::sync();
}

// The export's bytes, cut into the pieces a writer that writes one row per
// call hands to the file: the header with the title row, each data row (to
// the end of its "</tr>", which no escaped text holds) and the end. The same
// pieces as text (Latin-1 gives back every byte as it was), for QTextStream.
struct TPezzi {
  QByteArray dati;
  QString testo;
  std::vector<quint32> inizi;  // where each piece starts, and the end last

  explicit TPezzi(QByteArray d) : dati(std::move(d)), testo(QString::fromLatin1(dati)) {
    const QByteArrayView fineRiga("</tr>");
    for (qsizetype i = 0; i < dati.size();) {
      inizi.push_back(quint32(i));
      const qsizetype fine = dati.indexOf(fineRiga, i);
      i = fine < 0 ? dati.size() : fine + fineRiga.size();
    }
    inizi.push_back(quint32(dati.size()));
  }
  size_t Conta() const { return inizi.size() - 1; }
  QByteArrayView Pezzo(size_t k) const {
    return {dati.constData() + inizi[k], qsizetype(inizi[k + 1] - inizi[k])};
  }
  QStringView PezzoTesto(size_t k) const {
    return QStringView(testo).sliced(qsizetype(inizi[k]), qsizetype(inizi[k + 1] - inizi[k]));
  }
};

// The yardstick writers, each writing the pieces to `percorso`; false on a failure.
inline bool ScriviUnaVolta(const QString& percorso, const TPezzi& p) {
  QFile u(percorso);
  if (!u.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
  const bool ok = u.write(p.dati) == p.dati.size();
  u.close();
  return ok && u.error() == QFileDevice::NoError;
}

// The same bytes written once the way the export puts its file in place: a
// new file beside the former one, flushed to the disk, renamed over it.
inline bool ScriviUnaVoltaAlSicuro(const QString& percorso, const TPezzi& p) {
  QSaveFile u(percorso);
  if (!u.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const bool ok = u.write(p.dati) == p.dati.size();
  return u.commit() && ok;
}

// The same bytes in 1 MB writes: pieces near the export's own, which hands
// the file a part of 1024 rows per write (about two megabytes for the
// products).
inline bool ScriviAMegabyte(const QString& percorso, const TPezzi& p) {
  QFile u(percorso);
  if (!u.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
  bool ok = true;
  for (qsizetype i = 0; i < p.dati.size() && ok; i += 1 << 20) {
    const qsizetype n = std::min<qsizetype>(1 << 20, p.dati.size() - i);
    ok = u.write(p.dati.constData() + i, n) == n;
  }
  u.close();
  return ok && u.error() == QFileDevice::NoError;
}

inline bool ScriviQFile(const QString& percorso, const TPezzi& p) {
  QFile u(percorso);
  if (!u.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;  // with its buffer
  bool ok = true;
  for (size_t k = 0; k < p.Conta() && ok; ++k) {
    const QByteArrayView v = p.Pezzo(k);
    ok = u.write(v.data(), v.size()) == v.size();
  }
  u.close();
  return ok && u.error() == QFileDevice::NoError;
}

inline bool ScriviFwrite(const QString& percorso, const TPezzi& p) {
  std::FILE* f =
      std::fopen(QFile::encodeName(percorso).constData(), "wb");  // the C library's buffer
  if (!f) return false;
  bool ok = true;
  for (size_t k = 0; k < p.Conta() && ok; ++k) {
    const QByteArrayView v = p.Pezzo(k);
    ok = std::fwrite(v.data(), 1, size_t(v.size()), f) == size_t(v.size());
  }
  return std::fclose(f) == 0 && ok;
}

inline bool ScriviQTextStream(const QString& percorso, const TPezzi& p) {
  QFile u(percorso);
  if (!u.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  {
    QTextStream s(&u);
    s.setEncoding(QStringConverter::Latin1);
    for (size_t k = 0; k < p.Conta(); ++k) s << p.PezzoTesto(k);
    s.flush();
    if (s.status() != QTextStream::Ok) return false;
  }
  u.close();
  return u.error() == QFileDevice::NoError;
}

// The earlier yardstick: the rows handed to the file one by one, flushed after each.
inline bool ScriviFlushPerPezzo(const QString& percorso, const TPezzi& p) {
  QFile u(percorso);
  bool ok = u.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (size_t k = 0; k < p.Conta() && ok; ++k) {
    const QByteArrayView v = p.Pezzo(k);
    ok = u.write(v.data(), v.size()) == v.size() && u.flush();
  }
  u.close();
  return ok && u.error() == QFileDevice::NoError;
}

// A grid window's benchmark program: `genera` writes the data file of
// `righe` records, `riempi` fills a window, `conta` counts its rows,
// `esportato` names the export file, `archivio` the data file and
// `scansione` scans it (every field of every record, in the fill's runs: see
// Scansioni) giving the records seen.
template <class W>
struct TBanco {
  const char* nome;
  int righe;
  std::function<void()> genera;
  std::function<void(W&)> riempi;
  std::function<int(const W&)> conta;
  std::function<QString()> esportato;
  std::function<QString()> archivio;
  std::function<int()> scansione;
  std::function<void()> fine = {};  // after the runs, before the program ends
};

template <class W>
int Esegui(int argc, char** argv, const TBanco<W>& banco) {
  LeggiOpzioni(argc, argv);
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  ImpostaMessaggi(&Risposta());

  QElapsedTimer t;
  t.start();
  banco.genera();
  auto piena = std::make_unique<W>();  // a window filled once, for the export alone
  banco.riempi(*piena);
  QApplication::processEvents();
  piena->cmdEsportaClick();
  std::optional<TPezzi> pezzi;
  {
    QFile f(banco.esportato());
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "No export to compare with\n");
      return 1;
    }
    pezzi.emplace(f.readAll());
  }
  std::fprintf(stderr,
               "Generated %d %s, filled and exported once (%lld bytes, %zu pieces) in %lld ms\n",
               banco.righe, banco.nome, static_cast<long long>(pezzi->dati.size()), pezzi->Conta(),
               static_cast<long long>(t.elapsed()));

  // The yardsticks all write this file; each must come out as the export's bytes.
  const QString confronto = Ambiente::PercorsoProgramma(QStringLiteral("Confronto.xls"));
  bool uguali = true;
  auto controllaConfronto = [&] {
    QFile f(confronto);
    uguali = uguali && f.open(QIODevice::ReadOnly) && f.readAll() == pezzi->dati;
  };
  const char* raffreddamento = nullptr;
  double inCache = -1;

  auto cronometro = [](const std::function<bool()>& f) {
    Quiete();
    QElapsedTimer c;
    c.start();
    const bool ok = f();
    const double ms = c.nsecsElapsed() / 1e6;
    return ok ? ms : -1.0;
  };
  auto fresca = [&](bool unFilo, bool esporta) {
    auto w = std::make_unique<W>();
    std::optional<Scansioni::UnNucleo> nucleo;
    if (unFilo) nucleo.emplace();
    const double ms = cronometro([&] {
      banco.riempi(*w);
      QApplication::processEvents();
      if (esporta) w->cmdEsportaClick();
      return true;
    });
    return banco.conta(*w) == banco.righe && !Risposta().fallita ? ms : -1.0;
  };
  auto scansione = [&](bool unFilo) {
    std::optional<Scansioni::UnNucleo> nucleo;
    if (unFilo) nucleo.emplace();
    return cronometro([&] { return banco.scansione() == banco.righe; });
  };
  auto scrittura = [&](bool (*scrivi)(const QString&, const TPezzi&)) {
    const double ms = cronometro([&] { return scrivi(confronto, *pezzi); });
    if (QFile(confronto).size() != pezzi->dati.size()) return -1.0;
    return ms;
  };
  std::vector<Misure::Misura> misure = {
      {"scan-in-runs", [&] { return scansione(false); }},
      {"scan-in-runs-1-thread", [&] { return scansione(true); }},
      {"fill", [&] { return fresca(false, false); }},
      {"fill-1-thread", [&] { return fresca(true, false); }},
      {"export",
       [&] {
         return cronometro([&] {
           piena->cmdEsportaClick();
           return !Risposta().fallita;
         });
       }},
      {"export-1-core",
       [&] {
         Scansioni::UnNucleo nucleo;
         return cronometro([&] {
           piena->cmdEsportaClick();
           return !Risposta().fallita;
         });
       }},
      {"export-to-null",
       [&] {
         // The file the export writes made /dev/null: the export's own work, with no file system in
         // it. The file is put back afterwards (untimed), as the next measure would find it.
         const QString esportato = banco.esportato();
         if (!QFile::remove(esportato) || !QFile::link(QStringLiteral("/dev/null"), esportato))
           return -1.0;
         const double ms = cronometro([&] {
           piena->cmdEsportaClick();
           return !Risposta().fallita;
         });
         QFile::remove(esportato);
         return ScriviUnaVolta(esportato, *pezzi) ? ms : -1.0;
       }},
      {"fill+export", [&] { return fresca(false, true); }},
      {"single write", [&] { return scrittura(ScriviUnaVolta); }},
      {"1 MB writes", [&] { return scrittura(ScriviAMegabyte); }},
      {"single write, flushed", [&] { return scrittura(ScriviUnaVoltaAlSicuro); }},
      {"QFile buffered", [&] { return scrittura(ScriviQFile); }},
      {"fwrite", [&] { return scrittura(ScriviFwrite); }},
      {"QTextStream", [&] { return scrittura(ScriviQTextStream); }},
      {"fill+export-cold",
       [&] {
         raffreddamento = Scansioni::Raffredda(banco.archivio());
         if (inCache < 0) inCache = Scansioni::FrazioneInCache(banco.archivio());
         return raffreddamento ? fresca(false, true) : -1.0;
       }},
  };
  if (Scelte().pezzoPerPezzo)
    misure.push_back({"flush per piece", [&] { return scrittura(ScriviFlushPerPezzo); }});

  // The writers' output checked once, untimed.
  for (auto scrivi : {ScriviUnaVolta, ScriviAMegabyte, ScriviUnaVoltaAlSicuro, ScriviQFile,
                      ScriviFwrite, ScriviQTextStream}) {
    scrivi(confronto, *pezzi);
    controllaConfronto();
  }
  if (!uguali) {
    std::fprintf(stderr, "A yardstick writer did not write the export's bytes\n");
    return 1;
  }

  Misure::InTurno("BM_Alternati", std::move(misure), 10,
                  "a measure went wrong (row count, export or write)");

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf(
      "\nOver %d %s (%lld bytes exported, %zu pieces, a row each), min and median of each (ms), "
      "and the ratios "
      "of\n"
      "mins / of medians%s.\n",
      banco.righe, banco.nome, static_cast<long long>(pezzi->dati.size()), pezzi->Conta(),
      Scelte().sincronizza ? " (each started with the disk caught up)" : "");
  std::printf(
      "The grid fill against the same scan of the data file on the same threads, and on one "
      "thread:\n");
  Misure::Riga("scan-in-runs", "scan-in-runs");
  Misure::Riga("fill", "scan-in-runs");
  Misure::Riga("fill-1-thread", "scan-in-runs-1-thread");
  Misure::Riga("fill", "fill-1-thread");
  std::printf("Fill and export, and the export alone, against one write of the export's bytes:\n");
  for (const char* nome : {"single write", "1 MB writes", "fill+export", "export", "export-1-core"})
    Misure::Riga(nome, "single write");
  std::printf(
      "The same against the same bytes in 1 MB writes (the export writes a part of 1024 rows\n"
      "per call, about two megabytes for the products):\n");
  for (const char* nome : {"fill+export", "export", "export-1-core"})
    Misure::Riga(nome, "1 MB writes");
  std::printf(
      "The same against one write put in place as the export puts its file (a new file beside\n"
      "the former one, flushed to the disk before it is renamed over it):\n");
  for (const char* nome : {"single write, flushed", "fill+export", "export", "export-1-core"})
    Misure::Riga(nome, "single write, flushed");
  std::printf(
      "The export written to /dev/null (its own work, no file system), against the export:\n");
  Misure::Riga("export-to-null", "export");
  std::printf(
      "The export against ordinary buffered writers that write one row per call, handed the rows\n"
      "ready (so timed for their writing alone; the export encodes on several threads,\n"
      "export-1-core is held to one core):\n");
  for (const char* base : {"QFile buffered", "fwrite", "QTextStream"}) {
    Misure::Riga(base, "single write");
    Misure::Riga("export", base);
    Misure::Riga("export-1-core", base);
  }
  if (Misure::Tempi().count("flush per piece")) {
    std::printf(
        "The earlier yardstick, kept to show the change: a writer that flushes after every row\n"
        "(a system call per row; no real writer does that):\n");
    Misure::Riga("flush per piece", "QFile buffered");
    Misure::Riga("export", "flush per piece");
  }
  if (raffreddamento)
    std::printf("Cold cache (%s; %.0f %% of its pages still cached after the first drop):\n",
                raffreddamento, inCache * 100);
  else
    std::printf(
        "The data file could not be dropped from the page cache: every figure here is "
        "warm-cache.\n");
  Misure::Riga("fill+export-cold", "fill+export");
  Misure::Riga("fill+export-cold", "single write");
  std::printf("Median time per row (compare sizes for the growth):\n");
  for (const auto& [nome, tempi] : Misure::Tempi())
    std::printf("  %-22s %7.3f us\n", nome.c_str(), Misure::Mediana(tempi) * 1000.0 / banco.righe);
  {
    // Heap a filled grid holds, per row.
    const long long prima = Misure::HeapInUso();
    auto w = std::make_unique<W>();
    banco.riempi(*w);
    QApplication::processEvents();
    std::printf("  heap held per row by a filled grid: %.0f B\n",
                double(Misure::HeapInUso() - prima) / banco.righe);
  }
  QFile carico(QStringLiteral("/proc/loadavg"));
  if (carico.open(QIODevice::ReadOnly))
    std::printf("Threads: up to %d; load average (1, 5, 15 min) at the end: %s",
                QThread::idealThreadCount(), carico.readLine().constData());
  piena.reset();
  if (banco.fine) banco.fine();
  ImpostaMessaggi(nullptr);
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}

}  // namespace BancoGriglie
