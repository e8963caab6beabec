// Memory: the resident set of the program (offscreen) with 100,000 generated
// products (--records=N for another size) against the same with an empty
// product file: after the windows are created, with the inventory list
// open, after it is closed (the window kept, as the program keeps its
// windows) and after it is deleted, the same for the export grid, and the
// peak (VmHWM, or a sample above it). Each file is measured in a process of
// its own (this program started again), so the peaks do not mix. Per
// product: the difference between the two, divided by the products.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Finestre.h"
#include "bench/Misure.h"
#include "common/core/Ambiente.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Programma.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "tools/generatori/Generatori.h"
#include "warehouse/ExpMagazzino.h"

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
long Stato(const char* voce) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray chiave = QByteArray(voce) + ':';
  for (QByteArray riga = f.readLine(); !riga.isEmpty(); riga = f.readLine())
    if (riga.startsWith(chiave))
      return riga.mid(chiave.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}

void Disegna() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The child: the folder's product file opened as a user would; prints
// "rss-after-windows inventory-open inventory-closed inventory-deleted grid-open grid-closed
// grid-deleted peak" in KiB, the peak the larger of VmHWM and every sample.
int Figlio(int argc, char** argv) {
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  Ambiente::ImpostaCartellaProgramma(qEnvironmentVariable("QUORVEL_BENCH_FOLDER"));
  CreaFinestre();
  Disegna();
  const long finestre = Stato("VmRSS");
  // A window shown, closed (hidden, as the program keeps it) and deleted:
  // the resident set after each.
  struct TPassi {
    long aperta, chiusa, tolta;
  };
  auto passi = [](auto w) {
    TPassi r{};
    w->Show();
    Disegna();
    r.aperta = Stato("VmRSS");
    w->Close();
    Disegna();
    r.chiusa = Stato("VmRSS");
    w.reset();
    Disegna();
    r.tolta = Stato("VmRSS");
    return r;
  };
  const TPassi elenco = passi(std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo));
  const TPassi griglia = passi(std::make_unique<TfrmExpMagazzino>());
  // The kernel does not bring its high-water mark up to date at every change
  // of the resident set, so it can come out below a sample taken earlier.
  const long picco = std::max({Stato("VmHWM"), finestre, elenco.aperta, elenco.chiusa, elenco.tolta,
                               griglia.aperta, griglia.chiusa, griglia.tolta});
  std::printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", finestre, elenco.aperta, elenco.chiusa,
              elenco.tolta, griglia.aperta, griglia.chiusa, griglia.tolta, picco);
  std::fflush(stdout);
  std::_Exit(0);  // teardown is not what is measured
}

// The eight figures of a child run over `prodotti` products, in KiB; empty on a failure.
QList<long> Misura(const QString& eseguibile, const QString& cartella, int prodotti) {
  Ambiente::ImpostaCartellaProgramma(cartella);
  QFile::remove(NomeArchivioProdotti());
  if (prodotti > 0) Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), prodotti);
  Ambiente::ImpostaCartellaProgramma(QString());
  QFile vuoto(cartella + QStringLiteral("/Magazzino.pro"));
  if (prodotti == 0 && !vuoto.open(QIODevice::WriteOnly)) return {};
  vuoto.close();
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QUORVEL_BENCH_FOLDER"), cartella);
  p.setProcessEnvironment(env);
  p.start(eseguibile, {QStringLiteral("--child")});
  if (!p.waitForFinished(300000)) return {};
  QList<long> v;
  for (const QByteArray& n : p.readAllStandardOutput().trimmed().split(' ')) v << n.toLong();
  return v.size() == 8 ? v : QList<long>{};
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--child") == 0) return Figlio(argc, argv);
  const int prodotti = Misure::Record(argc, argv, 100000);
  QCoreApplication app(argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  const QString qui = QCoreApplication::applicationFilePath();
  const QList<long> vuoto = Misura(qui, cartella.path(), 0);
  const QList<long> pieno = Misura(qui, cartella.path(), prodotti);
  if (vuoto.isEmpty() || pieno.isEmpty()) {
    std::fprintf(stderr, "A child run failed\n");
    return 1;
  }
  const char* nomi[] = {
      "windows created",  "inventory open",     "inventory closed",    "inventory deleted",
      "export grid open", "export grid closed", "export grid deleted", "peak"};
  std::printf(
      "Resident set (offscreen), empty product file and %d products, MiB, and the difference per "
      "product:\n",
      prodotti);
  for (int i = 0; i < 8; ++i)
    std::printf("  %-20s %8.1f MiB %8.1f MiB   %6.0f B per product\n", nomi[i], vuoto[i] / 1024.0,
                pieno[i] / 1024.0, double(pieno[i] - vuoto[i]) * 1024.0 / prodotti);
  std::printf(
      "Kept after closing (the window kept, as the program keeps it), above the same with an empty "
      "product file: inventory %.1f MiB, export grid %.1f MiB\n",
      (pieno[2] - vuoto[2]) / 1024.0, (pieno[5] - vuoto[5]) / 1024.0);
  return 0;
}
