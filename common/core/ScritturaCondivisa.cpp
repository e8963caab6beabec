#include "common/core/ScritturaCondivisa.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/seams/Prove.h"

namespace {
constexpr int kLockScaduto = 10000;
// How long a writer waits for a busy lock, and the test seam's wait (0: unset).
constexpr int kAttesaLock = 15000;
std::atomic<int> gAttesaProva{0};
// The polling interval: a few milliseconds, about the time of one write, and
// a little jitter so that waiters do not poll in step.
constexpr int kIntervalloMinimoUs = 3000;
constexpr int kIntervalloMassimoUs = 6000;

int Intervallo() {
  return int(QRandomGenerator::global()->bounded(kIntervalloMinimoUs, kIntervalloMassimoUs + 1));
}

TInizioAttesa gInizioAttesa;

// When this process last released a lock (steady clock, microseconds).
std::atomic<qint64> gUltimoRilascio{-1};

qint64 AdessoUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The lock file could not be created, and the lock names no reason: try
// writing a file of the same size in the same folder and see what the
// system says.
Causa SondaCartella(const QString& lock) {
#if defined(Q_OS_UNIX)
  const QByteArray prova = QFile::encodeName(
      lock + QStringLiteral(".prova%1").arg(QRandomGenerator::global()->generate()));
  errno = 0;
  const int fd = ::open(prova.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return CausaErrno(errno);
  char dati[512];
  std::memset(dati, 'x', sizeof dati);
  const ssize_t scritti = ::write(fd, dati, sizeof dati);
  const int codice = errno;
  ::close(fd);
  ::unlink(prova.constData());
  return scritti == ssize_t(sizeof dati) ? Causa::Altro : CausaErrno(codice);
#else
  Q_UNUSED(lock);
  return Causa::Altro;
#endif
}
}  // namespace

TBloccoScrittura::TBloccoScrittura(const QString& file)
    : file_(file), lock_(file + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(kLockScaduto);
}

TBloccoScrittura::~TBloccoScrittura() {
  if (lock_.isLocked()) {
    lock_.unlock();
    gUltimoRilascio = AdessoUs();
  }
}

void TBloccoScrittura::Prendi() {
#if defined(Q_OS_UNIX)
  // A lock that is there is read to learn who holds it: a pipe or a device in
  // its place would keep that read waiting for ever.
  struct stat info {};
  if (::stat(QFile::encodeName(lock_.fileName()).constData(), &info) == 0 &&
      !S_ISREG(info.st_mode)) {
    const QString nome = QFileInfo(lock_.fileName()).fileName();
    throw Guasto(file_, Causa::Altro,
                 QStringLiteral("il file di blocco %1 non è un file di dati").arg(nome),
                 QStringLiteral("Impossibile creare il blocco di %1: %2 non è un file di dati")
                     .arg(file_, nome));
  }
#endif
  // Just released here: others may be waiting for it, let them poll first.
  const qint64 rilascio = gUltimoRilascio;
  if (rilascio >= 0) {
    const qint64 trascorso = AdessoUs() - rilascio;
    if (trascorso >= 0 && trascorso < kIntervalloMassimoUs)
      QThread::usleep(kIntervalloMassimoUs - trascorso);
  }
  const int prova = gAttesaProva.load(std::memory_order_relaxed);
  const QDeadlineTimer scadenza(prova > 0 ? prova : kAttesaLock);
  // Made at the first poll that finds the lock busy, gone on every return.
  std::unique_ptr<IAttesaBlocco> attesa;
  for (;;) {
    // tryLock(0) takes over a stale lock by itself; never a longer timeout:
    // its own waits grow longer and longer.
    if (lock_.tryLock(0)) return;
    switch (lock_.error()) {
      case QLockFile::LockFailedError: break;
      case QLockFile::PermissionError:
        throw Guasto(
            file_, Causa::SolaLettura,
            QStringLiteral("cartella in sola lettura (non si può creare il file di blocco)"),
            QStringLiteral("Impossibile creare il blocco di %1: %2")
                .arg(file_, TestoCausa(Causa::SolaLettura)));
      default: {
        const Causa c = SondaCartella(lock_.fileName());
        throw Guasto(
            file_, c,
            c == Causa::Altro
                ? QStringLiteral("impossibile creare il file di blocco nella cartella")
                : TestoCausa(c),
            QStringLiteral("Impossibile creare il blocco di %1: %2").arg(file_, TestoCausa(c)));
      }
    }
    if (scadenza.hasExpired())
      throw Guasto(file_, Causa::Occupato,
                   QStringLiteral("archivio occupato da un'altra postazione"),
                   QStringLiteral("Archivio %1: %2").arg(file_, TestoCausa(Causa::Occupato)));
    if (!attesa && gInizioAttesa) attesa = gInizioAttesa();
    if (attesa) attesa->Ancora();
    QThread::usleep(ulong(std::min<qint64>(Intervallo(), scadenza.remainingTime() * 1000 + 1)));
  }
}

void Prove::ImpostaAttesaBlocco(int millisecondi) {
  gAttesaProva.store(millisecondi, std::memory_order_relaxed);
}

void ImpostaInizioAttesa(TInizioAttesa inizio) { gInizioAttesa = std::move(inizio); }

#if defined(Q_OS_UNIX)
namespace {
// The errno for what stands at a path that is not a plain file.
int CodiceNonRegolare(mode_t modo) { return S_ISDIR(modo) ? EISDIR : EINVAL; }

}  // namespace

int ApriSenzaAttesa(const QByteArray& nome, int modo) {
  int fd;
  do {
    fd = ::open(nome.constData(), modo | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  const int stato = ::fcntl(fd, F_GETFL);
  if (stato != -1) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
  return fd;
}

int SuDisco(int fd) {
#if defined(Q_OS_MACOS)
  return ::fsync(fd);
#else
  return ::fdatasync(fd);
#endif
}

int ApriFileRegolare(const QByteArray& nome, int modo) {
  struct stat prima {};
  if (::stat(nome.constData(), &prima) == 0 && !S_ISREG(prima.st_mode)) {
    errno = CodiceNonRegolare(prima.st_mode);
    return -1;
  }
  const int fd = ApriSenzaAttesa(nome, modo);
  if (fd < 0) {
    // A pipe with no reader, put there since the look, refuses a write open.
    const int codice = errno;
    struct stat dopo {};
    errno = codice == ENXIO && ::stat(nome.constData(), &dopo) == 0 && !S_ISREG(dopo.st_mode)
                ? CodiceNonRegolare(dopo.st_mode)
                : codice;
    return -1;
  }
  struct stat aperto {};
  const bool visto = ::fstat(fd, &aperto) == 0;
  if (!visto || !S_ISREG(aperto.st_mode)) {
    const int codice = visto ? CodiceNonRegolare(aperto.st_mode) : errno;
    ::close(fd);
    errno = codice;
    return -1;
  }
  return fd;
}
#endif

int ProvaScrittura(const QString& percorso) {
#if defined(Q_OS_UNIX)
  const int fd = ApriFileRegolare(QFile::encodeName(percorso), O_WRONLY | O_APPEND);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
#else
  QFile prova(percorso);
  if (prova.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) return 0;
#endif
  return errno == ENOENT ? 0 : errno;
}

std::optional<QByteArray> LeggiFileRegolare(const QString& percorso, qint64 massimo) {
  QByteArray dati;
#if defined(Q_OS_UNIX)
  const int fd = ApriFileRegolare(QFile::encodeName(percorso), O_RDONLY);
  if (fd < 0) return std::nullopt;
  qint64 letti = 0;
  dati.resize(qsizetype(std::min<qint64>(massimo, 1 << 16)));
  for (;;) {
    if (letti == dati.size()) {
      if (letti >= massimo) break;
      dati.resize(qsizetype(std::min<qint64>(massimo, 2 * letti)));
    }
    const ssize_t n = ::read(fd, dati.data() + letti, size_t(dati.size() - letti));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int codice = errno;
      ::close(fd);
      errno = codice;
      return std::nullopt;
    }
    if (n == 0) break;
    letti += n;
  }
  ::close(fd);
  dati.resize(qsizetype(letti));
#else
  const QFileInfo info(percorso);
  if (info.exists() && !info.isFile()) {
    errno = info.isDir() ? EISDIR : EINVAL;
    return std::nullopt;
  }
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly)) {
    errno = info.exists() ? EACCES : ENOENT;
    return std::nullopt;
  }
  dati = f.read(massimo);
  if (f.error() != QFileDevice::NoError) {
    errno = EIO;
    return std::nullopt;
  }
#endif
  return dati;
}

