// Start-up: from the process start to the first window painted, for Quorvel
// (its windows created in their order, the access gate shown) and for a
// separate minimal Qt Widgets program (bench_finestra_minima, linked with
// QtWidgets alone: a bare QWidget, and a window with a label and a line
// edit), each started afresh every run, all timed alike and in turn in the
// same run.
//
// Under X (QT_QPA_PLATFORM=xcb) an outside watcher times them: this program
// listens on the root window for the windows the child creates and maps,
// and the X server reports (DAMAGE extension) the first drawing into one of
// them: the first frame painted, not only mapped. Quorvel is the real
// program, run from a copy of its folder.
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb bench_avvio
// Under the offscreen platform (the default) no one outside can see a window:
// each child writes one byte once it has painted its first window (see
// PrimoFotogramma.h), and Quorvel is this program's own copy of its start-up.
//
// The earlier yardstick is kept to show the change: this same program as
// the "empty window" child (it loads every library Quorvel needs), and both
// children timed only to their first window exposed (offscreen) or mapped
// (X) by their own account.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if QUORVEL_BENCH_XCB
#include <xcb/damage.h>
#include <xcb/xcb.h>
#endif

#include "app/Finestre.h"
#include "bench/Misure.h"
#include "bench/PrimoFotogramma.h"
#include "common/core/Ambiente.h"
#include "common/ui/Programma.h"
#include "shell/Password.h"

extern char** environ;

namespace {

// --- the children ------------------------------------------------------------

// The earlier way: writes the byte and ends the child.
[[noreturn]] void Mostrata() {
  const char c = '!';
  if (::write(STDOUT_FILENO, &c, 1) != 1) std::_Exit(2);
  std::_Exit(0);  // teardown is not start-up
}

// The earlier way: the first expose of any window (offscreen), or the X
// server's first MapNotify (xcb), ends the child.
class TPrimaEsposizione : public QObject, public QAbstractNativeEventFilter {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && !xcb_) Mostrata();
    return QObject::eventFilter(o, e);
  }
  bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
    constexpr unsigned char kMapNotify = 19;  // XCB_MAP_NOTIFY
    if (tipo == "xcb_generic_event_t" &&
        (*static_cast<unsigned char*>(messaggio) & 0x7f) == kMapNotify)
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

// "empty" and "quorvel": the earlier children, to the first window exposed
// or mapped; "empty-painted" and "quorvel-painted": the same to the first
// window painted.
int Figlio(const std::string& cosa, int argc, char** argv) {
  const bool dipinta = cosa.ends_with("-painted");
  TPrimaEsposizione filtro;
  if (cosa.starts_with("empty")) {
    QApplication app(argc, argv);
    if (dipinta)
      PrimoFotogramma::Installa(app);
    else
      filtro.Installa(app);
    QWidget w;
    w.show();
    return app.exec();
  }
  TProgramma programma(argc, argv);
  if (dipinta)
    PrimoFotogramma::Installa(programma);
  else
    filtro.Installa(programma);
  programma.setApplicationName(QStringLiteral("Quorvel"));
  Ambiente::ImpostaCartellaProgramma(qEnvironmentVariable("QUORVEL_BENCH_FOLDER"));
  CreaFinestre();
  frmPassword->Show();
  return programma.exec();
}

// --- the watcher ---------------------------------------------------------------

// Milliseconds from the start to each thing seen; negative when not seen.
struct TVisto {
  double byte = -1;     // the child's own report
  double mappata = -1;  // X: the first of its windows mapped
  double dipinta = -1;  // X: the first drawing into one of its windows
};

