// The list windows over 100,000 products (--records=N for another size):
// the inventory fill, the product search with no criterion and the
// under-stock list, each from the start of its handler to the list laid out
// and painted (offscreen). The fills work on runs of records on several
// threads; each is measured against the same scan on the same threads: every
// record read in the fills' runs (InTratti, PerOgniRecord) and every field
// decoded into one reused record per run. Each fill is also timed held to
// one core (no thread made: every run on the calling thread), against that
// scan held to one core. The bare reads of the same runs, with no decoding,
// show what the file alone costs. The earlier yardstick, a one-thread scan
// record by record, is kept beside them, labelled as such. Each iteration
// times every measure once, in turn, starting one further along the list
// each time, so a change in the machine's load touches them all alike. A
// cold-cache inventory and scan (the product file alone dropped from the
// page cache first) are timed beside the warm ones in every iteration.
// The summary at the end gives min and median of each with the ratios, the
// time per product (for the growth from one size to another), the heap each
// list holds per product, and the machine's load. --only=name,name... runs only those
// measures (for a profiler).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Finestre.h"
#include "bench/Misure.h"
#include "bench/Scansioni.h"
#include "common/core/Ambiente.h"
#include "common/core/Archivio.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "common/ui/Programma.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "schedule/Confermati.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "tools/generatori/Generatori.h"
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
// The earlier yardstick: the file that apri() opens, record by record on this
// thread, every record decoded into one reused S.
template <class S, class Apri>
double ScansioneRiuso(Apri apri, bool& ok) {
  QElapsedTimer t;
  t.start();
  TArchivio a = apri();
  int n = 0;
  PerOgniScheda<S>(a, [&n](const S& s, int) {
    benchmark::DoNotOptimize(s);
    ++n;
  });
  a.Chiudi();
  ok = n == kProdotti;
  return t.nsecsElapsed() / 1e6;
}

double ScansioneNuda(bool& ok) {
  QElapsedTimer t;
  t.start();
  TArchivio a = ApriArchivioProdotti();
  const int n = a.Conta();
  for (int i = 1; i <= n; ++i)
    benchmark::DoNotOptimize(TSchedaProdotto::Decodifica(a.LeggiVista(i)));
  a.Chiudi();
  ok = n == kProdotti;
  return t.nsecsElapsed() / 1e6;
}

using Scansioni::UnNucleo;

// The yardstick: the file that apri() opens, read in the fills' runs on the
// fills' threads (or, with unFilo, every run on this thread), every field of
// every record decoded into one reused record per run; with `decodifica`
// false the reads alone.
template <class S, class Apri>
double ScansioneInTratti(Apri apri, bool unFilo, bool decodifica, bool& ok) {
  std::optional<UnNucleo> nucleo;
  if (unFilo) nucleo.emplace();
  QElapsedTimer t;
  t.start();
  TArchivio a = apri();
  const int n =
      decodifica ? Scansioni::InTrattiDecodificando<S>(a) : Scansioni::InTrattiLeggendo(a);
  a.Chiudi();
  ok = n == kProdotti;
  return t.nsecsElapsed() / 1e6;
}

// How the cold runs were made cold, and how much of the file was still cached before the first.
const char* gRaffreddamento = nullptr;
double gInCacheDopo = -1;

void Raffredda() {
  gRaffreddamento = Scansioni::Raffredda(NomeArchivioProdotti());
  if (gInCacheDopo < 0) gInCacheDopo = Scansioni::FrazioneInCache(NomeArchivioProdotti());
}

// "name" with its suffix for the one-thread runs.
std::string Nome(const char* nome, bool unFilo) {
  return unFilo ? std::string(nome) + "-1-thread" : nome;
}

