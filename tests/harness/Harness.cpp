/*
 * Test doubles here record each call and answer from scripted queues. QuorvelTest::SetUp plugs
 * them into the program's seams, together with a temporary program folder and a clock that reads
 * the fixture's adesso_. TearDown unplugs them in the reverse order. The free helpers drive
 * widgets as a user would and wait for modal windows by polling. They also run this same test
 * binary as a child process chosen by --figlio=, and age or list files on disk.
 */
#include "tests/harness/Harness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include "common/ui/ListaElenco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/Finestre.h"
#include "common/core/Ambiente.h"
#include "common/core/Formati.h"
#include "common/ui/Applicazione.h"
#include "common/ui/OpenURL.h"
#include "tests/harness/Disco.h"

Risposta MessaggiRegistrati::Mostra(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) {
  // Scripted answers are consumed first in, first out: with risposte {No}, the first Yes/No box
  // returns No and the second falls back to Si.
  Risposta r = pulsanti == Pulsanti::SiNo ? Risposta::Si : Risposta::Ok;
  if (!risposte.empty()) {
    r = risposte.front();
    risposte.pop_front();
  }
  mostrati.push_back({testo, tipo, pulsanti, r});
  // The record is appended before the hook runs, so alMostrare can read the chosen answer in
  // mostrati.back().
  if (alMostrare) alMostrare(mostrati.back());
  return r;
}

void MessaggiRegistrati::ComeFinestre(std::function<void()> durante) {
  // The new hook replaces any earlier alMostrare. The empty box becomes the active window, and
  // processEvents delivers the activation change before durante runs.
  alMostrare = [durante](const MessaggioMostrato&) {
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
    if (durante) durante();
    // The box is hidden, and its deactivation delivered, before Mostra returns its answer to the
    // program.
    box.hide();
    QApplication::processEvents();
  };
}

QStringList MessaggiRegistrati::Testi() const {
  QStringList t;
  for (const auto& m : mostrati) t << m.testo;
  return t;
}

std::optional<QString> SceltaFileRegistrata::Scegli(QWidget*, const QString& titolo,
                                                    const QString& filtro) {
  titoli << titolo;
  filtri << filtro;
  // The title and filter are recorded before the throw, so a failing call still shows in titoli
  // and filtri.
  if (fallisci) throw std::runtime_error("open-file dialog failed");
  // An exhausted script and a scripted nullopt both act as a cancel; only the scripted nullopt is
  // consumed.
  if (risposte.empty()) return std::nullopt;
  const bool scelto = risposte.front().has_value();
  const QString percorso = risposte.front().value_or(QString());
  risposte.pop_front();
  if (!scelto) return std::nullopt;
  return percorso;
}

bool StampaRegistrata::DialogoStampa(QWidget*, QPrinter& stampante) {
  ++dialoghi;
  // A cancel still counts in dialoghi but produces no file.
  if (!conferma) return false;
  // Numbering follows the files already produced: the first confirmed dialog gives stampa-1.pdf.
  // cartella is joined with no separator added.
  const QString f = cartella + QStringLiteral("stampa-%1.pdf").arg(fileProdotti.size() + 1);
  stampante.setOutputFormat(QPrinter::PdfFormat);
  stampante.setOutputFileName(f);
  fileProdotti << f;
  return true;
}

void RiproduttoreRegistrato::ImpostaFile(const QString& percorso) {
  file = percorso;
  // media reflects whether the file existed when ImpostaFile was called, not later.
  media = QFile::exists(percorso);
}

void RiproduttoreRegistrato::Riproduci() {
  // Without media, playing changes neither the counter nor the state.
  if (!media) return;
  ++riproduzioni;
  inRiproduzione = true;
}

// Stops are counted even when nothing was playing.
void RiproduttoreRegistrato::Ferma() {
  ++fermate;
  inRiproduzione = false;
}

void QuorvelTest::SetUp() {
  // On failure ASSERT_TRUE returns from SetUp at once, leaving every seam unset.
  ASSERT_TRUE(cartella.isValid());
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  adesso_ = QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0));
  // The clock captures this and reads adesso_ on each call, so ImpostaAdesso changes what the
  // program sees from then on.
  Ambiente::ImpostaOrologio([this] { return adesso_; });
  ImpostaMessaggi(&messaggi);
  TMisc::ImpostaAvvio([this](const QString& t, const QUrl& u) { aperture.push_back({t, u}); });
  ImpostaSceltaFile(&sceltaFile);
  // The folder is set before the double is installed, so every PDF lands in the test's temporary
  // folder.
  stampa.cartella = Ambiente::CartellaProgramma();
  ImpostaStampa(&stampa);
  ImpostaRiproduttore(&riproduttore);
  ImpostaFormati();
  Application::ImpostaTerminazione([this] { ++terminazioni; });
}

