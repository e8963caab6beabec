// Cells are written in runs of plain characters: what breaks a run (markup,
// a blank after a blank, a tab, a forbidden character, a character beyond
// ASCII) comes out the same wherever it falls, at the start, in the middle or
// at the end of a run, short runs and long ones alike.

#include "common/core/EsportazioneExcel.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"

using Sequenze = QuorvelTest;

TEST_F(Sequenze, WhatBreaksARunIsWrittenTheSameWhereverItFalls) {
  struct Caso {
    QString cella;
    QByteArray scritta;
  };
  const std::vector<Caso> casi = {
      {QStringLiteral("abcdefgh"), "abcdefgh"},
      {QStringLiteral("abcdefghi"), "abcdefghi"},
      {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789~!"),
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789~!"},
      {QStringLiteral("a b c d e f g h i j k"), "a b c d e f g h i j k"},
      // Blank after blank across the eighth and ninth character, and at the start of a run.
      {QStringLiteral("abcdefg  hijklmnopq"), "abcdefg &#32;hijklmnopq"},
      {QStringLiteral("abcdefgh  ijklmnopq"), "abcdefgh &#32;ijklmnopq"},
      {QStringLiteral("a") + QString(9, u' ') + QStringLiteral("b"),
       "a &#32;&#32;&#32;&#32;&#32;&#32;&#32;&#32;b"},
      {QStringLiteral("x\u0090 abcdefghij"), "x &#32;abcdefghij"},
      {QStringLiteral("0123456 \u0001 89abcdef"), "0123456 &#32;&#32;89abcdef"},
      // Markup and tab at each end of a group of eight.
      {QStringLiteral("abcdefgh&ijklmnop"), "abcdefgh&amp;ijklmnop"},
      {QStringLiteral("abcdefg<ijklmnop>"), "abcdefg&lt;ijklmnop&gt;"},
      {QStringLiteral("&bcdefghijklmnop"), "&amp;bcdefghijklmnop"},
      {QStringLiteral("abcdefg\tabcdefgh"), "abcdefg&#9;abcdefgh"},
      // Beyond ASCII: Windows-1252 bytes, references, forbidden as blanks.
      {QStringLiteral("perch\u00E9 cos\u00EC citt\u00E0 \u20AC 12,50"),
       "perch\xE9 cos\xEC citt\xE0 \x80 12,50"},
      {QStringLiteral("~~~~~~~\u007F~~~~~~~~"), "~~~~~~~ ~~~~~~~~"},
      {QStringLiteral("abcdefgh\u0141ijklmnop\U0001F600q"), "abcdefgh&#321;ijklmnop&#128512;q"},
  };
  QStringList celle;
  for (const Caso& c : casi) celle << c.cella;
  const QString percorso = Percorso(QStringLiteral("Sequenze.xls"));
  ScriviEsportazioneExcel(percorso, QStringLiteral("Foglio"), {{QStringLiteral("Titolo"), 100}},
                          int(celle.size()),
                          [&](int riga, QStringView* cella) { cella[0] = celle[riga]; });
  QByteArray attesa =
      Excel::Intestazione("Foglio") + "<tr>" + Excel::Titolo("Titolo", 100) + "</tr>";
  for (const Caso& c : casi) attesa += "<tr>" + Excel::Dato(c.scritta) + "</tr>";
  EXPECT_EQ(LeggiFile(percorso), attesa + Excel::kFine);
}
