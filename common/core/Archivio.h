#pragma once
// A data file of fixed-size records (the product file, the yearly schedule
// files). Record n, counted from 1, starts at byte (n - 1) x record size; a
// short tail is not a record. Every failure throws EArchivio, so a command's
// one guard sees it, with the cause (read-only, no space left, busy).
//
// Several workstations may share the program's folder. Writers take the lock
// file "<data file>.lock" for the write only, count under it, write the whole
// record at its offset and flush it to disk before returning; an append that
// fails leaves the file at its former length. Readers never wait for the lock.
//
// A command that only reads opens the file with ApriArchivioLettura, so it
// works in a folder that can be read but not written (a write-protected
// stick, a share mounted read-only).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

#include "common/core/ScritturaCondivisa.h"

class QFile;

class EArchivio : public EFileCondiviso {
 public:
  explicit EArchivio(const QString& messaggio, Causa causa = Causa::Altro);
};

class TArchivio {
 public:
  // Opens the file for reading and writing; creates it empty only when it
  // does not exist. An existing file that cannot be opened is left as it is
  // and the call throws.
  static TArchivio ApriArchivio(const QString& percorso, int dimensioneRecord);
  // The same for a command that only reads: the file is opened for reading,
  // so a folder that cannot be written is no obstacle; a missing file is
  // still created empty, and fails when it cannot be. Riscrivi and Aggiungi
  // throw on it.
  static TArchivio ApriArchivioLettura(const QString& percorso, int dimensioneRecord);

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

 private:
  TArchivio(const QString& percorso, int dimensione, std::unique_ptr<QFile> file, bool scrittura);
  static TArchivio Apri(const QString& percorso, int dimensioneRecord, bool scrittura);
  QFile& File();
  // The checks and the lock of a write; throws when they fail.
  void PreparaScrittura(const QByteArray& record, TBloccoScrittura& blocco);
  void Scrivi(qint64 posizione, const QByteArray& record);

  QString percorso_;
  int dimensione_ = 0;
  std::unique_ptr<QFile> file_;
  bool scrittura_ = false;
  // Read-ahead of whole records for scans.
  QByteArray buffer_;
  qint64 inizioBuffer_ = -1;  // byte offset of buffer_, -1 when empty
};

// Convenience with the name every caller knows.
inline TArchivio ApriArchivio(const QString& percorso, int dimensioneRecord) {
  return TArchivio::ApriArchivio(percorso, dimensioneRecord);
}
inline TArchivio ApriArchivioLettura(const QString& percorso, int dimensioneRecord) {
  return TArchivio::ApriArchivioLettura(percorso, dimensioneRecord);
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
