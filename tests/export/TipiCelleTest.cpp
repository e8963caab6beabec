// What a cell becomes in the file: a cell of a text column is marked as text
// (so the sheet shows it as typed, never as a formula, zeros kept), a cell of
// a number column holding a number stays a number; and a cell is trimmed of
// what is written as blanks, also when that is a control character at its end.

#include "common/core/Cp1252.h"
#include "common/core/EsportazioneExcel.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"

using TipiCelle = QuorvelTest;

TEST_F(TipiCelle, NumberColumnsKeepNumberTextsAndMarkEverythingElseAsText) {
  struct Caso {
    QString testo, numero;  // the cells of the text and the number column
    QByteArray scrittoTesto, scrittoNumero;
  };
  using Excel::Dato;
  using Excel::Numero;
  const auto numero = Excel::CellaNumero;
  const std::vector<Caso> casi = {
      {"=1+1", "12,50", Dato("=1+1"), numero("12.50", 2, "12,50")},
      {"0012345", "-3", Dato("0012345"), numero("-3", 0, "-3")},
      {"12,50", " 0 ", Dato("12,50"), numero("0", 0, "0")},
      {"0,125", "0,125", Dato("0,125"), numero("0.125", 3, "0,125")},
      {"x", "1234,5678", Dato("x"), numero("1234.5678", 4, "1234,5678")},
      {"x", "-4,50", Dato("x"), numero("-4.50", 2, "-4,50")},
      // The value has no zeros in front and a digit before its point; the
      // text stays as it was.
      {"@A1", ",5", Dato("@A1"), numero("0.5", 1, ",5")},
      {"x", "-,25", Dato("x"), numero("-0.25", 2, "-,25")},
      {"x", "007", Dato("x"), numero("7", 0, "007")},
      {"x", "00,10", Dato("x"), numero("0.10", 2, "00,10")},
      {"x", "5,", Dato("x"), numero("5", 0, "5,")},
      // Past fifteen decimals the format shows fifteen; the value keeps them all.
      {"x", "0,12345678901234567", Dato("x"),
       numero("0.12345678901234567", 15, "0,12345678901234567")},
      // What is not a number text of the program's is text in a number column too.
      {"+39 333", "=1+1", Dato("+39 333"), Dato("=1+1")},
      {"-2+3", "-2+3", Dato("-2+3"), Dato("-2+3")},
      {"", "+5", Numero(""), Dato("+5")},
      {"x", "1.234", Dato("x"), Dato("1.234")},
      {"x", "1,2,3", Dato("x"), Dato("1,2,3")},
      {"x", "-", Dato("x"), Dato("-")},
      {"x", "12 pezzi", Dato("x"), Dato("12 pezzi")},
      {"x", "1E5", Dato("x"), Dato("1E5")},
      // An empty cell has nothing to mark, in either column; a mark there
      // would reach the number after it in LibreOffice.
      {"x", "", Dato("x"), Numero("")},
      {" ", "12,50", Numero(""), numero("12.50", 2, "12,50")},
  };
  const QList<ColonnaExcel> colonne = {{"Nome", 100, TipoColonnaExcel::Testo},
                                       {"Prezzo", 80, TipoColonnaExcel::Numero}};
  QByteArray righe;
  for (const Caso& c : casi) righe += "<tr>" + c.scrittoTesto + c.scrittoNumero + "</tr>";
  const QByteArray attesa = Excel::Intestazione("F") + "<tr>" + Excel::Titolo("Nome", 100) +
                            Excel::Titolo("Prezzo", 80) + "</tr>" + righe + Excel::kFine;

  // From texts, and from the grids' cells as bytes: the same file.
  ScriviEsportazioneExcel(Percorso("Testi.xls"), "F", colonne, int(casi.size()),
                          [&](int r, QStringView* c) {
                            c[0] = casi[size_t(r)].testo;
                            c[1] = casi[size_t(r)].numero;
                          });
  EXPECT_EQ(LeggiFile(Percorso("Testi.xls")), attesa);
  std::vector<std::pair<QByteArray, QByteArray>> byte;
  for (const Caso& c : casi) byte.emplace_back(ToCp1252(c.testo), ToCp1252(c.numero));
  ScriviEsportazioneExcel(Percorso("Byte.xls"), "F", colonne, int(casi.size()),
                          [&](int r, TTestoCella* c) {
                            const auto& [t, n] = byte[size_t(r)];
                            c[0] = TTestoCella::Cp1252(t.constData(), t.size());
                            c[1] = TTestoCella::Cp1252(n.constData(), n.size());
                          });
  EXPECT_EQ(LeggiFile(Percorso("Byte.xls")), attesa);
}

TEST_F(TipiCelle, ACellIsTrimmedOfWhatIsWrittenAsBlanks) {
  struct Caso {
    QString cella;
    QByteArray scritta;
  };
  const QString lunga = QString(40, u'x');
  const std::vector<Caso> casi = {
      {QStringLiteral("P\tQ R\u007F"), "P&#9;Q R"},
      {QStringLiteral("P\tQ R \u0090"), "P&#9;Q R"},
      {QStringLiteral("\u007F\u009D A \u0001\u007F"), "A"},
      {QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), ""},
      // Within the cell they stay blanks.
      {QStringLiteral("A\u007FB"), "A B"},
      {QStringLiteral(" \u00A0A\u00A0 "), QByteArray(1, '\xA0') + "A\xA0"},
      // Long enough for the runs of eight and sixteen.
      {lunga + QStringLiteral("\u007F"), lunga.toLatin1()},
      {QStringLiteral("\u007F") + lunga + QStringLiteral(" \u007F  \u0090"), lunga.toLatin1()},
      {lunga + QStringLiteral("\u007Fy"), lunga.toLatin1() + " y"},
  };
  // Beyond Windows-1252: a non-character, also as a surrogate pair, and half
  // a pair, which is no blank.
  const std::vector<Caso> utf16 = {
      {QStringLiteral("A\uFFFE"), "A"},
      {QStringLiteral("\uFDD0A") + QString::fromUcs4(U"\U0001FFFE"), "A"},
      {QStringLiteral("A") + QChar(0xD800), "A&#65533;"},
      {QChar(0xDC00) + QStringLiteral("A"), "&#65533;A"},
  };

  auto attesa = [](const std::vector<Caso>& cc) {
    QByteArray a = Excel::Intestazione("F") + "<tr>" + Excel::Titolo("T", 100) + "</tr>";
    for (const Caso& c : cc) a += "<tr>" + Excel::Dato(c.scritta) + "</tr>";
    return a + Excel::kFine;
  };
  auto comeTesti = [&](const QString& nome, const std::vector<Caso>& cc) {
    ScriviEsportazioneExcel(Percorso(nome), "F", {{"T", 100}}, int(cc.size()),
                            [&](int r, QStringView* c) { c[0] = cc[size_t(r)].cella; });
    return LeggiFile(Percorso(nome));
  };
  EXPECT_EQ(comeTesti("Testi.xls", casi), attesa(casi));
  EXPECT_EQ(comeTesti("Utf16.xls", utf16), attesa(utf16));

  // The same cells as the grids keep them, as bytes.
  QList<QByteArray> byte;
  for (const Caso& c : casi) byte << ToCp1252(c.cella);
  ScriviEsportazioneExcel(Percorso("Byte.xls"), "F", {{"T", 100}}, int(byte.size()),
                          [&](int r, TTestoCella* c) {
                            c[0] = TTestoCella::Cp1252(byte[r].constData(), byte[r].size());
                          });
  EXPECT_EQ(LeggiFile(Percorso("Byte.xls")), attesa(casi));
}
