#pragma once
// The imminent-expiry rule and the scan that the schedule window's alert and
// the imminent grid share.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "common/core/Guasto.h"
#include "common/core/SchedaScadenza.h"

// Imminent today: the expiry date minus the days of notice is on or before
// `oggi` and `oggi` is on or before the expiry date, in whole days (both ends
// included; the time of the expiry plays no part). Nothing when DataScadenza
// is not a "dd/mm/yyyy" date that exists or GiorniPreavviso is not a whole
// number.
std::optional<bool> ScadenzaImminente(const TSchedaScadenza& scheda, const QDate& oggi);

// What one scan found.
struct TEsitoImminenti {
  int imminenti = 0;  // records found imminent
  int scartate = 0;   // records skipped: their date or days of notice do not convert
  // One per file (or folder) that could not be read whole, in the order met;
  // the records read before the failure were still counted.
  std::vector<Guasto> guasti;
  bool Completa() const { return guasti.empty(); }
};

// A record found imminent: the record (valid during the call only), the year
// of the file that holds it and its number in that file, counted from 1.
using TScadenzaTrovata = std::function<void(const TSchedaScadenza& scheda, int anno, int numero)>;

// Reads the file of `oggi`'s year (created empty when missing, like every
// reader) and then, in ascending order, the files of later years that already
// exist (none is created), every record in file order. A record whose date or
// notice does not convert is skipped and the scan goes on; a file that cannot
// be opened or read is noted in `guasti` and the scan goes on with the next.
// `trovata` runs for each imminent record.
TEsitoImminenti ScansioneImminenti(const QDate& oggi, const TScadenzaTrovata& trovata = {});