void QuorvelTest::TearDown() {
  // What a test made the disk do (and may not have reached the end to lift).
  Disco::Ripara();
  // The seams are cleared in the reverse order of SetUp, and the program folder last.
  Application::ImpostaTerminazione(nullptr);
  ImpostaRiproduttore(nullptr);
  ImpostaStampa(nullptr);
  ImpostaSceltaFile(nullptr);
  TMisc::ImpostaAvvio(nullptr);
  ImpostaMessaggi(nullptr);
  Ambiente::ImpostaOrologio(nullptr);
  Ambiente::ImpostaCartellaProgramma(QString());
}

QString QuorvelTest::Percorso(const QString& nome) const {
  return Ambiente::PercorsoProgramma(nome);
}

void FinestreTest::SetUp() {
  QuorvelTest::SetUp();
  // Windows are created after the doubles are in place and destroyed before they are removed, so
  // they never run without them.
  CreaFinestre();
}

void FinestreTest::TearDown() {
  DistruggiFinestre();
  QuorvelTest::TearDown();
}

void QuandoSiApre(const char* classe, std::function<void(QWidget*)> azione) {
  auto* timer = new QTimer(qApp);
  // The counter lives in a shared int because the lambda's by-value captures cannot be changed
  // inside it.
  auto tentativi = std::make_shared<int>(0);
  const QByteArray nome(classe);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, tentativi, nome, azione] {
    QWidget* trovata = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = qobject_cast<TForm*>(w);
      // The class name must match exactly, so a subclass does not match. If several windows match,
      // the last one listed wins.
      if (f && f->isVisible() && f->InEsecuzioneModale() && nome == f->metaObject()->className())
        trovata = f;
    }
    if (trovata) {
      // The timer is stopped before azione runs, so it cannot fire again even if azione starts its
      // own modal loop.
      timer->stop();
      timer->deleteLater();
      azione(trovata);
      return;
    }
    // It gives up after 1000 empty ticks of 5 ms, about five seconds.
    if (++*tentativi > 1000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal window " << nome.constData() << " opened";
    }
  });
  timer->start();
}

namespace {
std::map<std::string, std::function<int()>>& Figli() {
  // A function-local static is built on first use, so static RegistraFiglio objects in any
  // translation unit can register safely.
  static std::map<std::string, std::function<int()>> f;
  return f;
}
}  // namespace

RegistraFiglio::RegistraFiglio(const char* nome, std::function<int()> corpo) {
  // Registering a name again replaces the earlier body.
  Figli()[nome] = std::move(corpo);
}

std::optional<int> EseguiFiglio(int argc, char** argv) {
  const std::string prefisso = "--figlio=";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Only the first --figlio= argument counts. An unknown name exits with 2, and no such argument
    // returns nullopt.
    if (a.rfind(prefisso, 0) != 0) continue;
    auto it = Figli().find(a.substr(prefisso.size()));
    if (it == Figli().end()) return 2;
    return it->second();
  }
  return std::nullopt;
}

int AttendiFiglio(const char* nome, const QStringList& argomenti) {
  const QString figlio = QStringLiteral("--figlio=") + QString::fromLatin1(nome);
#if defined(Q_OS_UNIX)
  // fork and exec, not QProcess: QProcess starts the child sharing this
  // process's memory until the exec, which ThreadSanitizer takes for a fork
  // of a process with threads, and it then ends the test at the next thread
  // Qt starts here.
  std::vector<std::string> parole{
      QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
      QFile::encodeName(figlio).toStdString()};
  for (const QString& a : argomenti) parole.push_back(QFile::encodeName(a).toStdString());
  std::vector<char*> argv;
  // These pointers point into the strings in parole, which stay unchanged until execv.
  for (std::string& p : parole) argv.push_back(p.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return -1;
  }
  // execv returns only on failure; _exit(127) then leaves the child without running the parent's
  // destructors or atexit handlers.
  if (pid == 0) {
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int stato = 0;
  // The wait is retried when a signal interrupts it.
  while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal gives -1; a failed exec shows up as exit code 127.
  if (!WIFEXITED(stato)) {
    ADD_FAILURE() << "the child " << nome << " did not end by itself";
    return -1;
  }
  return WEXITSTATUS(stato);
#else
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QCoreApplication::applicationFilePath(), QStringList{figlio} + argomenti);
  // Elsewhere the child gets 60 seconds to finish.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "the child " << nome << " did not end by itself";
    return -1;
  }
  return p.exitCode();
