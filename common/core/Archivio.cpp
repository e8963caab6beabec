/*
 * Reads and writes files of fixed-size records numbered from 1, record n starting at byte
 * (n-1)×size. Apri opens the file, or creates it when absent, as an unbuffered QFile. Conta,
 * LeggiVista, Leggi and LeggiBlocco read, LeggiVista through a block kept in buffer_. Riscrivi and
 * Aggiungi check the record, hold a TBloccoScrittura, then write and sync; Scrivi drops the
 * buffered block so later reads see the write. SalvaScheda picks append or rewrite from a label.
 */
#include "common/core/Archivio.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "common/core/Testo.h"

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// Records per run of a scan in runs.
constexpr int kRecordPerTratto = 4096;

// A failure that Qt reports in its own words.
[[noreturn]] void ErroreQt(const QString& testo, const QString& percorso, const QString& motivo) {
  throw Guasto(percorso, Causa::Altro, MotivoSistema(motivo),
               QStringLiteral("%1 %2: %3").arg(testo, percorso, motivo));
}

// The most records a file may hold: a record's number is an int, and an
// append must still number the record it adds.
constexpr qint64 kMassimoRecord = std::numeric_limits<int>::max() - 1;

[[noreturn]] void TroppiRecord(const QString& percorso) {
  throw Guasto(
      percorso, Causa::Altro,
      QStringLiteral("l'archivio contiene più schede di quante il programma ne possa numerare"),
      QStringLiteral("Troppe schede in %1").arg(percorso));
}

[[noreturn]] void NonAperto(const QString& percorso) {
  throw Guasto(percorso, Causa::Altro, QStringLiteral("archivio non aperto"),
               QStringLiteral("Archivio non aperto"));
}

// A record number the file does not hold.
[[noreturn]] void Inesistente(const QString& percorso, int n) {
  throw Guasto(percorso, Causa::Altro,
               QStringLiteral("la scheda %1 non esiste nell'archivio").arg(n),
               QStringLiteral("Record %1 inesistente in %2").arg(n).arg(percorso));
}
}  // namespace

// LeggiVista and Leggi pass only the path and the number, so motivo must have a default where this
// is declared.
void OltreLaFine(const QString& percorso, int n, const QString& motivo) {
  throw Guasto(percorso, Causa::Altro, motivo,
               QStringLiteral("Record %1 oltre la fine di %2").arg(n).arg(percorso));
}

TArchivio::TArchivio(const QString& percorso, int dimensione, std::unique_ptr<QFile> file,
                     bool scrittura)
    : percorso_(percorso), dimensione_(dimensione), file_(std::move(file)), scrittura_(scrittura) {}

TArchivio::TArchivio(TArchivio&&) noexcept = default;
TArchivio& TArchivio::operator=(TArchivio&&) noexcept = default;
TArchivio::~TArchivio() = default;

// Read-write; a missing file is created empty.
TArchivio TArchivio::ApriArchivio(const QString& percorso, int dimensioneRecord) {
  return Apri(percorso, dimensioneRecord, true);
}

// Read-only for writes made through this object, but a missing file is still created.
TArchivio TArchivio::ApriArchivioLettura(const QString& percorso, int dimensioneRecord) {
  return Apri(percorso, dimensioneRecord, false);
}

