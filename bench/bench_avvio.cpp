// Start-up: from the process start to the first window exposed, for Quorvel
// (its windows created in their order, the access gate shown) and for an
// empty Qt window, timed alternately by the same method in the same run. Each
// run starts this program again as a child that writes one byte when its
// first window is exposed; the time is taken from just before the start to
// that byte. The platform is the offscreen one unless QT_QPA_PLATFORM names
// another (an X server: xcb), where exposed means mapped.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "app/Finestre.h"
#include "bench/Misure.h"
#include "common/core/Ambiente.h"
#include "common/ui/Programma.h"
#include "shell/Password.h"

namespace {

// Writes the byte and ends the child at the first expose of any window.
class TPrimaEsposizione : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && !fatto_) {
      fatto_ = true;
      const char c = '!';
      if (::write(STDOUT_FILENO, &c, 1) != 1) std::_Exit(2);
      std::_Exit(0);  // teardown is not start-up
    }
    return QObject::eventFilter(o, e);
  }

 private:
  bool fatto_ = false;
};

int Figlio(const char* cosa, int argc, char** argv) {
  TPrimaEsposizione filtro;
  if (std::strcmp(cosa, "empty") == 0) {
    QApplication app(argc, argv);
    app.installEventFilter(&filtro);
    QWidget w;
    w.show();
    return app.exec();
  }
  TProgramma programma(argc, argv);
  programma.installEventFilter(&filtro);
  programma.setApplicationName(QStringLiteral("Quorvel"));
  Ambiente::ImpostaCartellaProgramma(qEnvironmentVariable("QUORVEL_BENCH_FOLDER"));
  CreaFinestre();
  frmPassword->Show();
  return programma.exec();
}

QString gEseguibile;

void Avvio(benchmark::State& state, const char* cosa) {
  for (auto _ : state) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(gEseguibile, {QStringLiteral("--child=%1").arg(QLatin1String(cosa))});
    if (!p.waitForReadyRead(60000)) {
      state.SkipWithError("the child showed no window");
      break;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000.0);
    Misure::Tempi()[cosa].push_back(ms);
    p.waitForFinished(60000);
  }
}

void BM_AvvioFinestraVuota(benchmark::State& s) { Avvio(s, "empty"); }
void BM_AvvioQuorvel(benchmark::State& s) { Avvio(s, "quorvel"); }

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--child=", 8) == 0) return Figlio(argv[i] + 8, argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella;
  if (!cartella.isValid()) return 1;
  qputenv("QUORVEL_BENCH_FOLDER", cartella.path().toLocal8Bit());
  gEseguibile = QCoreApplication::applicationFilePath();
  // Alternate the two, so that a loaded machine weighs on both alike.
  for (int i = 0; i < 10; ++i) {
    benchmark::RegisterBenchmark("BM_AvvioFinestraVuota", BM_AvvioFinestraVuota)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
    benchmark::RegisterBenchmark("BM_AvvioQuorvel", BM_AvvioQuorvel)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nStart-up to the first window exposed (%s), min and median of each:\n",
              qgetenv("QT_QPA_PLATFORM").constData());
  Misure::Riga("empty", "empty");
  Misure::Riga("quorvel", "empty");
  return 0;
}
