#pragma once
// The four schedule grids: their columns, their exports and their fills
// (what they read from a record is common/core/GriglieScadenze.h).
// The dated grids (imminent, day, month) show 21 columns, the all-records
// grid the first 20; column 0 "N." is the listing number, columns 1 to 19
// the record's fields (kCampiGrigliaScadenze), column 20 CodiceUnivoco.
//
// The fills take what they read as arguments (a path, a date text, today),
// so the windows only hand them the schedule window's controls. Each fill
// empties the grid first and keeps its repainting suspended until the end;
// none of them writes to a year file. A fill that cannot open or read its
// file keeps the rows read before the failure, and no others, and gives the
// failure (none when it read the whole file) for the window's warning.

#include <QDate>
#include <QString>
#include <optional>

#include "common/core/Guasto.h"
#include "common/core/ScadenzeImminenti.h"
#include "common/ui/FinestraGriglia.h"

class TModelloGriglia;

// (The settings table in RiempimentoGriglie.cpp follows this order.)
enum class TipoGrigliaScadenze { Imminenti, Giornaliere, Mensili, Archivio };

// Columns, banner, export and help of one of the four grids.
TImpostazioniGriglia ImpostazioniGrigliaScadenze(TipoGrigliaScadenze tipo);

// Every record of the file at `percorso` (created empty when missing), in
// file order, "N." being its number in the file.
std::optional<Guasto> RiempiScadenzario(TModelloGriglia& griglia, const QString& percorso);

// The records of the date text's year expiring on that date, whatever their
// time; then the sort by CodiceUnivoco (also of the rows read before a failure).
std::optional<Guasto> RiempiGiornaliere(TModelloGriglia& griglia, const QString& testoData);

// The records of the date text's year whose month and year fields are the
// date text's month and year; then the sort, as above.
std::optional<Guasto> RiempiMensili(TModelloGriglia& griglia, const QString& testoData);

// The imminent expiries on `oggi` (ScadenzaImminente) of its year's file and
// of the later years' files that exist (ScansioneImminenti: a record that
// does not convert is skipped, a file that cannot be read is noted), "N."
// counting them in the order read; then sorted by year and CodiceUnivoco, so
// a later year's rows follow this year's. Returns what the scan found.
TEsitoImminenti RiempiImminenti(TModelloGriglia& griglia, const QDate& oggi);
