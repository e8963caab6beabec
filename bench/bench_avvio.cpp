// Start-up: from the process start to the first window shown, for Quorvel
// (its windows created in their order, the access gate shown) and for an
// empty Qt window, timed alternately by the same method in the same run. Each
// run starts this program again as a child that writes one byte when its
// first window is shown; the time is taken from just before the start to
// that byte. Shown means exposed on the offscreen platform (the default), and
// mapped by the X server under xcb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb bench_avvio

#include <benchmark/benchmark.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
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

// Writes the byte and ends the child.
[[noreturn]] void Mostrata() {
  const char c = '!';
  if (::write(STDOUT_FILENO, &c, 1) != 1) std::_Exit(2);
  std::_Exit(0);  // teardown is not start-up
}

// The first expose of any window (offscreen), or the X server's first
// MapNotify (xcb), ends the child.
class TPrimaEsposizione : public QObject, public QAbstractNativeEventFilter {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && !xcb_) Mostrata();
    return QObject::eventFilter(o, e);
  }
  bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
    constexpr unsigned char kMapNotify = 19;  // XCB_MAP_NOTIFY
    if (tipo == "xcb_generic_event_t" && (*static_cast<unsigned char*>(messaggio) & 0x7f) == kMapNotify)
      Mostrata();
    return false;
  }
  void Installa(QCoreApplication& app) {
    xcb_ = QGuiApplication::platformName() == QLatin1String("xcb");
    app.installEventFilter(this);
    if (xcb_) app.installNativeEventFilter(this);
  }

 private:
  bool xcb_ = false;
};

int Figlio(const char* cosa, int argc, char** argv) {
  TPrimaEsposizione filtro;
  if (std::strcmp(cosa, "empty") == 0) {
    QApplication app(argc, argv);
    filtro.Installa(app);
    QWidget w;
    w.show();
    return app.exec();
  }
  TProgramma programma(argc, argv);
  filtro.Installa(programma);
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
  const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
  std::printf("\nStart-up to the first window %s (%s), min and median of each:\n",
              piattaforma.startsWith("xcb") ? "mapped by the X server" : "exposed",
              piattaforma.constData());
  Misure::Riga("empty", "empty");
  Misure::Riga("quorvel", "empty");
  return 0;
}
