// Characters that XML and HTML forbid never reach the export file: they are
// read back as blanks, by a strict XML reader of each cell and byte by byte.

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "common/core/Cp1252.h"
#include "common/core/EsportazioneExcel.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"

namespace {

// What a strict reader makes of a cell's bytes, or nothing when it refuses them.
std::optional<QString> LetturaRigorosa(const QByteArray& cella) {
  QXmlStreamReader r(QStringLiteral("<c>") + FromCp1252(cella) + QStringLiteral("</c>"));
  QString testo;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isCharacters()) testo += r.text();
  }
  if (r.hasError()) return std::nullopt;
  return testo;
}

// A character an HTML or XML document may hold, as itself or as a reference.
bool Ammesso(char32_t c) {
  if (c == 0x09 || c == 0x0A || c == 0x0D) return true;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  return (c & 0xFFFF) < 0xFFFE && c <= 0x10FFFF;
}

}  // namespace

using Caratteri = QuorvelTest;

TEST_F(Caratteri, WhatTheFileMayNotHoldIsReadBackAsBlanks) {
  // Every control character but tab, LF and CR, the five code points
  // Windows-1252 leaves undefined among them, and the non-characters.
  QString vietati;
  for (char32_t c = 0; c < 0x20; ++c)
    if (c != 0x09 && c != 0x0A && c != 0x0D) vietati += QChar(c);
  for (char32_t c = 0x7F; c <= 0x9F; ++c) vietati += QChar(c);
  for (char16_t c : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D'}) vietati += QChar(c);
  vietati += QStringLiteral("\uFFFE\uFFFF\uFDD0\uFDEF");
  vietati += QString::fromUcs4(U"\U0001FFFE\U0010FFFF");

  struct Caso {
    QString cella;
    QString letta;
  };
  const std::vector<Caso> casi = {
      {QStringLiteral("A") + vietati + QStringLiteral("B"),
       QStringLiteral("A") + QString(vietati.toUcs4().size(), u' ') + QStringLiteral("B")},
      // Tab, CR and LF stay; a blank beside a forbidden character keeps its length.
      {QStringLiteral("a\tb\rc\nd\r\ne"), QStringLiteral("a\tb\rc\nd\r\ne")},
      {QStringLiteral("x \u0001 y\u0090\u0090z"), QStringLiteral("x   y  z")},
      // Everything else stays as it was: markup, Windows-1252, beyond it.
      {QStringLiteral("<&> \u20AC\u00E9 \u0141 \U0001F600"),
       QStringLiteral("<&> \u20AC\u00E9 \u0141 \U0001F600")},
  };
  QStringList celle;
  for (const Caso& c : casi) celle << c.cella;
  const QString percorso = Percorso(QStringLiteral("Prova.xls"));
  ScriviEsportazioneExcel(percorso, QStringLiteral("Foglio\u0007"),
                          {{QStringLiteral("Titolo\u009D"), 100}}, int(celle.size()),
                          [&](int riga, QStringView* cella) { cella[0] = celle[riga]; });
  const QByteArray file = LeggiFile(percorso);

  // Byte by byte: no control byte, and none of the five that have no character.
  for (qsizetype i = 0; i < file.size(); ++i) {
    const auto b = static_cast<unsigned char>(file[i]);
    EXPECT_TRUE(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 &&
                b != 0x9D)
        << "byte " << int(b) << " at " << i;
  }
  // Every reference names a character a document may hold.
  const QRegularExpression riferimento(QStringLiteral("&#(\\d+);"));
  for (const auto& m : riferimento.globalMatch(QString::fromLatin1(file)))
    EXPECT_TRUE(Ammesso(char32_t(m.captured(1).toUInt()))) << m.captured(0).toStdString();

  EXPECT_TRUE(file.contains("<x:Name>Foglio </x:Name>"));
  EXPECT_TRUE(file.contains(">Titolo </td>"));
  const QByteArray dato = Excel::Dato("x");
  const QByteArray apri = dato.left(dato.indexOf('>') + 1);
  qsizetype da = 0;
  for (const Caso& c : casi) {
    da = file.indexOf(apri, da);
    ASSERT_GE(da, 0);
    da += apri.size();
    const QByteArray cella = file.mid(da, file.indexOf("</td>", da) - da);
    EXPECT_EQ(LetturaRigorosa(cella), c.letta) << cella.toStdString();
  }
}
