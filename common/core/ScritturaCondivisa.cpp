#include "common/core/ScritturaCondivisa.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
constexpr int kLockScaduto = 10000;
std::atomic<int> gAttesaLock{15000};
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

Causa CausaErrno(int codice) {
  switch (codice) {
    case EACCES:
    case EPERM:
    case EROFS: return Causa::SolaLettura;
    case ENOSPC:
    case EFBIG:
#if defined(EDQUOT)
    case EDQUOT:
#endif
      return Causa::DiscoPieno;
    default: return Causa::Altro;
  }
}

QString TestoCausa(Causa causa) {
  switch (causa) {
    case Causa::Occupato: return QStringLiteral("occupato da un'altra postazione");
    case Causa::SolaLettura: return QStringLiteral("cartella o file in sola lettura");
    case Causa::DiscoPieno: return QStringLiteral("spazio esaurito sul disco");
    case Causa::Altro: break;
  }
  return QStringLiteral("errore di sistema");
}

QString MotivoErrno(int codice) {
  switch (codice) {
    case EACCES:
    case EPERM: return QStringLiteral("permessi insufficienti sulla cartella o sul file");
    case EROFS: return QStringLiteral("disco o cartella in sola lettura");
    case ENOSPC: return TestoCausa(Causa::DiscoPieno);
    case EFBIG: return QStringLiteral("spazio esaurito sul disco o file troppo grande");
#if defined(EDQUOT)
    case EDQUOT: return QStringLiteral("spazio concesso sul disco esaurito");
#endif
    case EIO: return QStringLiteral("errore di lettura o scrittura sul disco");
    case EISDIR: return QStringLiteral("al posto del file c'è una cartella");
    case ENOENT: return QStringLiteral("file o cartella inesistente");
    case ENOTDIR: return QStringLiteral("percorso non valido");
    case EINVAL: return QStringLiteral("non è un file di dati");
    case EMFILE:
    case ENFILE: return QStringLiteral("troppi file aperti");
    case ENAMETOOLONG: return QStringLiteral("percorso troppo lungo");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("file in uso");
#if defined(ESTALE)
    case ESTALE:
#endif
#if defined(ENOTCONN)
    case ENOTCONN:
#endif
#if defined(EHOSTDOWN)
    case EHOSTDOWN:
#endif
    case ETIMEDOUT: return QStringLiteral("collegamento con la cartella di rete interrotto");
    case ENXIO:
    case ENODEV: return QStringLiteral("disco non disponibile");
    default: break;
  }
  return MotivoSistema(qt_error_string(codice));
}

QString MotivoSistema(const QString& paroleQt) {
  return QStringLiteral("errore di sistema (%1)").arg(paroleQt);
}

EFileCondiviso::EFileCondiviso(const QString& messaggio, Causa causa, const QString& file,
                               const QString& motivo)
    : std::runtime_error(messaggio.toStdString()), causa_(causa), file_(file), motivo_(motivo) {}

QString EFileCondiviso::motivo() const { return motivo_.isEmpty() ? TestoCausa(causa_) : motivo_; }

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

std::optional<GuastoScrittura> TBloccoScrittura::Prendi() {
  // Just released here: others may be waiting for it, let them poll first.
  const qint64 rilascio = gUltimoRilascio;
  if (rilascio >= 0) {
    const qint64 trascorso = AdessoUs() - rilascio;
    if (trascorso >= 0 && trascorso < kIntervalloMassimoUs)
      QThread::usleep(kIntervalloMassimoUs - trascorso);
  }
  const QDeadlineTimer scadenza(gAttesaLock.load());
  // Made at the first poll that finds the lock busy, gone on every return.
  std::unique_ptr<IAttesaBlocco> attesa;
  for (;;) {
    // tryLock(0) takes over a stale lock by itself; never a longer timeout:
    // its own waits grow longer and longer.
    if (lock_.tryLock(0)) return std::nullopt;
    switch (lock_.error()) {
      case QLockFile::LockFailedError: break;
      case QLockFile::PermissionError:
        return GuastoScrittura{
            Causa::SolaLettura,
            QStringLiteral("Impossibile creare il blocco di %1: %2")
                .arg(file_, TestoCausa(Causa::SolaLettura)),
            QStringLiteral("cartella in sola lettura (non si può creare il file di blocco)")};
      default: {
        const Causa c = SondaCartella(lock_.fileName());
        return GuastoScrittura{
            c, QStringLiteral("Impossibile creare il blocco di %1: %2").arg(file_, TestoCausa(c)),
            c == Causa::Altro
                ? QStringLiteral("impossibile creare il file di blocco nella cartella")
                : TestoCausa(c)};
      }
    }
    if (scadenza.hasExpired())
      return GuastoScrittura{
          Causa::Occupato,
          QStringLiteral("Archivio %1: %2").arg(file_, TestoCausa(Causa::Occupato)),
          QStringLiteral("archivio occupato da un'altra postazione")};
    if (!attesa && gInizioAttesa) attesa = gInizioAttesa();
    if (attesa) attesa->Ancora();
    QThread::usleep(ulong(std::min<qint64>(Intervallo(), scadenza.remainingTime() * 1000 + 1)));
  }
}

void ImpostaAttesaBlocco(int millisecondi) { gAttesaLock = millisecondi; }

void ImpostaInizioAttesa(TInizioAttesa inizio) { gInizioAttesa = std::move(inizio); }

bool ScriviFileAtomico(const QString& percorso, const QByteArray& dati, GuastoScrittura* guasto) {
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
  // would: a folder there, or a file that may not be written, fails with the
  // system's reason for it rather than the saver's words.
  const auto accessibile = [&percorso] {
    QFile prova(percorso);
    if (prova.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) return true;
    return errno == ENOENT;
  };
  // Flushed and checked before the commit: a commit does not always notice
  // that the last write failed, and would put a cut-off file in place.
  const bool ok = passo(accessibile) && passo([&] { return file.open(QIODevice::WriteOnly); }) &&
                  passo([&] { return file.write(dati) == dati.size(); }) &&
                  passo([&] { return file.flush(); }) &&
                  passo([&] { return file.error() == QFileDevice::NoError; }) &&
                  passo([&] { return file.commit(); });
  if (!ok) {
    const QString motivo = file.errorString();
    file.cancelWriting();
    if (guasto) {
      guasto->causa = codice > 0 ? CausaErrno(codice) : Causa::Altro;
      guasto->messaggio = QStringLiteral("Impossibile scrivere %1: %2 (%3)")
                              .arg(percorso, TestoCausa(guasto->causa), motivo);
      guasto->motivo = codice > 0 ? MotivoErrno(codice) : MotivoSistema(motivo);
    }
  }
  return ok;
}
