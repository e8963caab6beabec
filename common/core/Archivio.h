#pragma once
// A data file of fixed-size records (the product file, the yearly schedule
// files). Record n, counted from 1, starts at byte (n - 1) x record size; a
// short tail is not a record. Every failure throws EArchivio, so a command's
// one guard sees it.
//
// Several workstations may share the program's folder. Writers take the lock
// file "<data file>.lock" for the write only, count under it, write the whole
// record at its offset and flush it to disk before returning. Readers never
// wait for the lock.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

class QFile;

class EArchivio : public std::runtime_error {
 public:
  explicit EArchivio(const QString& messaggio);
};

class TArchivio {
 public:
  // Opens the file for reading and writing; creates it empty only when it
  // does not exist. An existing file that cannot be opened is left as it is
  // and the call throws.
  static TArchivio ApriArchivio(const QString& percorso, int dimensioneRecord);

  TArchivio(TArchivio&&) noexcept;
  TArchivio& operator=(TArchivio&&) noexcept;
  TArchivio(const TArchivio&) = delete;
  TArchivio& operator=(const TArchivio&) = delete;
  ~TArchivio();

  // Whole records in the file.
  int Conta();
  // Record n (1 to Conta()).
  QByteArray Leggi(int n);
  // The same bytes without a copy; valid until the next call on this archive.
  QByteArrayView LeggiVista(int n);
  // Rewrites record n (1 to Conta()) in place.
  void Riscrivi(int n, const QByteArray& record);
  // Writes the record after the last whole one (over a short tail) and
  // returns its number.
  int Aggiungi(const QByteArray& record);
  void Chiudi();

  bool Aperto() const;
  const QString& Percorso() const { return percorso_; }
  int DimensioneRecord() const { return dimensione_; }

 private:
  TArchivio(const QString& percorso, int dimensione, std::unique_ptr<QFile> file);
  QFile& File();
  void Scrivi(qint64 posizione, const QByteArray& record);

  QString percorso_;
  int dimensione_ = 0;
  std::unique_ptr<QFile> file_;
  // Read-ahead of whole records for scans.
  QByteArray buffer_;
  qint64 inizioBuffer_ = -1;  // byte offset of buffer_, -1 when empty
};

// Convenience with the name every caller knows.
inline TArchivio ApriArchivio(const QString& percorso, int dimensioneRecord) {
  return TArchivio::ApriArchivio(percorso, dimensioneRecord);
}

// The text of a card's record-number label: decimal digits n >= 1 give n;
// empty (after trimming) or anything else gives nothing.
std::optional<int> NumeroPosizione(const QString& testoEtichetta);

// A card's save: with a record number in the label (n), record n is rewritten
// in place; with an empty label the record is appended. Gives the record's
// number and whether it was appended; anything else in the label, like every
// file failure, throws EArchivio.
struct TEsitoSalvataggio {
  int numero = 0;
  bool aggiunta = false;
};
TEsitoSalvataggio SalvaScheda(TArchivio& archivio, const QString& etichetta, const QByteArray& record);