#if !defined(Q_OS_WIN)
TArchivio TArchivio::Apri(const QString& percorso, int dimensioneRecord, bool scrittura) {
  if (dimensioneRecord <= 0) throw std::invalid_argument("record size not positive");
  const QByteArray nome = QFile::encodeName(percorso);
  const int modo = scrittura ? O_RDWR : O_RDONLY;
  // A folder, a pipe or a device in the file's place is no data file: it is
  // refused before it is opened, and an open never waits on it.
  int fd = ApriFileRegolare(nome, modo);
  // Only a missing file leads to creation; any other failure ends in the error below.
  if (fd < 0 && errno == ENOENT) {
    // The creation step only ever makes a new file: an existing one that
    // cannot be opened stays as it is (O_EXCL also refuses a dangling link).
    fd = ApriFileRegolare(nome, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0 && errno != EEXIST)
      GuastoErrno(QStringLiteral("Impossibile creare l'archivio"), percorso, errno);
    // Another workstation may have created it in the meantime.
    if (fd < 0) fd = ApriFileRegolare(nome, modo);
  }
  if (fd < 0) GuastoErrno(QStringLiteral("Impossibile aprire l'archivio"), percorso, errno);
  auto f = std::make_unique<QFile>();
  const QIODevice::OpenMode modoQt =
      (scrittura ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered;
  // With AutoCloseHandle the QFile closes fd from here on; if open fails it has not taken it, so
  // fd is closed by hand.
  if (!f->open(fd, modoQt, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    ErroreQt(QStringLiteral("Impossibile aprire l'archivio"), percorso, f->errorString());
  }
  return TArchivio(percorso, dimensioneRecord, std::move(f), scrittura);
}
#else
TArchivio TArchivio::Apri(const QString& percorso, int dimensioneRecord, bool scrittura) {
  if (dimensioneRecord <= 0) throw std::invalid_argument("record size not positive");
  const QIODevice::OpenMode modo =
      (scrittura ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered;
  const QFileInfo info(percorso);
  // A folder or other non-file in the file's place is refused before any open is tried.
  if (info.exists() && !info.isFile())
    GuastoErrno(QStringLiteral("Impossibile aprire l'archivio"), percorso,
                info.isDir() ? EISDIR : EINVAL);
  auto f = std::make_unique<QFile>(percorso);
  if (f->open(modo | QIODevice::ExistingOnly))
    return TArchivio(percorso, dimensioneRecord, std::move(f), scrittura);
  // An existing file, or a link that could not be opened, is reported instead of being replaced by
  // a new file.
  if (info.exists() || info.isSymLink())
    ErroreQt(QStringLiteral("Impossibile aprire l'archivio"), percorso, f->errorString());
  f = std::make_unique<QFile>(percorso);
  // The new file is opened read-write even for a read-only request; PreparaScrittura still refuses
  // writes when scrittura_ is false.
  if (f->open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::NewOnly))
    return TArchivio(percorso, dimensioneRecord, std::move(f), scrittura);
  // If creation failed because another process made the file first, the open of the existing file
  // below succeeds; otherwise the creation error is reported.
  const QString creazione = f->errorString();
  f = std::make_unique<QFile>(percorso);
  if (f->open(modo | QIODevice::ExistingOnly))
    return TArchivio(percorso, dimensioneRecord, std::move(f), scrittura);
  ErroreQt(QStringLiteral("Impossibile creare l'archivio"), percorso, creazione);
}
#endif

bool TArchivio::Aperto() const { return file_ && file_->isOpen(); }

// Every access to the file goes through here, so a closed or moved-from archive throws instead of
// dereferencing a null file_.
QFile& TArchivio::File() {
  if (!Aperto()) NonAperto(percorso_);
  return *file_;
}

// Whole records only: a 1000-byte file with 300-byte records counts 3, and the last 100 bytes are
// ignored.
int TArchivio::Conta() {
  const qint64 dimensione = File().size();
  if (dimensione < 0)
    ErroreQt(QStringLiteral("Dimensione non leggibile di"), percorso_, file_->errorString());
  // Beyond them the count would wrap round (2^32 + 10 records read as 10, a
  // save appending over record 11) or turn negative.
  if (dimensione / dimensione_ > kMassimoRecord) TroppiRecord(percorso_);
  return int(dimensione / dimensione_);
}

// Serves the record from buffer_ when the whole record lies inside it, otherwise reloads a block
// starting at n. With 100-byte records and a 10-record block loaded from record 1, record 5 (bytes
// 400 to 499) is a hit and record 11 reloads. The view points into buffer_ and holds only until
// the next reload or Chiudi.
QByteArrayView TArchivio::LeggiVista(int n) {
  File();
  if (n < 1) Inesistente(percorso_, n);
  const qint64 posizione = qint64(n - 1) * dimensione_;
  if (inizioBuffer_ < 0 || posizione < inizioBuffer_ ||
      posizione + dimensione_ > inizioBuffer_ + buffer_.size()) {
    // Marked empty before reading, so a throwing LeggiBlocco cannot leave a resized buffer that
    // still looks valid.
    inizioBuffer_ = -1;
    const int record = RecordPerBlocco(dimensione_);
    buffer_.resize(qsizetype(record) * dimensione_);
    const int letti = LeggiBlocco(n, record, buffer_.data());
    // Near the end of the file fewer records come back; the buffer keeps only those.
    buffer_.resize(qsizetype(letti) * dimensione_);
    if (buffer_.isEmpty()) OltreLaFine(percorso_, n);
    inizioBuffer_ = posizione;
  }
  return QByteArrayView(buffer_.constData() + (posizione - inizioBuffer_), dimensione_);
}

// Returns whole records read, fewer at the end of the file. On POSIX pread takes its own offset,
// so several threads can read one archive without sharing a file position.
int TArchivio::LeggiBlocco(int primo, int quanti, char* destinazione) const {
  if (!Aperto()) NonAperto(percorso_);
  if (primo < 1) Inesistente(percorso_, primo);
  if (quanti <= 0) return 0;
  const qint64 posizione = qint64(primo - 1) * dimensione_;
  const qint64 voluti = qint64(quanti) * dimensione_;
  qint64 letti = 0;
#if defined(Q_OS_WIN)
  // QFile keeps one position: one reader at a time.
  static std::mutex turno;
  const std::lock_guard<std::mutex> preso(turno);
  if (!file_->seek(posizione))
    ErroreQt(QStringLiteral("Posizionamento non riuscito in"), percorso_, file_->errorString());
  while (letti < voluti) {
    const qint64 r = file_->read(destinazione + letti, voluti - letti);
    if (r < 0) ErroreQt(QStringLiteral("Lettura non riuscita da"), percorso_, file_->errorString());
    if (r == 0) break;
    letti += r;
  }
#else
  const int fd = file_->handle();
  while (letti < voluti) {
    const ssize_t r =
        ::pread(fd, destinazione + letti, size_t(voluti - letti), off_t(posizione + letti));
    // A read interrupted by a signal is retried at the same offset.
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) GuastoErrno(QStringLiteral("Lettura non riuscita da"), percorso_, errno);
    if (r == 0) break;
    letti += r;
  }
#endif
  return int(letti / dimensione_);
}

// The run length is kRecordPerTratto rounded down to whole blocks: a 100-record block gives 4096 -
// 96 = 4000, and a block of 5000 records leaves 4096.
int RecordPerTratto(int dimensioneRecord) {
  const int blocco = RecordPerBlocco(dimensioneRecord);
  return kRecordPerTratto < blocco ? kRecordPerTratto
                                   : kRecordPerTratto - kRecordPerTratto % blocco;
}

// Aims at about four runs per thread, within one block and the maximum: 100,000 records on 8
// threads give 100000/32+1 = 3126, rounded down to 3100 for a 100-record block.
int RecordPerTratto(int dimensioneRecord, int record) {
  const int massimo = RecordPerTratto(dimensioneRecord);
  const int blocco = RecordPerBlocco(dimensioneRecord);
  const int voluti = record / (4 * std::max(1, QThread::idealThreadCount())) + 1;
  if (voluti >= massimo) return massimo;
  return std::max(blocco, voluti - voluti % blocco);
}

// Copies one record straight from the file, bypassing and not touching buffer_.
QByteArray TArchivio::Leggi(int n) {
  QByteArray record(dimensione_, Qt::Uninitialized);
  if (LeggiBlocco(n, 1, record.data()) < 1) OltreLaFine(percorso_, n);
  return record;
}

// Checks open, writable and size before taking the blocco, so a rejected record never holds it.
void TArchivio::PreparaScrittura(const QByteArray& record, TBloccoScrittura& blocco) {
  File();
  if (!scrittura_)
    throw Guasto(percorso_, Causa::SolaLettura, {},
                 QStringLiteral("Archivio %1 aperto per la sola lettura").arg(percorso_));
  if (record.size() != dimensione_)
    throw Guasto(
        percorso_, Causa::Altro, QStringLiteral("scheda di dimensione errata"),
        QStringLiteral("Record di %1 byte invece di %2").arg(record.size()).arg(dimensione_));
  blocco.Prendi();
}

// Invalidates the read buffer first, so a LeggiVista after a write rereads the file.
void TArchivio::Scrivi(qint64 posizione, const QByteArray& record) {
  QFile& f = File();
  inizioBuffer_ = -1;
#if defined(Q_OS_WIN)
  if (!f.seek(posizione) || f.write(record) != record.size() || !f.flush())
    ErroreQt(QStringLiteral("Scrittura non riuscita su"), percorso_, f.errorString());
  if (_commit(f.handle()) != 0)
    GuastoErrno(QStringLiteral("Scrittura su disco non riuscita per"), percorso_, errno);
#else
  const int fd = f.handle();
  qint64 scritti = 0;
  while (scritti < record.size()) {
    const ssize_t n = ::pwrite(fd, record.constData() + scritti, size_t(record.size() - scritti),
                               posizione + scritti);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as EIO, or the loop would never end.
    if (n <= 0)
      GuastoErrno(QStringLiteral("Scrittura non riuscita su"), percorso_, n < 0 ? errno : EIO);
    scritti += n;
  }
  if (SuDisco(fd) != 0)
    GuastoErrno(QStringLiteral("Scrittura su disco non riuscita per"), percorso_, errno);
#endif
}

// The count is read after the blocco is held, so a record appended meanwhile is counted too.
void TArchivio::Riscrivi(int n, const QByteArray& record) {
  TBloccoScrittura blocco(percorso_);
  PreparaScrittura(record, blocco);
  // Only a record that is there is rewritten: no gap is ever left in a file.
  if (n < 1 || n > Conta()) Inesistente(percorso_, n);
  Scrivi(qint64(n - 1) * dimensione_, record);
}

int TArchivio::Aggiungi(const QByteArray& record) {
  TBloccoScrittura blocco(percorso_);
  PreparaScrittura(record, blocco);
  QFile& f = File();
  const qint64 lunghezza = f.size();
  if (lunghezza < 0)
    ErroreQt(QStringLiteral("Dimensione non leggibile di"), percorso_, f.errorString());
  // The length is read under the blocco. Using >= keeps the returned conta+1 at most
  // kMassimoRecord.
  if (lunghezza / dimensione_ >= kMassimoRecord) TroppiRecord(percorso_);
  const int conta = int(lunghezza / dimensione_);
  try {
    Scrivi(qint64(conta) * dimensione_, record);
  } catch (const Guasto&) {
    // Part of the record may have reached the file (a full disk): it goes
    // again, so the file keeps its former length.
    if (f.size() > lunghezza) f.resize(lunghezza);
    throw;
  }
  return conta + 1;
}

// Can be called twice; afterwards File(), and every read or write through it, throws as not open.
void TArchivio::Chiudi() {
  buffer_.clear();
  inizioBuffer_ = -1;
  if (file_) {
    file_->close();
    file_.reset();
  }
}

// Accepts one to nine digits after Trim, so the value fits an int: " 12 " gives 12, while "0",
// "-3", "+5" and "1.0" give no number.
std::optional<int> NumeroPosizione(const QString& testoEtichetta) {
  const QString t = Trim(testoEtichetta);
  if (t.isEmpty() || t.size() > 9) return std::nullopt;
  int n = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + (c.unicode() - u'0');
  }
  if (n < 1) return std::nullopt;
  return n;
}

// An empty label appends and returns the new number with true. A numeric label rewrites that
// record and returns false; Riscrivi throws if the record is not there.
TEsitoSalvataggio SalvaScheda(TArchivio& archivio, const QString& etichetta,
                              const QByteArray& record) {
  const QString posizione = Trim(etichetta);
  if (posizione.isEmpty()) return {archivio.Aggiungi(record), true};
  const auto n = NumeroPosizione(posizione);
  if (!n)
    throw Guasto(archivio.Percorso(), Causa::Altro,
                 QStringLiteral("numero di scheda non valido: %1").arg(posizione),
                 QStringLiteral("Numero di scheda non valido: %1").arg(posizione));
  archivio.Riscrivi(*n, record);
  return {*n, false};
}