#if QUORVEL_BENCH_XCB
// A client of the X server listening on the root window: the windows made
// and mapped on it, and a damage object on each window made, whose first
// report is the first frame painted.
class TOsservatoreX {
 public:
  bool Apri() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return false;
    const xcb_query_extension_reply_t* d = xcb_get_extension_data(c_, &xcb_damage_id);
    if (!d || !d->present) return false;
    primoDanno_ = d->first_event;
    xcb_damage_query_version_reply_t* v =
        xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr);
    if (!v) return false;
    std::free(v);
    radice_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, radice_, XCB_CW_EVENT_MASK, &maschera);
    xcb_flush(c_);
    return true;
  }
  ~TOsservatoreX() {
    if (c_) xcb_disconnect(c_);
  }
  int Descrittore() const { return xcb_get_file_descriptor(c_); }
  // Takes the events that have come; notes in v what they show (t: the time now).
  void Leggi(TVisto& v, double t) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
      const uint8_t tipo = e->response_type & 0x7f;
      if (tipo == XCB_CREATE_NOTIFY) {
        // Watched from its making, so no drawing before the map is missed.
        const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
        const xcb_damage_damage_t danno = xcb_generate_id(c_);
        xcb_damage_create(c_, danno, n->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        danni_.push_back(danno);
        xcb_flush(c_);
      } else if (tipo == XCB_MAP_NOTIFY) {
        if (v.mappata < 0) v.mappata = t;
      } else if (tipo == primoDanno_ + XCB_DAMAGE_NOTIFY) {
        if (v.dipinta < 0) v.dipinta = t;
      }
      std::free(e);
    }
  }
  // Before a run: what is left of the last one goes.
  void Azzera() {
    for (xcb_damage_damage_t d : danni_) xcb_damage_destroy(c_, d);
    danni_.clear();
    Sincronizza();
    TVisto scarto;
    Leggi(scarto, 0);
  }

 private:
  // A round trip: every event the server sent before it has come.
  void Sincronizza() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t radice_ = 0;
  uint8_t primoDanno_ = 0;
  std::vector<xcb_damage_damage_t> danni_;
};
#else
class TOsservatoreX {
 public:
  bool Apri() { return false; }
  int Descrittore() const { return -1; }
  void Leggi(TVisto&, double) {}
  void Azzera() {}
};
#endif

TOsservatoreX gX;
bool gConX = false;

// A child to start: the program, its arguments, its folder, and what ends the run.
struct TFiglio {
  QString programma;
  QStringList argomenti;
  QString cartella;  // working folder; empty: this one
  bool finePerByte;  // the child's byte ends the run; else the first frame the watcher sees
};

// Starts the child and waits for what ends its run (at most a minute);
// gives what was seen, the child ended.
TVisto Esegui(const TFiglio& f, bool& ok) {
  TVisto v;
  if (gConX) gX.Azzera();
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) {
    ok = false;
    return v;
  }
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
  const QByteArray cartella = QFile::encodeName(f.cartella);
  if (!f.cartella.isEmpty()) posix_spawn_file_actions_addchdir_np(&azioni, cartella.constData());
  std::vector<QByteArray> parole{QFile::encodeName(f.programma)};
  for (const QString& a : f.argomenti) parole.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& p : parole) argv.push_back(p.data());
  argv.push_back(nullptr);
  QElapsedTimer t;
  t.start();
  pid_t pid = 0;
  const int errore = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&azioni);
  ::close(tubo[1]);
  ok = errore == 0;
  while (ok) {
    const double ms = t.nsecsElapsed() / 1e6;
    if (gConX) gX.Leggi(v, ms);
    if (f.finePerByte ? v.byte >= 0 : v.dipinta >= 0) break;
    if (ms > 60000) {
      ok = false;
      break;
    }
    pollfd attese[2] = {{tubo[0], POLLIN, 0}, {gConX ? gX.Descrittore() : -1, POLLIN, 0}};
    if (::poll(attese, 2, 100) < 0 && errno != EINTR) ok = false;
    if (attese[0].revents & POLLIN) {
      char c;
      if (::read(tubo[0], &c, 1) == 1 && v.byte < 0) v.byte = t.nsecsElapsed() / 1e6;
    } else if (attese[0].revents & (POLLHUP | POLLERR)) {
      // The child ended without its byte; what the watcher saw may still end the run.
      if (gConX) gX.Leggi(v, t.nsecsElapsed() / 1e6);
      ok = f.finePerByte ? false : v.dipinta >= 0;
      break;
    }
  }
  if (pid > 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  ::close(tubo[0]);
  return v;
}

