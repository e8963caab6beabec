#pragma once
// The export command of the five grid windows: asks, writes the grid into
// the spreadsheet file in the program folder, reports a failure and offers
// to open the file.

#include <QList>
#include <QString>

#include "common/core/EsportazioneExcel.h"

class TModelloGriglia;

// What an export of a grid whose fill could not read its whole file says
// instead of the success.
inline const QString kEsportazioneIncompleta = QStringLiteral(
    "Attenzione: l'archivio non è stato letto per intero; il file di Excel contiene solo le "
    "schede lette.");

// Writes the grid's columns 1 to colonne.size() (column 0, the running
// number, is never written) under the given titles and widths into the file
// `nomeFile` of the program folder, with the worksheet `nomeFoglio`.
// `letturaIncompleta` is what the grid's fill could not read (the file and
// the cause); when it is not empty the export says that the file holds only
// the rows read, never that the archive was exported.
void EsportazioneExcel(const QString& nomeFile, const QString& nomeFoglio,
                       const QList<ColonnaExcel>& colonne, const TModelloGriglia& griglia,
                       const QString& letturaIncompleta = {});
