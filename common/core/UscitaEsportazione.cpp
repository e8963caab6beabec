#include "common/core/UscitaEsportazione.h"

#include "common/core/Guasto.h"

#include <QFileInfo>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What a file written in place holds at its start until it is whole: a page
// that says so, its style element never closed, so the rows after it are no
// cells (a comment would not do: spreadsheet programs show what follows an
// unclosed one). It takes the place of as many bytes of the header, which
// are written last.
constexpr char kEsportazioneIncompleta[] =
    "<html><body><p>Esportazione non completata: il file non contiene tutti i dati. Ripetere "
    "l'esportazione.</p><style>";

// Why the failure of an export written in place left no former file.
const QString kPrecedentePerso =
    QStringLiteral("il file precedente, riscritto sul posto, non si è potuto conservare");

}  // namespace

TUscitaEsportazione::TUscitaEsportazione(const QString& percorso, const TRiconosciAvanzo& nostro)
    : percorso_(percorso), salva_(percorso) {
  const QFileInfo esistente(percorso);
  if (esistente.isDir()) Errore(QStringLiteral("Impossibile creare"), EISDIR, QString());
  if (esistente.exists() && !esistente.isFile()) {
    ApriDiretto(Modo::Dispositivo);
    return;
  }
  if (esistente.exists()) {
    // The file must take a write, as when it was written in place: one that
    // may not be written is refused with its reason, never replaced.
    if (!PuoScrivere()) Errore(QStringLiteral("Impossibile creare"), errno, QString());
  }
  errno = 0;
  if (salva_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    RimuoviAvanzi(percorso_, int(salva_.handle()), nostro);
    return;
  }
  const int codice = errno;
  if (codice == EACCES && esistente.exists()) {
    ApriDiretto(Modo::SulPosto);
    return;
  }
  Errore(QStringLiteral("Impossibile creare"), codice, salva_.errorString());
}

void TUscitaEsportazione::Scrivi(TBloccoByte& b) {
  if (b.Usati() == 0) return;
  if (modo_ == Modo::SulPosto && testa_.isNull()) {
    // The header: its place holds the notice until the rest is written.
    testa_ = QByteArray(b.Dati(), qsizetype(b.Usati()));
    QByteArray segnaposto = QByteArray(kEsportazioneIncompleta).left(testa_.size());
    segnaposto += QByteArray(testa_.size() - segnaposto.size(), ' ');
    ScriviTutto(segnaposto.constData(), segnaposto.size());
  } else {
    ScriviTutto(b.Dati(), qint64(b.Usati()));
  }
  b.Svuota();
}

void TUscitaEsportazione::Chiudi() {
  errno = 0;
  switch (modo_) {
    case Modo::Accanto:
      if (!salva_.commit())
        Errore(QStringLiteral("Chiusura non riuscita di"), errno, salva_.errorString());
      return;
    case Modo::SulPosto:
      // The rows reach the disk before the header that makes them a sheet.
      Sincronizza();
      if (!diretto_.seek(0))
        Errore(QStringLiteral("Scrittura non riuscita su"), errno, diretto_.errorString());
      ScriviTutto(testa_.constData(), testa_.size());
      Sincronizza();
      [[fallthrough]];
    case Modo::Dispositivo:
      diretto_.close();
      if (diretto_.error() != QFileDevice::NoError)
        Errore(QStringLiteral("Chiusura non riuscita di"), errno, diretto_.errorString());
      return;
  }
}

void TUscitaEsportazione::Annulla(const std::exception_ptr& guasto) {
  if (modo_ != Modo::SulPosto) std::rethrow_exception(guasto);
  if (diretto_.isOpen() && diretto_.resize(0)) {
#if defined(Q_OS_UNIX)
    ::fsync(int(diretto_.handle()));
#endif
  }
  diretto_.close();
  Causa causa = Causa::Altro;
  QString motivo = QStringLiteral("errore imprevisto");
  try {
    std::rethrow_exception(guasto);
  } catch (const EFileCondiviso& e) {
    causa = e.causa();
    motivo = e.motivo();
  } catch (const std::exception& e) {
    motivo = MotivoGuasto(e);
  } catch (...) {
  }
  throw EEsportazione(QStringLiteral("Esportazione non riuscita su %1: %2; %3")
                          .arg(percorso_, motivo, kPrecedentePerso),
                      causa, percorso_, motivo + QStringLiteral("; ") + kPrecedentePerso);
}

