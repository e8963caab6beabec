#pragma once
// A data file of fixed-size records (the product file, the yearly schedule
// files). Record n, counted from 1, starts at byte (n - 1) x record size; a
// short tail is not a record. Every failure throws a Guasto naming the file,
// so a command's one guard sees it, with the cause (read-only, no space left,
// busy).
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
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/core/Guasto.h"
#include "common/core/Parallelo.h"
#include "common/core/ScritturaCondivisa.h"

class QFile;

// The reason given when a file ends before a count made earlier: another
// workstation cut it, or it was replaced.
inline const QString kArchivioAccorciato =
    QStringLiteral("l'archivio si è accorciato durante la lettura");

// Record n is past the end of the file at `percorso`: a Guasto with `motivo`
// (by default the file shortened under the reader).
[[noreturn]] void OltreLaFine(const QString& percorso, int n,
                              const QString& motivo = kArchivioAccorciato);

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

  // Whole records in the file. A file of more records than an int can number
  // (with room for one more) is refused: it throws.
  int Conta();
  // Record n (1 to Conta()), read alone: what a card loads. A record that
  // cannot be read fails by itself, never its neighbours.
  QByteArray Leggi(int n);
  // Record n for a scan in order: its bytes without a copy, valid until the
  // next call on this archive. The records after it are read ahead with it
  // in one block (RecordPerBlocco), so a read failure anywhere in that block
  // fails it.
  QByteArrayView LeggiVista(int n);
  // Up to `quanti` whole records from record `primo` on, read in one go into
  // `destinazione` (room for `quanti` records); gives how many were read,
  // fewer only where the file ends. It keeps no position or buffer, so
  // several threads may read one archive at once.
  int LeggiBlocco(int primo, int quanti, char* destinazione) const;
  int DimensioneRecord() const { return dimensione_; }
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
// file failure, throws a Guasto.
struct TEsitoSalvataggio {
  int numero = 0;
  bool aggiunta = false;
};
TEsitoSalvataggio SalvaScheda(TArchivio& archivio, const QString& etichetta,
                              const QByteArray& record);

// --- Scans in runs of records ------------------------------------------------
//
// Records are independent, so a scan of a large file may read and work on
// runs of consecutive records on several threads and join what each run
// gathered in file order: the result is the one of a scan in order.

struct TTratto {
  int primo = 1;   // the first record, from 1
  int ultimo = 0;  // the last one
};

// Records read in one go by a scan: about 256 KB.
inline int RecordPerBlocco(int dimensioneRecord) {
  return std::max(1, (256 * 1024) / std::max(1, dimensioneRecord));
}
// Records per run: enough that starting a thread and joining cost little
// beside them, few enough that 100,000 records keep every thread busy. Whole
// blocks, so that a run's blocks are the ones a scan in order reads.
int RecordPerTratto(int dimensioneRecord);
// The same for a file of `record` records: smaller runs for a smaller file,
// so that every thread has several to take (a loaded machine runs some
// threads late), but never less than a block.
int RecordPerTratto(int dimensioneRecord, int record);

// The records of a run, read in blocks (RecordPerBlocco) into `blocco` (kept by
// the caller for the next run): azione(record, numero) in order, `record`
// pointing at the record's bytes. Throws a Guasto on a read failure and when
// the file ends before the run does; the records before it have been seen.
template <class Azione>
void PerOgniRecord(const TArchivio& archivio, TTratto tratto, std::vector<char>& blocco,
                   Azione azione) {
  const int dimensione = archivio.DimensioneRecord();
  const int perBlocco = RecordPerBlocco(dimensione);
  if (blocco.size() < size_t(perBlocco) * size_t(dimensione))
    blocco.resize(size_t(perBlocco) * size_t(dimensione));
  for (int primo = tratto.primo; primo <= tratto.ultimo;) {
    const int voluti = std::min(perBlocco, tratto.ultimo - primo + 1);
    const int letti = archivio.LeggiBlocco(primo, voluti, blocco.data());
    for (int k = 0; k < letti; ++k)
      azione(static_cast<const char*>(blocco.data() + size_t(k) * size_t(dimensione)), primo + k);
    if (letti < voluti) OltreLaFine(archivio.Percorso(), primo + letti);
    primo += letti;
  }
}

// Scans records 1 to `n` in runs (RecordPerTratto): lavora(archivio,
// tratto, stato) works on one run (PerOgniRecord) and gathers into a Stato of
// its own. The runs go to up to QThread::idealThreadCount() threads
// (InParallelo), and a single run stays on the calling thread. Then, on the
// calling thread and in file order, unisci(stato) takes each run's state. When
// a run fails, unisci still takes what it gathered before the failure, the
// runs after it are dropped and the failure is thrown again: as a scan in order
// stopping at the same record. `lavora` is called from several threads at once
// and must only share what it reads.
//
// `n` is the one count of the scan (Conta(), taken once by the caller, who
// may have sized what it fills by it): records appended meanwhile by another
// workstation are not in this scan, and no run goes past `n`.
template <class Stato, class Lavora, class Unisci>
requires std::is_invocable_v<const Lavora&, const TArchivio&, TTratto, Stato&>
void InTratti(const TArchivio& archivio, int n, const Lavora& lavora, Unisci&& unisci) {
  n = std::max(n, 0);
  const int per = RecordPerTratto(archivio.DimensioneRecord(), n);
  const int quanti = n / per + (n % per ? 1 : 0);
  std::vector<Stato> stati(static_cast<size_t>(quanti));
  std::vector<std::exception_ptr> guasti(static_cast<size_t>(quanti));
  try {
    InParallelo(quanti, FiliPer(quanti, quanti), [&](int k) {
      try {
        const int ultimo = int(std::min<qint64>(n, qint64(k + 1) * per));
        lavora(archivio, TTratto{k * per + 1, ultimo}, stati[size_t(k)]);
      } catch (...) {
        guasti[size_t(k)] = std::current_exception();
        throw;  // no later run begins: it would be dropped
      }
    });
  } catch (...) {
    // Each failure is in guasti, thrown below in file order.
  }
  for (size_t k = 0; k < stati.size(); ++k) {
    unisci(stati[k]);
    if (guasti[k]) std::rethrow_exception(guasti[k]);
  }
}

// The same over the records the file holds now, counted once here.
template <class Stato, class Lavora, class Unisci>
requires std::is_invocable_v<const Lavora&, const TArchivio&, TTratto, Stato&>
void InTratti(TArchivio& archivio, const Lavora& lavora, Unisci&& unisci) {
  const int n = archivio.Conta();
  InTratti<Stato>(static_cast<const TArchivio&>(archivio), n, lavora, std::forward<Unisci>(unisci));
}