void RimuoviAvanzi(const QString& percorso, int nuovo, const TRiconosciAvanzo& nostro) {
#if defined(Q_OS_UNIX)
  struct stat proprio {};
  if (!nostro || ::fstat(nuovo, &proprio) != 0) return;
  // Where a write aside puts its file: beside the file a link leads to.
  QFileInfo file(percorso);
  for (int salti = 0; salti < 64 && file.isSymLink(); ++salti) file.setFile(file.symLinkTarget());
  const QString nome = file.fileName();
  const QDir cartella = file.absoluteDir();
  for (const QString& voce :
       cartella.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (voce.size() != nome.size() + 7 || !voce.startsWith(nome) || voce[nome.size()] != u'.')
      continue;
    bool casuale = true;
    for (qsizetype i = nome.size() + 1; casuale && i < voce.size(); ++i)
      casuale = voce[i] < u'\x80' && voce[i].isLetterOrNumber();
    if (!casuale) continue;
    const QByteArray avanzo = QFile::encodeName(cartella.filePath(voce));
    // A plain file itself, never what a link leads to.
    struct stat info {};
    if (::lstat(avanzo.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (proprio.st_mtime - info.st_mtime < kAvanzoAbbandonato) continue;
    int fd;
    do {
      fd = ::open(avanzo.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) continue;
    const auto leggi = [fd](off_t da) {
      QByteArray parte(qsizetype(kInizioAvanzo), '\0');
      ssize_t letti;
      do {
        letti = ::pread(fd, parte.data(), size_t(parte.size()), da);
      } while (letti < 0 && errno == EINTR);
      if (letti < 0) return std::optional<QByteArray>();
      parte.resize(qsizetype(letti));
      return std::optional<QByteArray>(std::move(parte));
    };
    const std::optional<QByteArray> inizio = leggi(0);
    const std::optional<QByteArray> fine =
        leggi(std::max<off_t>(0, info.st_size - off_t(kInizioAvanzo)));
    ::close(fd);
    if (!inizio || !fine) continue;
    if (!inizio->isEmpty() && !nostro(*inizio, *fine)) continue;
    ::unlink(avanzo.constData());
  }
#else
  Q_UNUSED(percorso);
  Q_UNUSED(nuovo);
  Q_UNUSED(nostro);
#endif
}

void ScriviFileAtomico(const QString& percorso, const QByteArray& dati,
                       const TRiconosciAvanzo& nostro) {
  QSaveFile file(percorso);
  // Each step keeps the system's reason of its failure.
  int codice = 0;
  const auto passo = [&codice](auto&& azione) {
    errno = 0;
    const bool ok = azione();
    if (!ok) codice = errno;
    return ok;
  };
  // What stands at the path must take a write, as a file written in place
  // would: a folder there, a file that may not be written or what is not a
  // plain file fails with the system's reason for it rather than the saver's
  // words (and a pipe is never waited on).
  const auto accessibile = [&percorso] {
    errno = ProvaScrittura(percorso);
    return errno == 0;
  };
  // Flushed to the disk and checked before the commit: the commit goes on
  // when the last write or its flush to the disk failed, and would put a
  // cut-off file in place.
  const bool ok = passo(accessibile) && passo([&] { return file.open(QIODevice::WriteOnly); }) &&
                  passo([&] {
                    if (nostro) RimuoviAvanzi(percorso, file.handle(), nostro);
                    return true;
                  }) &&
                  passo([&] { return file.write(dati) == dati.size(); }) &&
                  passo([&] { return file.flush(); }) &&
                  passo([&] { return file.error() == QFileDevice::NoError; }) &&
#if defined(Q_OS_UNIX)
                  passo([&] { return SuDisco(int(file.handle())) == 0; }) &&
#endif
                  passo([&] { return file.commit(); });
  if (ok) return;
  const QString paroleQt = file.errorString();
  file.cancelWriting();
  const Causa causa = codice > 0 ? CausaErrno(codice) : Causa::Altro;
  throw Guasto(percorso, causa, codice > 0 ? MotivoErrno(codice) : MotivoSistema(paroleQt),
               QStringLiteral("Impossibile scrivere %1: %2 (%3)")
                   .arg(percorso, TestoCausa(causa), paroleQt));
}