// Whether the plain file at the path takes a write; errno says why not.
bool TUscitaEsportazione::PuoScrivere() const {
#if defined(Q_OS_UNIX)
  const int fd = ApriFileRegolare(QFile::encodeName(percorso_), O_WRONLY | O_APPEND);
  if (fd < 0) return false;
  ::close(fd);
  return true;
#else
  QFile prova(percorso_);
  errno = 0;
  return prova.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
#endif
}

void TUscitaEsportazione::ApriDiretto(Modo modo) {
  modo_ = modo;
#if defined(Q_OS_UNIX)
  const QByteArray nome = QFile::encodeName(percorso_);
  int fd;
  if (modo == Modo::SulPosto) {
    fd = ApriFileRegolare(nome, O_WRONLY);
  } else {
    // Never waiting for a reader: a pipe that nobody reads refuses the open.
    do {
      fd = ::open(nome.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENXIO) {
      struct stat info {};
      if (::stat(nome.constData(), &info) == 0 && S_ISFIFO(info.st_mode))
        throw EEsportazione(
            QStringLiteral("Impossibile creare %1: pipe senza lettore").arg(percorso_),
            Causa::Altro, percorso_, QStringLiteral("nessun programma legge dalla pipe"));
      errno = EINVAL;  // a socket
    }
    if (fd >= 0) {
      const int stato = ::fcntl(fd, F_GETFL);
      if (stato != -1) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
      // Put there since the look: a plain file is written in place.
      struct stat info {};
      if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) modo_ = Modo::SulPosto;
    }
  }
  if (fd < 0) Errore(QStringLiteral("Impossibile creare"), errno, QString());
  if (modo_ == Modo::SulPosto && ::ftruncate(fd, 0) != 0) {
    const int codice = errno;
    ::close(fd);
    Errore(QStringLiteral("Impossibile creare"), codice, QString());
  }
  if (!diretto_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    Errore(QStringLiteral("Impossibile creare"), 0, diretto_.errorString());
  }
#else
  diretto_.setFileName(percorso_);
  errno = 0;
  if (!diretto_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    Errore(QStringLiteral("Impossibile creare"), errno, diretto_.errorString());
#endif
}

void TUscitaEsportazione::ScriviTutto(const char* dati, qint64 n) {
  QFileDevice& f = modo_ == Modo::Accanto ? static_cast<QFileDevice&>(salva_) : diretto_;
  errno = 0;
  // A write cut short says nothing of its own: the system's reason is in
  // errno, and with none the disk took no more.
  if (f.write(dati, n) != n)
    Errore(QStringLiteral("Scrittura non riuscita su"), errno != 0 ? errno : ENOSPC,
           f.errorString());
}

void TUscitaEsportazione::Sincronizza() {
#if defined(Q_OS_MACOS)
  const int esito = ::fsync(int(diretto_.handle()));
#elif defined(Q_OS_UNIX)
  const int esito = ::fdatasync(int(diretto_.handle()));
#else
  const int esito = diretto_.flush() ? 0 : -1;
#endif
  if (esito != 0)
    Errore(QStringLiteral("Scrittura su disco non riuscita per"), errno, diretto_.errorString());
}

void TUscitaEsportazione::Errore(const QString& testo, int codice, const QString& paroleQt) {
  if (codice == 0)
    throw EEsportazione(QStringLiteral("%1 %2: %3").arg(testo, percorso_, paroleQt), Causa::Altro,
                        percorso_, MotivoSistema(paroleQt));
  throw EEsportazione(QStringLiteral("%1 %2: %3").arg(testo, percorso_, qt_error_string(codice)),
                      CausaErrno(codice), percorso_, MotivoErrno(codice));
}
