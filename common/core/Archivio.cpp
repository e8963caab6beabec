#include "common/core/Archivio.h"

#include <QFile>
#include <QFileInfo>

#include "common/core/ScritturaCondivisa.h"
#include "common/core/Testo.h"

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// Read-ahead for scans.
constexpr qint64 kLetturaMinima = 256 * 1024;

constexpr QIODevice::OpenMode kModo = QIODevice::ReadWrite | QIODevice::Unbuffered;

QString Descrizione(const QFile& f) { return f.errorString(); }

void SuDisco(QFile& f) {
  if (!f.flush())
    throw EArchivio(QStringLiteral("Scrittura non riuscita su %1: %2").arg(f.fileName(), Descrizione(f)));
#if defined(Q_OS_WIN)
  const int esito = _commit(f.handle());
#elif defined(Q_OS_MACOS)
  const int esito = fsync(f.handle());
#else
  const int esito = fdatasync(f.handle());
#endif
  if (esito != 0)
    throw EArchivio(QStringLiteral("Scrittura su disco non riuscita: %1").arg(f.fileName()));
}
}  // namespace

EArchivio::EArchivio(const QString& messaggio) : std::runtime_error(messaggio.toStdString()) {}

TArchivio::TArchivio(const QString& percorso, int dimensione, std::unique_ptr<QFile> file)
    : percorso_(percorso), dimensione_(dimensione), file_(std::move(file)) {}

TArchivio::TArchivio(TArchivio&&) noexcept = default;
TArchivio& TArchivio::operator=(TArchivio&&) noexcept = default;
TArchivio::~TArchivio() = default;

TArchivio TArchivio::ApriArchivio(const QString& percorso, int dimensioneRecord) {
  if (dimensioneRecord <= 0) throw EArchivio(QStringLiteral("Dimensione del record non valida"));
  auto f = std::make_unique<QFile>(percorso);
  if (f->open(kModo | QIODevice::ExistingOnly)) return TArchivio(percorso, dimensioneRecord, std::move(f));
  // The creation step only ever makes a new file: an existing one that cannot
  // be opened stays as it is.
  const QFileInfo info(percorso);
  if (info.exists() || info.isSymLink())
    throw EArchivio(QStringLiteral("Impossibile aprire l'archivio %1: %2").arg(percorso, Descrizione(*f)));
  f = std::make_unique<QFile>(percorso);
  if (f->open(kModo | QIODevice::NewOnly)) return TArchivio(percorso, dimensioneRecord, std::move(f));
  // Another workstation may have created it in the meantime.
  f = std::make_unique<QFile>(percorso);
  if (f->open(kModo | QIODevice::ExistingOnly)) return TArchivio(percorso, dimensioneRecord, std::move(f));
  throw EArchivio(QStringLiteral("Impossibile creare l'archivio %1: %2").arg(percorso, Descrizione(*f)));
}

bool TArchivio::Aperto() const { return file_ && file_->isOpen(); }

QFile& TArchivio::File() {
  if (!Aperto()) throw EArchivio(QStringLiteral("Archivio non aperto"));
  return *file_;
}

int TArchivio::Conta() {
  const qint64 dimensione = File().size();
  if (dimensione < 0)
    throw EArchivio(QStringLiteral("Dimensione non leggibile: %1").arg(percorso_));
  return int(dimensione / dimensione_);
}

QByteArrayView TArchivio::LeggiVista(int n) {
  QFile& f = File();
  if (n < 1) throw EArchivio(QStringLiteral("Record %1 inesistente in %2").arg(n).arg(percorso_));
  const qint64 posizione = qint64(n - 1) * dimensione_;
  if (inizioBuffer_ < 0 || posizione < inizioBuffer_ ||
      posizione + dimensione_ > inizioBuffer_ + buffer_.size()) {
    inizioBuffer_ = -1;
    const qint64 record = std::max<qint64>(1, kLetturaMinima / dimensione_);
    buffer_.resize(record * dimensione_);
    if (!f.seek(posizione))
      throw EArchivio(QStringLiteral("Posizionamento non riuscito in %1: %2").arg(percorso_, Descrizione(f)));
    qint64 letti = 0;
    while (letti < buffer_.size()) {
      const qint64 r = f.read(buffer_.data() + letti, buffer_.size() - letti);
      if (r < 0)
        throw EArchivio(QStringLiteral("Lettura non riuscita da %1: %2").arg(percorso_, Descrizione(f)));
      if (r == 0) break;
      letti += r;
    }
    buffer_.resize(letti - letti % dimensione_);
    if (buffer_.isEmpty())
      throw EArchivio(QStringLiteral("Record %1 oltre la fine di %2").arg(n).arg(percorso_));
    inizioBuffer_ = posizione;
  }
  return QByteArrayView(buffer_.constData() + (posizione - inizioBuffer_), dimensione_);
}

QByteArray TArchivio::Leggi(int n) { return LeggiVista(n).toByteArray(); }

void TArchivio::Scrivi(qint64 posizione, const QByteArray& record) {
  QFile& f = File();
  inizioBuffer_ = -1;
  if (!f.seek(posizione))
    throw EArchivio(QStringLiteral("Posizionamento non riuscito in %1: %2").arg(percorso_, Descrizione(f)));
  if (f.write(record) != record.size())
    throw EArchivio(QStringLiteral("Scrittura non riuscita su %1: %2").arg(percorso_, Descrizione(f)));
  SuDisco(f);
}


void TArchivio::Riscrivi(int n, const QByteArray& record) {
  File();
  if (record.size() != dimensione_)
    throw EArchivio(QStringLiteral("Record di %1 byte invece di %2").arg(record.size()).arg(dimensione_));
  TBloccoScrittura blocco(percorso_);
  // Only a record that is there is rewritten: no gap is ever left in a file.
  if (n < 1 || n > Conta())
    throw EArchivio(QStringLiteral("Record %1 inesistente in %2").arg(n).arg(percorso_));
  Scrivi(qint64(n - 1) * dimensione_, record);
}

int TArchivio::Aggiungi(const QByteArray& record) {
  File();
  if (record.size() != dimensione_)
    throw EArchivio(QStringLiteral("Record di %1 byte invece di %2").arg(record.size()).arg(dimensione_));
  TBloccoScrittura blocco(percorso_);
  const int conta = Conta();
  Scrivi(qint64(conta) * dimensione_, record);
  return conta + 1;
}

void TArchivio::Chiudi() {
  buffer_.clear();
  inizioBuffer_ = -1;
  if (file_) {
    file_->close();
    file_.reset();
  }
}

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

TEsitoSalvataggio SalvaScheda(TArchivio& archivio, const QString& etichetta, const QByteArray& record) {
  const QString posizione = Trim(etichetta);
  if (posizione.isEmpty()) return {archivio.Aggiungi(record), true};
  const auto n = NumeroPosizione(posizione);
  if (!n) throw EArchivio(QStringLiteral("Numero di scheda non valido: %1").arg(posizione));
  archivio.Riscrivi(*n, record);
  return {*n, false};
}
