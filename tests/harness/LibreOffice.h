#pragma once
// An exported spreadsheet file as LibreOffice reads it: converted headless,
// as the LibreOffice of an Italian or of an English user opens it, to CSV
// (formulas written as their text, the others as the cell's value) and to
// .ods, whose content.xml tells for each cell its value type, its value,
// what it shows and whether it holds a formula.
//
// Each conversion runs its own soffice with a profile of its own in the
// test's folder, so tests can run side by side.

#include <gtest/gtest.h>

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

// The user's language: the environment soffice runs in (LC_ALL) and its
// profile's locale, which LibreOffice reads numbers and shows them in.
enum class Lingua {
  Italiano,  // it_IT.UTF-8: "12,50" is twelve and a half
  Inglese,   // C.UTF-8: "12.50" is twelve and a half, "12,50" is 1250
};

// A cell of a number column as the sheet of `lingua` reads it: a number,
// `valore`, whatever the language; in Italian it shows `testo`, the program's
// own text.
::testing::AssertionResult CellaNumero(const CellaOds& cella, Lingua lingua, const QString& testo,
                                       double valore);

// Reads `file` through LibreOffice, working in `cartella` (created; one per
// call: it holds the profile of the language given).
Foglio Leggi(const QString& file, const QString& cartella, Lingua lingua = Lingua::Italiano);
// The same for several files at once (one soffice for them all), in their order.
QList<Foglio> Leggi(const QStringList& file, const QString& cartella,
                    Lingua lingua = Lingua::Italiano);

}  // namespace LibreOffice
