#pragma once
// The bytes of the spreadsheet export file: its header, its rows and its end,
// encoded into a block as Windows-1252 text with no line end anywhere.
//
// Texts are escaped ("&", "<", ">") and a character that Windows-1252 lacks
// becomes a numeric character reference, so the sheet shows exactly the text.
// Tab, CR and LF inside a cell become references too, which keeps the file on
// one line, and so does a blank that follows a blank, which HTML would
// otherwise merge into one. A character that XML and HTML forbid (the other
// controls, the non-characters) becomes a blank, so every byte of the file is
// one that a spreadsheet program reads back.
//
// The cells are encoded by fast paths (runs of plain characters copied eight
// or sixteen at a time); each has a plain twin, one character at a time, that
// the tests hold it to.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstddef>

#include "common/core/BloccoByte.h"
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

// The header with the sheet name (the spreadsheet program's XML that names
// the worksheet, the formats of the cells) and the title row.
void ScriviIntestazioneExcel(TBloccoByte& b, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne);
// A data row of n cells; numeri[k] says whether column k holds numbers. A
// cell is trimmed of what the file writes as blanks (the characters up to the
// blank and those it may not hold) at both ends.
void ScriviRigaExcel(TBloccoByte& b, const TTestoCella* celle, const char* numeri, size_t n);
// What ends the file.
void ScriviFineExcel(TBloccoByte& b);

// Whether a file is what an export stopped half way leaves aside, given its
// first and last bytes (all of it, for a shorter one): it begins as every
// export file begins, and does not end as a finished one ends (a whole sheet
// under such a name may be the user's copy).
bool AvanzoEsportazioneExcel(QByteArrayView inizio, QByteArrayView fine);

// The bytes the file holds for the text of a data cell, as the export writes
// it, and the same worked out one character at a time: the plain rule that
// the fast one must agree with. For a text or for a Windows-1252 text's bytes
// alike.
QByteArray CodificaEsportata(TTestoCella s);
QByteArray CodificaEsportataSemplice(TTestoCella s);

// A whole data cell of a column of the kind given, from its start tag to its
// end tag, as the export writes it, and the same by the plain rule. A cell of
// a number column holding a number text of the program's ("12,50", "-3")
// carries its value in a form no language reads otherwise and a format with
// the text's decimals; any other text is marked as text.
QByteArray CellaEsportata(TTestoCella s, TipoColonnaExcel tipo);
QByteArray CellaEsportataSemplice(TTestoCella s, TipoColonnaExcel tipo);
