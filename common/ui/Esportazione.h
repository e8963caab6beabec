#pragma once
// The export command of the five grid windows: asks, writes the grid into
// the spreadsheet file in the program folder, reports a failure and offers
// to open the file.

#include <QList>
#include <QString>

#include "common/core/EsportazioneExcel.h"

class TModelloGriglia;

// Writes the grid's columns 1 to colonne.size() (column 0, the running
// number, is never written) under the given titles and widths into the file
// `nomeFile` of the program folder, with the worksheet `nomeFoglio`.
void EsportazioneExcel(const QString& nomeFile, const QString& nomeFoglio,
                       const QList<ColonnaExcel>& colonne, const TModelloGriglia& griglia);
