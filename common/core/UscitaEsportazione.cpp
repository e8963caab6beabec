#include "common/core/UscitaEsportazione.h"

#include "common/core/Guasto.h"

#include <QFileInfo>
#include <cerrno>
#include <utility>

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

// What a failure says the export could not do.
const QString kCreare = QStringLiteral("Impossibile creare");
const QString kScrivere = QStringLiteral("Scrittura non riuscita su");
const QString kSincronizzare = QStringLiteral("Scrittura su disco non riuscita per");
const QString kChiudere = QStringLiteral("Chiusura non riuscita di");

}  // namespace

TUscitaEsportazione::TUscitaEsportazione(const QString& percorso, const TRiconosciAvanzo& nostro)
    : percorso_(percorso), salva_(percorso) {
  const QFileInfo esistente(percorso);
  if (esistente.isDir()) Errore(kCreare, EISDIR);
  if (esistente.exists() && !esistente.isFile()) {
    ApriDiretto(Modo::Dispositivo);
    return;
  }
  // The file at the path must take a write, as when it was written in place:
  // one that may not be written is refused with its reason, never replaced.
  if (esistente.exists())
    if (const int codice = ProvaScrittura(percorso)) Errore(kCreare, codice);
  if (salva_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    RimuoviAvanzi(percorso_, int(salva_.handle()), nostro);
    return;
  }
  // A folder that takes no new file: the file, which takes a write, is
  // written in place.
  if (esistente.exists() && CodiceParoleQt(salva_.errorString()) == EACCES) {
    ApriDiretto(Modo::SulPosto);
    return;
  }
  Errore(kCreare, salva_);
}

TUscitaEsportazione::~TUscitaEsportazione() {
#if defined(Q_OS_UNIX)
  if (diretto_ >= 0) ::close(diretto_);
#endif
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
  switch (modo_) {
    case Modo::Accanto:
#if defined(Q_OS_UNIX)
      // On the disk before it takes the former file's place: the commit
      // flushes too, but goes on when the flush fails.
      if (SuDisco(int(salva_.handle())) != 0) Errore(kSincronizzare, errno);
#endif
      if (!salva_.commit()) Errore(kChiudere, salva_);
      return;
    case Modo::SulPosto:
      // The rows reach the disk before the header that makes them a sheet.
      Sincronizza();
#if defined(Q_OS_UNIX)
      if (::lseek(diretto_, 0, SEEK_SET) != 0) Errore(kScrivere, errno);
#else
      if (!diretto_.seek(0)) Errore(kScrivere, diretto_);
#endif
      ScriviTutto(testa_.constData(), testa_.size());
      Sincronizza();
      [[fallthrough]];
    case Modo::Dispositivo:
#if defined(Q_OS_UNIX)
    {
      const int fd = std::exchange(diretto_, -1);
      if (::close(fd) != 0 && errno != EINTR) Errore(kChiudere, errno);
    }
#else
      diretto_.close();
      if (diretto_.error() != QFileDevice::NoError) Errore(kChiudere, diretto_);
#endif
      return;
  }
}

void TUscitaEsportazione::Annulla(const std::exception_ptr& guasto) {
  if (modo_ != Modo::SulPosto) std::rethrow_exception(guasto);
#if defined(Q_OS_UNIX)
  if (diretto_ >= 0) {
    if (::ftruncate(diretto_, 0) == 0) ::fsync(diretto_);
    ::close(std::exchange(diretto_, -1));
  }
#else
  if (diretto_.isOpen()) diretto_.resize(0);
  diretto_.close();
#endif
  Causa causa = Causa::Altro;
  QString motivo = QStringLiteral("errore imprevisto");
  try {
    std::rethrow_exception(guasto);
  } catch (const std::exception& e) {
    const Guasto g = ComeGuasto(e);
    causa = g.causa();
    motivo = g.motivo();
  } catch (...) {
  }
  throw Guasto(percorso_, causa, motivo + QStringLiteral("; ") + kPrecedentePerso,
               QStringLiteral("Esportazione non riuscita su %1: %2; %3")
                   .arg(percorso_, motivo, kPrecedentePerso));
}

void TUscitaEsportazione::ApriDiretto(Modo modo) {
  modo_ = modo;
#if defined(Q_OS_UNIX)
  const QByteArray nome = QFile::encodeName(percorso_);
  int fd;
  if (modo == Modo::SulPosto) {
    fd = ApriFileRegolare(nome, O_WRONLY);
    if (fd < 0) Errore(kCreare, errno);
  } else {
    // Never waiting for a reader: a pipe that nobody reads refuses the open.
    fd = ApriSenzaAttesa(nome, O_WRONLY);
    if (fd < 0) {
      const int codice = errno;
      if (codice != ENXIO) Errore(kCreare, codice);
      struct stat info {};
      if (::stat(nome.constData(), &info) == 0 && S_ISFIFO(info.st_mode))
        throw Guasto(percorso_, Causa::Altro, QStringLiteral("nessun programma legge dalla pipe"),
                     QStringLiteral("Impossibile creare %1: pipe senza lettore").arg(percorso_));
      Errore(kCreare, EINVAL);  // a socket
    }
    // Put there since the look: a plain file is written in place.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) modo_ = Modo::SulPosto;
  }
  if (modo_ == Modo::SulPosto && ::ftruncate(fd, 0) != 0) {
    const int codice = errno;
    ::close(fd);
    Errore(kCreare, codice);
  }
  diretto_ = fd;
#else
  diretto_.setFileName(percorso_);
  if (!diretto_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    Errore(kCreare, diretto_);
#endif
}

void TUscitaEsportazione::ScriviTutto(const char* dati, qint64 n) {
#if defined(Q_OS_UNIX)
  const int fd = modo_ == Modo::Accanto ? int(salva_.handle()) : diretto_;
  while (n > 0) {
    const ssize_t scritti = ::write(fd, dati, size_t(n));
    if (scritti < 0 && errno == EINTR) continue;
    if (scritti < 0) Errore(kScrivere, errno);
    // A write that takes nothing and says nothing: the disk took no more.
    if (scritti == 0) Errore(kScrivere, ENOSPC);
    dati += scritti;
    n -= scritti;
  }
#else
  QFileDevice& f = modo_ == Modo::Accanto ? static_cast<QFileDevice&>(salva_) : diretto_;
  if (f.write(dati, n) != n) Errore(kScrivere, f);
#endif
}

void TUscitaEsportazione::Sincronizza() {
#if defined(Q_OS_UNIX)
  if (SuDisco(diretto_) != 0) Errore(kSincronizzare, errno);
#else
  if (!diretto_.flush()) Errore(kSincronizzare, diretto_);
#endif
}

void TUscitaEsportazione::Errore(const QString& testo, int codice) const {
  GuastoErrno(testo, percorso_, codice);
}

void TUscitaEsportazione::Errore(const QString& testo, const QFileDevice& f) const {
  const QString parole = f.errorString();
  if (const int codice = CodiceParoleQt(parole)) Errore(testo, codice);
  throw Guasto(percorso_,
               f.error() == QFileDevice::ResourceError ? Causa::DiscoPieno : Causa::Altro,
               MotivoSistema(parole), QStringLiteral("%1 %2: %3").arg(testo, percorso_, parole));
}
