#pragma once
// Where and how the export's file is put in place. A failure names the file
// and the reason that the call which failed gave for it. Three ways, by what
// stands at the path:
// - nothing, or a plain file in a folder that takes a new one: written aside
//   and put in place of the former file only when whole, so a failure leaves
//   the former file as it was; the aside files that killed exports left are
//   removed (RimuoviAvanzi);
// - a plain file in a folder that takes no new file (a shared folder where
//   only the file may be written): written in place, as it always was. The
//   former file is gone from the first byte, so a failure empties the file and
//   says that the former one could not be kept; and the header goes in last,
//   so a file cut short by a kill shows that it is incomplete, never passes
//   for a whole sheet;
// - a device or a pipe (/dev/null, through a link or not): written into, as a
//   file renamed over it would take its place. A pipe that nobody reads is
//   refused: the export would wait for a reader for ever.
// A folder, or a file that may not be written, at the path is refused with
// its reason, never replaced.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <exception>

#include "common/core/BloccoByte.h"
#include "common/core/Guasto.h"
#include "common/core/ScritturaCondivisa.h"

class TUscitaEsportazione {
 public:
  // Opens the file at `percorso` the way that fits what stands there;
  // `nostro` recognises the leftovers of earlier exports. Every failure
  // throws a Guasto naming the file.
  TUscitaEsportazione(const QString& percorso, const TRiconosciAvanzo& nostro);
  ~TUscitaEsportazione();
  TUscitaEsportazione(const TUscitaEsportazione&) = delete;
  TUscitaEsportazione& operator=(const TUscitaEsportazione&) = delete;

  // Hands the block's bytes to the file and empties it. The first block is
  // the header: in place, it is written last.
  void Scrivi(TBloccoByte& b);

  // Puts the file in place, flushed to the disk.
  void Chiudi();

  // After a failure: the file written aside goes with this object. One
  // written in place is emptied, and the failure says that the former file is
  // lost. Throws the failure.
  [[noreturn]] void Annulla(const std::exception_ptr& guasto);

 private:
  enum class Modo { Accanto, SulPosto, Dispositivo };

  void ApriDiretto(Modo modo);
  void ScriviTutto(const char* dati, qint64 n);
  void Sincronizza();
  // A failed system call, by its errno; a failed Qt call, by what the device
  // says of it.
  [[noreturn]] void Errore(const QString& testo, int codice) const;
  [[noreturn]] void Errore(const QString& testo, const QFileDevice& f) const;

  QString percorso_;
  Modo modo_ = Modo::Accanto;
  QSaveFile salva_;
#if defined(Q_OS_UNIX)
  int diretto_ = -1;  // in place, or a device
#else
  QFile diretto_;
#endif
  QByteArray testa_;  // in place: the header, written last
};
