/*
 * Reads record fields for the schedule grids: the sort key, the year of a date text and the day
 * and month grid rules.
 */
#include "common/core/GriglieScadenze.h"

#include "common/core/Testo.h"

QString CodiceUnivoco(const TSchedaScadenza& s) {
  // Positions are one-based: in "dd/mm/yyyy", characters 4 and 5 are the month digits.
  return MidStr(Trim(s.DataScadenza), 4, 2) + Trim(s.Giorno) + Trim(s.Ore) + Trim(s.Minuti);
}

QString AnnoData(const QString& testoData) { return Trim(MidStr(testoData, 7, 4)); }

bool ScadenzaDelGiorno(const TSchedaScadenza& s, const QString& testoData) {
  return TrimVista(s.DataScadenza) == TrimVista(testoData);
}

TRegolaMese::TRegolaMese(const QString& testoData)
    : mese_(LowerCase(NomeMese(MidStr(testoData, 4, 2)))), anno_(AnnoData(testoData)) {}

bool TRegolaMese::operator()(const TSchedaScadenza& s) const {
  // An empty mese_ rejects every record, even one whose month field is blank.
  return !mese_.isEmpty() && TrimVista(s.Anno) == anno_ && LowerCase(Trim(s.Mese)) == mese_;
}
