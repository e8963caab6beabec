#pragma once
// What the schedule grids read from a record: the fields of their columns,
// the sort key CodiceUnivoco and the rules of the day and month grids, which
// take the calendar's date as text ("dd/mm/yyyy").

#include <QString>
#include <array>

#include "common/core/SchedaScadenza.h"

// The fields of grid columns 1 to 19 (their places in CampiScadenza), in
// column order: the record's fields without day, month, year, hour, minutes
// and days of notice, with the notes after the two flags.
inline constexpr std::array<int, 19> kCampiGrigliaScadenze{3,  6,  8,  9,  10, 11, 12, 13, 14, 15,
                                                           16, 17, 18, 19, 20, 21, 23, 24, 22};

// The month digits of the expiry date, then the day, the hour and the
// minutes, each trimmed: "03051430" for 5 March at 14:30. Its text order is
// the order of the expiries within one year; it holds no year.
QString CodiceUnivoco(const TSchedaScadenza& s);

// The year of a date text: its characters 7 to 10, trimmed.
QString AnnoData(const QString& testoData);

// The day grid: the expiry date, trimmed, is the date text, trimmed.
bool ScadenzaDelGiorno(const TSchedaScadenza& s, const QString& testoData);

// The month grid: the month's name (by the digits 4 and 5 of the date text)
// and the year of the date text, compared with the record's month name and
// year fields, trimmed and, for the name, in lower case. A date text whose
// digits name no month matches nothing.
class TRegolaMese {
 public:
  explicit TRegolaMese(const QString& testoData);
  bool operator()(const TSchedaScadenza& s) const;
  const QString& Anno() const { return anno_; }

 private:
  QString mese_;  // in lower case; empty when the date names no month
  QString anno_;
};
