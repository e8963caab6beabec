#pragma once
// The spreadsheet export file shared by the five export windows: an HTML page
// holding one table, behind the spreadsheet program's XML header that names
// the worksheet, written as a single line of Windows-1252 text with no line
// end anywhere.
//
// Texts are escaped ("&", "<", ">") and a character that Windows-1252 lacks
// becomes a numeric character reference, so the sheet shows exactly the text.
// Tab, CR and LF inside a cell become references too, which keeps the file on
// one line, and so does a blank that follows a blank, which HTML would
// otherwise merge into one. A character that XML and HTML forbid (the other
// controls, the non-characters) becomes a blank, so every byte of the file is
// one that a spreadsheet program reads back.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <stdexcept>

#include "common/core/Parallelo.h"
#include "common/core/ScritturaCondivisa.h"
#include "common/core/TestoCella.h"

// What a column holds. A text cell is marked as text for the spreadsheet
// programs (LibreOffice reads the cell's number format "@" from `sdnum`, Excel
// `mso-number-format` from its class), so it reads back as exactly its text:
// "=1+1" never becomes a formula and "0012345" keeps its zeros. A number
// column holds amounts or quantities, which the sheet reads as numbers in any
// language: a number text ("12,50", "-3") carries its value with a point
// (LibreOffice `sdval`, Excel `x:num`) and a format with its decimals, so
// "2,90" shows as 2,90 in an Italian sheet and is 2.9 in an English one; a
// cell of it that is not a plain number text is written as text.
enum class TipoColonnaExcel { Testo, Numero };

struct ColonnaExcel {
  QString titolo;
  int larghezza = 0;
  TipoColonnaExcel tipo = TipoColonnaExcel::Testo;
};

// The file could not be created or written: which file, and why.
class EEsportazione : public Guasto {
 public:
  explicit EEsportazione(const QString& messaggio, Causa causa = Causa::Altro,
                         const QString& file = {}, const QString& motivo = {})
      : Guasto(file, causa, motivo, messaggio) {}
};

// Puts the texts of data row `riga` into celle[0] to celle[N - 1], N being
// the number of exported columns. The views must stay valid until the next call.
using RigaEsportata = std::function<void(int riga, QStringView* celle)>;

// Writes the whole file at `percorso`, replacing any file of that name: the
// header with the sheet name, the title row, `righe` data rows of
// colonne.size() cells each and the end. A cell is trimmed of what the file
// writes as blanks (the characters up to the blank and those it may not hold)
// at both ends. The file is written aside and put in place when whole: a
// failure (EEsportazione, or what `riga` throws) leaves the former file as it
// was, or none where there was none. A folder or a file that may not be
// written at `percorso` is refused, never replaced. Where the file system has
// no unnamed temporary files, the aside files that killed exports left are
// removed (RimuoviAvanzi).
//
// Two cases are written where they stand, and keep no former file:
// - a device or a pipe at `percorso` (/dev/null) is written into; a pipe that
//   nobody reads is refused (EEsportazione), as the export would wait for a
//   reader for ever;
// - a writable file in a folder that takes no new file is written in place.
//   A failure empties it and throws an EEsportazione that says the former file
//   could not be kept; and until the file is whole it begins with a notice
//   that it is incomplete, so a kill never leaves what passes for a sheet.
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

// The bytes the file holds for the text of a data cell, as the export writes
// it (runs of plain characters copied eight or sixteen at a time), and the
// same worked out one character at a time: the plain rule that the fast one
// must agree with. For a text or for a Windows-1252 text's bytes alike.
QByteArray CodificaEsportata(TTestoCella s);
QByteArray CodificaEsportataSemplice(TTestoCella s);

// A whole data cell of a column of the kind given, from its start tag to its
// end tag, as the export writes it, and the same by the plain rule. A cell of
// a number column holding a number text of the program's ("12,50", "-3")
// carries its value in a form no language reads otherwise and a format with
// the text's decimals; any other text is marked as text.
QByteArray CellaEsportata(TTestoCella s, TipoColonnaExcel tipo);
QByteArray CellaEsportataSemplice(TTestoCella s, TipoColonnaExcel tipo);