double Inventario(bool unFilo, bool& ok) {
  std::optional<UnNucleo> nucleo;
  if (unFilo) nucleo.emplace();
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

// A list filled as it is shown, from the show to the list painted.
template <class W>
double AlMostrare(std::unique_ptr<W> w, bool& ok) {
  QElapsedTimer t;
  t.start();
  w->Show();  // the fill runs in the show handler
  Disegna();
  const double ms = t.nsecsElapsed() / 1e6;
  ok = w->lstRecords->count() > 0;
  w->Close();
  return ms;
}

// A search with no criterion, from "Cerca" to the list painted: every record listed.
template <class W>
double Cerca(std::unique_ptr<W> w, bool& ok) {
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

double RicercaSenzaCriteri(bool unFilo, bool& ok) {
  std::optional<UnNucleo> nucleo;
  if (unFilo) nucleo.emplace();
  return Cerca(std::make_unique<TfrmTrovaMagazzino>(frmMagazzino), ok);
}

double Sottoscorta(bool unFilo, bool& ok) {
  std::optional<UnNucleo> nucleo;
  if (unFilo) nucleo.emplace();
  return AlMostrare(std::make_unique<TfrmSottoscorta>(frmMagazzino), ok);
}

// The schedule's lists run the same fill over a year's file of as many
// records: the list of payments made and the search with no criterion,
// against the scan of that file into one reused record.
QString gAnno;
TArchivio ApriAnno() { return ApriArchivioScadenzeLettura(gAnno); }

// A list or search window over that file, given it as the schedule card gives its open year.
template <class W>
std::unique_ptr<W> SullAnno() {
  auto w = std::make_unique<W>(frmScadenzario);
  w->FileAnno = gAnno;
  return w;
}

// With --only=name,name... only those measures run (for a profiler).
std::set<std::string> gSolo;

// The measures, each timed once per iteration in turn (Misure::InTurno), all
// of them or those --only names; a wrong record or line count fails the run.
void Registra() {
  std::vector<Misure::Misura> misure;
  auto misura = [&misure](const std::string& nome, std::function<double(bool&)> f) {
    if (!gSolo.empty() && !gSolo.contains(nome)) return;
    misure.push_back({nome, [f = std::move(f)] {
                        bool buono = false;
                        const double ms = f(buono);
                        return buono ? ms : -1.0;
                      }});
  };
  for (const bool unFilo : {false, true}) {
    misura(Nome("scan-in-runs", unFilo), [unFilo](bool& b) {
      return ScansioneInTratti<TSchedaProdotto>(ApriArchivioProdotti, unFilo, true, b);
    });
    misura(Nome("read-in-runs", unFilo), [unFilo](bool& b) {
      return ScansioneInTratti<TSchedaProdotto>(ApriArchivioProdotti, unFilo, false, b);
    });
    misura(Nome("inventory", unFilo), [unFilo](bool& b) { return Inventario(unFilo, b); });
    misura(Nome("search", unFilo), [unFilo](bool& b) { return RicercaSenzaCriteri(unFilo, b); });
    misura(Nome("under-stock", unFilo), [unFilo](bool& b) { return Sottoscorta(unFilo, b); });
  }
  misura("old-scan",
         [](bool& b) { return ScansioneRiuso<TSchedaProdotto>(ApriArchivioProdotti, b); });
  misura("old-scan-new-record", [](bool& b) { return ScansioneNuda(b); });
  // Cold: the product file out of the page cache before each.
  misura("read-in-runs-cold", [](bool& b) {
    Raffredda();
    return ScansioneInTratti<TSchedaProdotto>(ApriArchivioProdotti, false, false, b);
  });
  misura("scan-in-runs-cold", [](bool& b) {
    Raffredda();
    return ScansioneInTratti<TSchedaProdotto>(ApriArchivioProdotti, false, true, b);
  });
  misura("inventory-cold", [](bool& b) {
    Raffredda();
    return Inventario(false, b);
  });
  misura("schedule-scan-in-runs",
         [](bool& b) { return ScansioneInTratti<TSchedaScadenza>(ApriAnno, false, true, b); });
  misura("schedule-old-scan", [](bool& b) { return ScansioneRiuso<TSchedaScadenza>(ApriAnno, b); });
  misura("schedule-paid-list", [](bool& b) { return AlMostrare(SullAnno<TfrmConfermati>(), b); });
  misura("schedule-search", [](bool& b) { return Cerca(SullAnno<TfrmTrovaScadenzario>(), b); });
  Misure::InTurno("BM_Alternati", std::move(misure), 10, "wrong record or line count");
}

}  // namespace

int main(int argc, char** argv) {
  kProdotti = Misure::Record(argc, argv, kProdotti);
  {
    int scritti = 1;
    for (int i = 1; i < argc; ++i) {
      if (std::strncmp(argv[i], "--only=", 7) == 0) {
        for (const QString& nome : QString::fromLocal8Bit(argv[i] + 7).split(u','))
          gSolo.insert(nome.toStdString());
      } else {
        argv[scritti++] = argv[i];
      }
    }
    argc = scritti;
  }
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  CreaFinestre();
  QElapsedTimer t;
  t.start();
  Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), kProdotti);
  gAnno = PercorsoAnno(QStringLiteral("2026"));
  Generatori::ScriviArchivioScadenze(gAnno, kProdotti);
  std::fprintf(stderr, "Generated %d products and %d schedule records in %lld ms\n", kProdotti,
               kProdotti, static_cast<long long>(t.elapsed()));
  Registra();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf(
      "\nOver %d products, min and median of each (ms), and the ratios of mins / of medians.\n"
      "Each fill against the same scan on the same threads (every record read in the fills' runs,\n"
      "every field decoded into one reused record per run):\n",
      kProdotti);
  Misure::Riga("scan-in-runs", "scan-in-runs");
  Misure::Riga("read-in-runs", "scan-in-runs");
  for (const char* nome : {"inventory", "search", "under-stock"})
    Misure::Riga(nome, "scan-in-runs");
  std::printf("The same held to one core each (every run on the calling thread):\n");
  Misure::Riga("scan-in-runs-1-thread", "scan-in-runs-1-thread");
  Misure::Riga("read-in-runs-1-thread", "scan-in-runs-1-thread");
  for (const char* nome : {"inventory-1-thread", "search-1-thread", "under-stock-1-thread"})
    Misure::Riga(nome, "scan-in-runs-1-thread");
  std::printf(
      "and against the other one-thread scan, record by record (the same reads and decoding):\n");
  Misure::Riga("old-scan", "scan-in-runs-1-thread");
  for (const char* nome : {"inventory-1-thread", "search-1-thread", "under-stock-1-thread"})
    Misure::Riga(nome, "old-scan");
  std::printf("What the threads bring (each against itself on one thread):\n");
  for (const char* nome : {"scan-in-runs", "inventory", "search", "under-stock"})
    Misure::Riga(nome, Nome(nome, true).c_str());
  std::printf("Against a bare read of the file on one thread (no decoding):\n");
  for (const char* nome : {"inventory", "search", "under-stock"})
    Misure::Riga(nome, "read-in-runs-1-thread");
  std::printf(
      "The earlier yardstick, kept to show the change: a scan record by record on ONE thread,\n"
      "against which the fills on %d threads look faster than they are:\n",
      QThread::idealThreadCount());
  Misure::Riga("old-scan-new-record", "old-scan");
  for (const char* nome : {"inventory", "search", "under-stock"}) Misure::Riga(nome, "old-scan");
  if (gRaffreddamento) {
    std::printf("Cold cache (%s; %.0f %% of the file's pages still cached after the first drop):\n",
                gRaffreddamento, gInCacheDopo * 100);
    Misure::Riga("read-in-runs-cold", "read-in-runs");
    Misure::Riga("scan-in-runs-cold", "scan-in-runs");
    Misure::Riga("inventory-cold", "inventory");
    Misure::Riga("inventory-cold", "scan-in-runs-cold");
  } else {
    std::printf(
        "The file could not be dropped from the page cache: every figure here is warm-cache.\n");
  }
  std::printf(
      "The schedule's list of payments made and its search with no criterion, over as many "
      "records,\n"
      "against the same scan of the year's file on the same threads:\n");
  for (const char* nome : {"schedule-paid-list", "schedule-search"})
    Misure::Riga(nome, "schedule-scan-in-runs");
  Misure::Riga("schedule-old-scan", "schedule-scan-in-runs");
  std::printf("Median time per record (compare sizes for the growth):\n");
  for (const auto& [nome, tempi] : Misure::Tempi())
    std::printf("  %-22s %7.3f us\n", nome.c_str(), Misure::Mediana(tempi) * 1000.0 / kProdotti);
  for (const auto& [nome, byte] : Memoria())
    std::printf("  heap held per product, %s list: %.0f B\n", nome.c_str(), byte);
  QFile carico(QStringLiteral("/proc/loadavg"));
  if (carico.open(QIODevice::ReadOnly))
    std::printf("Threads for the runs: up to %d; load average (1, 5, 15 min) at the end: %s",
                QThread::idealThreadCount(), carico.readLine().constData());
  DistruggiFinestre();
  Ambiente::ImpostaCartellaProgramma(QString());
  return 0;
}