// The measures, in turn: name, child, and which of its times.
struct TMisura {
  const char* nome;
  TFiglio figlio;
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--child=", 8) == 0) return Figlio(argv[i] + 8, argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir cartella, copia;
  if (!cartella.isValid() || !copia.isValid()) return 1;
  qputenv("QUORVEL_BENCH_FOLDER", cartella.path().toLocal8Bit());
  // The children's Qt wants a runtime folder of its own and says so each start.
  QTemporaryDir esecuzione;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && esecuzione.isValid())
    qputenv("XDG_RUNTIME_DIR", esecuzione.path().toLocal8Bit());
  const QString qui = QCoreApplication::applicationFilePath();
  const QString cartellaBench = QCoreApplication::applicationDirPath();
  const QString minima = cartellaBench + QStringLiteral("/bench_finestra_minima");
  const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
  gConX = piattaforma.startsWith("xcb");
  if (gConX && !gX.Apri()) {
    std::fprintf(
        stderr,
        "Under X this needs a display with the DAMAGE extension (and a build with xcb-damage)\n");
    return 1;
  }
  if (!QFileInfo(minima).isExecutable()) {
    std::fprintf(stderr, "%s is missing\n", qPrintable(minima));
    return 1;
  }

  std::vector<TMisura> misure = {
      {"minimal-qwidget", {minima, {}, {}, !gConX}},
      {"minimal-label-edit", {minima, {QStringLiteral("--label-edit")}, {}, !gConX}},
      {"self-empty", {qui, {QStringLiteral("--child=empty-painted")}, {}, !gConX}},
      {"old-self-empty-shown", {qui, {QStringLiteral("--child=empty")}, {}, true}},
      {"old-quorvel-shown", {qui, {QStringLiteral("--child=quorvel")}, {}, true}},
  };
  if (gConX) {
    // The real program, from a copy of its folder (it keeps its files beside itself).
    const QDir bin(cartellaBench + QStringLiteral("/../bin"));
    for (const QString& nome : bin.entryList(QDir::Files))
      QFile::copy(bin.filePath(nome), copia.filePath(nome));
    const QString quorvel = copia.filePath(QStringLiteral("Quorvel"));
    if (!QFileInfo(quorvel).isExecutable()) {
      std::fprintf(stderr, "No Quorvel in %s\n", qPrintable(bin.path()));
      return 1;
    }
    misure.insert(misure.begin(), {"quorvel", {quorvel, {}, copia.path(), false}});
  } else {
    misure.insert(misure.begin(),
                  {"quorvel", {qui, {QStringLiteral("--child=quorvel-painted")}, {}, true}});
  }

  // Every child started once per iteration, in turn (the mapped time beside
  // the painted one under X).
  std::vector<Misure::Misura> avvii;
  for (const TMisura& m : misure)
    avvii.push_back({m.nome, [m] {
                       bool ok = false;
                       const TVisto v = Esegui(m.figlio, ok);
                       if (!ok) return -1.0;
                       if (gConX && v.mappata >= 0 && !m.figlio.finePerByte)
                         Misure::Tempi()[std::string(m.nome) + "-mapped"].push_back(v.mappata);
                       return m.figlio.finePerByte ? v.byte : v.dipinta;
                     }});
  Misure::InTurno("BM_Avvii", std::move(avvii), 20, "a child showed no window");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf(
      "\nStart-up to the first window painted (%s), min and median of each (ms), and the ratios "
      "of\n"
      "mins / of medians:\n",
      piattaforma.constData());
  if (gConX)
    std::printf(
        "Timed from outside: this program listens on the root window and the X server's DAMAGE\n"
        "extension reports the first drawing into the child's window. Note: a bare X server (no\n"
        "window manager) delivers map events late unless a client listens on the root window;\n"
        "this one does, for the whole run. Quorvel is the real program.\n");
  else
    std::printf(
        "Offscreen, each child reports its own first window painted and flushed; Quorvel is this\n"
        "benchmark program's copy of its start-up (the same libraries, and Google Benchmark).\n");
  Misure::Riga("minimal-qwidget", "minimal-qwidget");
  Misure::Riga("minimal-label-edit", "minimal-qwidget");
  Misure::Riga("quorvel", "minimal-qwidget");
  Misure::Riga("quorvel", "minimal-label-edit");
  std::printf(
      "This benchmark program showing a bare QWidget: what loading every library Quorvel needs "
      "costs:\n");
  Misure::Riga("self-empty", "minimal-qwidget");
  Misure::Riga("quorvel", "self-empty");
  if (gConX) {
    std::printf("The same children to their first window mapped, as the watcher saw it:\n");
    for (const char* nome :
         {"minimal-qwidget-mapped", "minimal-label-edit-mapped", "quorvel-mapped"})
      Misure::Riga(nome, "minimal-qwidget-mapped");
  }
  std::printf(
      "The earlier yardstick, kept to show the change: this program as the \"empty window\" and "
      "Quorvel's\n"
      "start-up, each timed by its own account to its first window %s, not painted:\n",
      gConX ? "mapped" : "exposed");
  Misure::Riga("old-self-empty-shown", "old-self-empty-shown");
  Misure::Riga("old-quorvel-shown", "old-self-empty-shown");
  QFile carico(QStringLiteral("/proc/loadavg"));
  if (carico.open(QIODevice::ReadOnly))
    std::printf("Load average (1, 5, 15 min) at the end: %s", carico.readLine().constData());
  return 0;
}
