#pragma once
// An exported spreadsheet file as LibreOffice reads it: converted headless,
// as an Italian user's LibreOffice opens it, to CSV (formulas written as their
// text, the others as the cell's text) and to .ods, whose content.xml tells
// for each cell its value type and whether it holds a formula.
//
// Each conversion runs its own soffice with a profile of its own in the
// test's folder, so tests can run side by side.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace LibreOffice {

// The soffice program, or empty when LibreOffice is not installed.
QString Programma();

struct CellaOds {
  QString tipo;    // office:value-type: "float", "string", ... (empty: no value)
  QString valore;  // office:value of a number
  QString testo;   // what the cell shows
  bool formula = false;
};

struct Foglio {
  QList<QStringList> csv;
  QList<QList<CellaOds>> ods;  // repeated rows and cells written out
  QByteArray contenuto;        // content.xml of the .ods
  QString errore;              // why a conversion failed; empty when both worked
};

// Reads `file` through LibreOffice, working in `cartella` (created).
Foglio Leggi(const QString& file, const QString& cartella);

}  // namespace LibreOffice
