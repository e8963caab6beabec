// The export's encoders, which copy runs of plain characters sixteen or eight
// at a time, against the same rule worked out one character at a time, on
// random texts of every length up to a few blocks.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

#include "common/core/CodificaExcel.h"
#include "common/core/Cp1252.h"
#include "common/core/TestoCella.h"
#include "tests/harness/Harness.h"

using Codifica = QuorvelTest;

namespace {

// Mostly plain characters, so that long runs meet the ones that end them
// at every place of a block.
char16_t UnitaCasuale(std::mt19937& g) {
  static const char16_t scelte[] = {u'&',   u'<',   u'>',   u' ',   u' ',   u'\t',  u'\n',
                                    u'\r',  0,      0x1F,   0x7F,   0x80,   0x81,   0x9F,
                                    0xA0,   0xE8,   0xFF,   0x20AC, 0x2019, 0x0152, 0xFDD0,
                                    0xFFFE, 0xFFFF, 0xD83D, 0xDE00, 0x4E2D};
  switch (g() % 4) {
    case 0: return scelte[g() % std::size(scelte)];
    case 1: return char16_t(g() % 0x10000);
    case 2: return char16_t(g() % 0x100);
    default: return char16_t(0x21 + g() % 0x5E);
  }
}

}  // namespace

TEST_F(Codifica, TextsEncodeAsTheOneCharacterAtATimeRule) {
  std::mt19937 g(424242);
  for (int prova = 0; prova < 40000; ++prova) {
    QString t;
    for (int k = int(g() % 70); k > 0; --k) {
      // Now and then a whole surrogate pair.
      if (g() % 16 == 0) {
        t += QChar(char16_t(0xD800 + g() % 0x400));
        t += QChar(char16_t(0xDC00 + g() % 0x400));
      } else {
        t += QChar(UnitaCasuale(g));
      }
    }
    const TTestoCella cella{QStringView(t)};
    ASSERT_EQ(CodificaEsportata(cella), CodificaEsportataSemplice(cella))
        << t.toUtf8().toHex().constData();
  }
}

TEST_F(Codifica, BytesEncodeAsTheirTextAndAsTheOneByteAtATimeRule) {
  std::mt19937 g(171717);
  for (int prova = 0; prova < 40000; ++prova) {
    QByteArray b;
    for (int k = int(g() % 70); k > 0; --k) {
      static const char scelte[] = {'&',    '<',    '>',    ' ',    ' ',    '\t',   '\n',
                                    '\r',   '\0',   '\x1F', '\x7F', '\x80', '\x81', '\x8D',
                                    '\x8F', '\x90', '\x9D', '\xA0', '\xFF'};
      b += g() % 3 == 0 ? scelte[g() % std::size(scelte)]
                        : (g() % 2 ? char(0x21 + g() % 0x5E) : char(g() % 0x100));
    }
    const TTestoCella byte = TTestoCella::Cp1252(b.constData(), b.size());
    const QString testo = FromCp1252(b);
    const QByteArray attesa = CodificaEsportataSemplice(byte);
    ASSERT_EQ(CodificaEsportata(byte), attesa) << b.toHex().constData();
    ASSERT_EQ(CodificaEsportata(TTestoCella(QStringView(testo))), attesa) << b.toHex().constData();
  }
}

TEST_F(Codifica, TheRuleItself) {
  // Markup and line ends as references, a blank after a blank as a
  // reference, controls as blanks, what Windows-1252 lacks as a reference.
  struct Caso {
    QString testo;
    QByteArray atteso;
  };
  const Caso casi[] = {
      {QStringLiteral("a&b<c>d"), "a&amp;b&lt;c&gt;d"},
      {QStringLiteral("a  b   c"), "a &#32;b &#32;&#32;c"},
      {QStringLiteral("a\tb\nc\rd"), "a&#9;b&#10;c&#13;d"},
      {QStringLiteral("a") + QChar(0) + QStringLiteral("\u0001b"), "a &#32;b"},
      {QStringLiteral("\u20AC\u00E8\u00A0"), "\x80\xE8\xA0"},
      {QStringLiteral("\u4E2D\U0001F600"), "&#20013;&#128512;"},
      {QString(QChar(0xD83D)) + QStringLiteral("x"), "&#65533;x"},
      {QStringLiteral("\uFFFE\u0085 x"), " &#32;&#32;x"},
  };
  for (const Caso& c : casi) {
    const TTestoCella cella{QStringView(c.testo)};
    EXPECT_EQ(CodificaEsportataSemplice(cella), c.atteso) << c.testo.toStdString();
    EXPECT_EQ(CodificaEsportata(cella), c.atteso) << c.testo.toStdString();
  }
}

TEST_F(Codifica, CellsOfBothKindsAsThePlainRule) {
  // Texts that are number texts, or nearly: digits, commas, minus signs,
  // blanks and controls around them, zeros in front, long runs of decimals.
  std::mt19937 g(292929);
  static const char16_t scelte[] = {u'0', u'0',  u'1', u'5', u'9', u',', u',', u'-',
                                    u' ', u'\t', 0x7F, u'x', u'.', u'+', u'E', 0x00E8};
  for (int prova = 0; prova < 40000; ++prova) {
    QString t;
    const int n = g() % 8 == 0 ? int(g() % 90) : int(g() % 12);
    for (int k = 0; k < n; ++k)
      t += QChar(g() % 3 == 0 ? scelte[g() % std::size(scelte)] : char16_t(u'0' + g() % 10));
    for (const TipoColonnaExcel tipo : {TipoColonnaExcel::Numero, TipoColonnaExcel::Testo}) {
      const QByteArray attesa = CellaEsportataSemplice(TTestoCella(QStringView(t)), tipo);
      ASSERT_EQ(CellaEsportata(TTestoCella(QStringView(t)), tipo), attesa) << t.toStdString();
      const QByteArray byte = ToCp1252(t);
      ASSERT_EQ(CellaEsportata(TTestoCella::Cp1252(byte.constData(), byte.size()), tipo), attesa)
          << t.toStdString();
    }
  }
}
