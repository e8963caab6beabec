#pragma once
// The four record arrows of a card (first, previous, next, last), the same
// rule for the product card and the schedule card: a new card (empty record
// number) steps to record 1 with the first, previous and next arrows and to
// the last record with the last arrow; the previous arrow on record 1 and the
// next arrow on the last record do nothing, silently; an empty file shows
// "L'archivio non contiene nessuna scheda." and leaves the card as it was.
// The previous arrow on a record past the end of the file (cut meanwhile by
// another workstation) goes to the last record.

#include <QString>
#include <exception>
#include <functional>

#include "common/core/Archivio.h"

class QLabel;

enum class Freccia { Prima, Precedente, Successiva, Ultima };

struct TRegoleFrecce {
  std::function<TArchivio()> apri;                    // the card's file, by ApriArchivio
  std::function<void(TArchivio&, int)> carica;        // reads record n whole, then loads the card
  std::function<void(const std::exception&)> errore;  // the card's box for a failed file operation
  bool successivaSvuota = false;  // the next arrow on an empty file empties the number
};

// Runs one arrow inside one guard: any failure goes to `regole.errore`, with
// its cause, and the card stays as it was.
void EseguiFreccia(Freccia freccia, QLabel* lblPosizione, const TRegoleFrecce& regole);

inline const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
