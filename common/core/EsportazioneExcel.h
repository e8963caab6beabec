#pragma once
// The spreadsheet export file shared by the five export windows: an HTML page
// holding one table, behind the spreadsheet program's XML header that names
// the worksheet, written as a single line of Windows-1252 text with no line
// end anywhere.
//
// Its subjects, each in a file of its own: the bytes (CodificaExcel.h), the
// block they are encoded into (BloccoByte.h), where and how the file is put
// in place (UscitaEsportazione.h) and the rows encoded on several threads
// while the file is written (EsportazioneParallela.h).

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

#include "common/core/CodificaExcel.h"
#include "common/core/Guasto.h"
#include "common/core/Parallelo.h"
#include "common/core/TestoCella.h"

// Puts the texts of data row `riga` into celle[0] to celle[N - 1], N being
// the number of exported columns. The views must stay valid until the next call.
using RigaEsportata = std::function<void(int riga, QStringView* celle)>;

// Writes the whole file at `percorso`, replacing any file of that name: the
// header with the sheet name, the title row, `righe` data rows of
// colonne.size() cells each and the end. A cell is trimmed of what the file
// writes as blanks (the characters up to the blank and those it may not hold)
// at both ends. The file is put in place as UscitaEsportazione.h says:
// written aside and put in place when whole where it can, so a failure (a
// Guasto, or what `riga` throws) leaves the former file as it was; written
// in place, or into a device, where it must.
void ScriviEsportazioneExcel(const QString& percorso, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne, int righe,
                             const RigaEsportata& riga);

// The same from cells kept as TTestoCella (the grids'), same bytes. Large
// files are encoded in parts on several threads while the file is written:
// `riga` is then called from several threads at once, for different rows in
// no set order, and must only read (a function with state of its own does not
// compile).
using CelleEsportate = TFunzioneCondivisa<void(int riga, TTestoCella* celle)>;
void ScriviEsportazioneExcel(const QString& percorso, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne, int righe,
                             const CelleEsportate& riga);