#endif
}

QStringList ArgomentiFiglio() {
  const QStringList argomenti = QCoreApplication::arguments();
  for (qsizetype i = 1; i < argomenti.size(); ++i)
    if (argomenti[i].startsWith(QLatin1String("--figlio="))) return argomenti.mid(i + 1);
  return {};
}

void Invecchia(const QString& percorso, int secondi) {
  struct stat info {};
  const QByteArray nome = QFile::encodeName(percorso);
  ASSERT_EQ(lstat(nome.constData(), &info), 0) << percorso.toStdString();
  // Both times move back by whole seconds, and the nanoseconds are dropped: an mtime of 1000 with
  // secondi 60 becomes 940.
  const timespec tempi[2] = {{info.st_atime - secondi, 0}, {info.st_mtime - secondi, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, nome.constData(), tempi, AT_SYMLINK_NOFOLLOW), 0);
}

void LasciaAvanzi(const QString& percorso, const std::vector<TAvanzo>& avanzi) {
  const QDir cartella = QFileInfo(percorso).dir();
  for (const TAvanzo& a : avanzi) {
    ScriviFile(cartella.filePath(a.nome), a.contenuto);
    Invecchia(cartella.filePath(a.nome), a.eta);
  }
}

QStringList AvanziAttesi(const QString& percorso, const std::vector<TAvanzo>& avanzi) {
  // The file's own name is always expected; leftovers are expected only when resta is set. The
  // list is sorted to compare with FileAccanto.
  QStringList attesi{QFileInfo(percorso).fileName()};
  for (const TAvanzo& a : avanzi)
    if (a.resta) attesi << a.nome;
  attesi.sort();
  return attesi;
}

QStringList FileAccanto(const QString& percorso) {
  QStringList voci =
      QFileInfo(percorso).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  voci.sort();
  return voci;
}

void SalvaPng(QWidget* w, const QString& nome) {
  const QString dir = qEnvironmentVariable("QUORVEL_PNG_DIR");
  // Without QUORVEL_PNG_DIR nothing is saved.
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  w->grab().save(dir + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

void PrintTo(const QUrl& u, std::ostream* os) { *os << '<' << u.toEncoded().toStdString() << '>'; }

QByteArray LeggiFile(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("(missing)");
  return f.readAll();
}

void ScriviFile(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size())
    ADD_FAILURE() << "cannot write " << percorso.toStdString();
}

void Mano::Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

void Mano::Scrivi(QLineEdit* e, const QString& t) {
  Clic(e);
  e->selectAll();
  // With an empty text, Backspace deletes the selection; typing nothing would leave the old text
  // in place.
  if (t.isEmpty())
    QTest::keyClick(e, Qt::Key_Backspace);
  else
    QTest::keyClicks(e, t);
}

::testing::AssertionResult MostraInizio(QLineEdit* e) {
  const QString nome = e->objectName();
  const QString testo = e->text();
  if (e->fontMetrics().horizontalAdvance(testo) <= e->contentsRect().width())
    return ::testing::AssertionFailure()
           << nome.toStdString() << " fits its text \"" << testo.toStdString() << '"';
  // Drawing scrolls the edit to its cursor; where the cursor is drawn, less
  // the text before it, is where the first character is drawn.
  e->grab();
  const int cursore = e->cursorPosition();
  // Example: a cursor centre at x 40 with 100 pixels of text before it gives primo -60, a scroll
  // of 60 pixels.
  const int primo = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() -
                    e->fontMetrics().horizontalAdvance(testo.left(cursore));
  if (primo < 0)
    return ::testing::AssertionFailure()
           << nome.toStdString() << " shows \"" << testo.toStdString() << "\" scrolled by "
           << -primo << " pixels (cursor at " << cursore << ')';
  return ::testing::AssertionSuccess();
}

void AttivaFinestra(QWidget* w) {
  w->activateWindow();
  QApplication::setActiveWindow(w);
  // Processing events delivers the activation and focus events before the caller goes on.
  QApplication::processEvents();
}

void DoppioClic(TListaElenco* lista, int riga) {
  lista->scrollTo(lista->model()->index(riga, 0));
  // Events are processed after scrolling so that visualRect gives the row's laid-out position.
  QApplication::processEvents();
  const QPoint centro = lista->visualRect(lista->model()->index(riga, 0)).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
}
