#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <tuple>
#include <vector>

#include "common/core/Ambiente.h"
#include "common/core/ScadenzeImminenti.h"
#include "tests/harness/Harness.h"

namespace {

TSchedaScadenza Scadenza(const QString& data, const QString& preavviso,
                         const QString& codice = {}) {
  TSchedaScadenza s;
  s.DataScadenza = data;
  s.GiorniPreavviso = preavviso;
  s.Codice = codice;
  s.DaSmaltire = kNo;
  s.Pagato = kNo;
  return s;
}

QByteArray Records(std::initializer_list<TSchedaScadenza> schede) {
  QByteArray dati;
  for (const auto& s : schede) dati += s.Codifica();
  return dati;
}

}  // namespace

class Imminenti : public QuorvelTest {};

TEST_F(Imminenti, RuleAtBothEnds) {
  const QDate oggi(2026, 12, 12);
  struct Caso {
    const char* data;
    const char* preavviso;
    std::optional<bool> atteso;
  };
  const Caso casi[] = {
      {"12/12/2026", "0", true},     // the day itself with no notice
      {"13/12/2026", "0", false},    // tomorrow with no notice
      {"22/12/2026", "10", true},    // ten days ahead, ten days of notice
      {"22/12/2026", "9", false},    // ... nine days: tomorrow
      {"22/12/2026", "010", true},   // leading zeros as typed
      {"11/12/2026", "0", false},    // yesterday never
      {"11/12/2026", "999", false},  // ... whatever the notice
      {"12/12/2026", "999", true},
      {"1/1/2027", "20", true},  // one-digit day and month still read
      {"31/12/2025", "365", false},
      {"31/04/2026", "10", std::nullopt},  // no such day
      {"29/02/2026", "10", std::nullopt},
      {"12-12-2026", "0", std::nullopt},  // not written with "/"
      {"", "0", std::nullopt},
      {"12/12/2026", "", std::nullopt},
      {"12/12/2026", "a", std::nullopt},
      {"12/12/2026", "1,5", std::nullopt},
  };
  for (const auto& c : casi)
    EXPECT_EQ(ScadenzaImminente(Scadenza(c.data, c.preavviso), oggi), c.atteso)
        << c.data << " " << c.preavviso;
  // Across the new year: 3 January with ten days of notice is imminent on 28 December.
  EXPECT_EQ(ScadenzaImminente(Scadenza("03/01/2027", "10"), QDate(2026, 12, 28)), true);
  EXPECT_EQ(ScadenzaImminente(Scadenza("03/01/2027", "10"), QDate(2026, 12, 23)), false);

  // The whole text of the notice counts: a NUL inside it is no end.
  const QString nul(QChar(0));
  for (const QString& preavviso :
       {"6" + nul + " 6", "6" + nul + "6", nul + "6" + nul + "x", "+" + nul + "6"})
    EXPECT_EQ(ScadenzaImminente(Scadenza("18/12/2026", preavviso), oggi), std::nullopt)
        << preavviso.toUtf8().toHex().toStdString();
  // At the ends it is trimmed like any control character.
  EXPECT_EQ(ScadenzaImminente(Scadenza("18/12/2026", nul + "6" + nul), oggi), true);
}

TEST_F(Imminenti, BadRecordDoesNotHideTheImminentOneAfterIt) {
  ScriviFile(
      Percorso("2026.sca"),
      Records(
          {Scadenza("01/03/2026", "5", "vecchio"), Scadenza("31/04/2026", "5", "rotto"),
           Scadenza("15/12/2026", "x", "rotto"),
           // A NUL between the digits of the three-byte field.
           Scadenza("18/12/2026", QStringLiteral("6") + QChar(0) + QStringLiteral("6"), "rotto"),
           Scadenza("14/12/2026", "3", "vicino"), Scadenza("20/12/2026", "3", "lontano")}) +
          QByteArray(100, 'z'));  // a short tail is no record
  std::vector<std::tuple<QString, int, int>> trovate;
  const auto esito = ScansioneImminenti(
      QDate(2026, 12, 12),
      [&](const TSchedaScadenza& s, int anno, int n) { trovate.emplace_back(s.Codice, anno, n); });
  EXPECT_TRUE(esito.Completa()) << DescrizioneGuasti(esito.guasti).toStdString();
  EXPECT_EQ(esito.imminenti, 1);
  EXPECT_EQ(esito.scartate, 3);
  ASSERT_EQ(trovate.size(), 1u);
  EXPECT_EQ(trovate[0], std::make_tuple(QStringLiteral("vicino"), 2026, 5));
}

TEST_F(Imminenti, LaterYearsThatExistAreReadAndNoneIsCreated) {
  const QDate oggi(2026, 12, 28);
  ScriviFile(Percorso("2026.sca"), Records({Scadenza("30/12/2026", "5", "quest'anno")}));
  ScriviFile(Percorso("2027.sca"), Records({Scadenza("20/02/2027", "10", "lontano"),
                                            Scadenza("03/01/2027", "10", "capodanno")}));
  ScriviFile(Percorso("2029.sca"), Records({Scadenza("01/01/2029", "800", "preavviso lungo")}));
  // Not year files, or past years: never read.
  ScriviFile(Percorso("2025.sca"), Records({Scadenza("30/12/2026", "5", "anno passato")}));
  ScriviFile(Percorso("12345.sca"), Records({Scadenza("30/12/2026", "5", "nome lungo")}));
  ScriviFile(Percorso("20x7.sca"), Records({Scadenza("30/12/2026", "5", "nome strano")}));

  std::vector<std::tuple<QString, int, int>> trovate;
  const auto esito = ScansioneImminenti(oggi, [&](const TSchedaScadenza& s, int anno, int n) {
    trovate.emplace_back(s.Codice, anno, n);
  });
  EXPECT_TRUE(esito.Completa()) << DescrizioneGuasti(esito.guasti).toStdString();
  EXPECT_EQ(esito.imminenti, 3);
  const std::vector<std::tuple<QString, int, int>> attese = {
      {QStringLiteral("quest'anno"), 2026, 1},
      {QStringLiteral("capodanno"), 2027, 2},
      {QStringLiteral("preavviso lungo"), 2029, 1}};
  EXPECT_EQ(trovate, attese);
  EXPECT_FALSE(QFileInfo::exists(Percorso("2028.sca")));
}

TEST_F(Imminenti, MissingCurrentYearIsCreatedEmpty) {
  const auto esito = ScansioneImminenti(QDate(2026, 12, 12));
  EXPECT_TRUE(esito.Completa());
  EXPECT_EQ(esito.imminenti, 0);
  EXPECT_TRUE(QFileInfo(Percorso("2026.sca")).isFile());
  EXPECT_EQ(QFileInfo(Percorso("2026.sca")).size(), 0);
}

TEST_F(Imminenti, UnreadableFileIsReportedAndTheOthersStillRead) {
  // A folder where the year file should be: it cannot be opened.
  ASSERT_TRUE(QDir(Ambiente::CartellaProgramma()).mkdir(QStringLiteral("2026.sca")));
  ScriviFile(Percorso("2027.sca"), Records({Scadenza("03/01/2027", "10", "capodanno")}));
  auto esito = ScansioneImminenti(QDate(2026, 12, 28));
  EXPECT_FALSE(esito.Completa());
  EXPECT_EQ(esito.guasti.size(), 1u);
  EXPECT_EQ(esito.imminenti, 1);

  // With nothing else to read, the failure is still told apart from "no expiries".
  QFile::remove(Percorso("2027.sca"));
  esito = ScansioneImminenti(QDate(2026, 12, 28));
  EXPECT_FALSE(esito.Completa());
  EXPECT_EQ(esito.imminenti, 0);
}

// A folder where a year's file should be cannot be read, whichever year it
// is: it is told like any other file that cannot be read, never passed over.
TEST_F(Imminenti, AFolderInPlaceOfAYearFileIsReportedForEveryYear) {
  ScriviFile(Percorso("2027.sca"), Records({Scadenza("03/01/2027", "10", "capodanno")}));
  ASSERT_TRUE(QDir(Ambiente::CartellaProgramma()).mkdir(QStringLiteral("2028.sca")));
  ScriviFile(Percorso("2029.sca"), Records({Scadenza("01/01/2029", "800", "preavviso lungo")}));
  auto esito = ScansioneImminenti(QDate(2026, 12, 28));
  EXPECT_EQ(DescrizioneGuasti(esito.guasti),
            QStringLiteral("File \"2028.sca\": al posto del file c'è una cartella."));
  EXPECT_EQ(esito.imminenti, 2);

  // The current year's in the same words.
  QFile::remove(Percorso("2026.sca"));
  ASSERT_TRUE(QDir(Ambiente::CartellaProgramma()).mkdir(QStringLiteral("2026.sca")));
  esito = ScansioneImminenti(QDate(2026, 12, 28));
  EXPECT_EQ(DescrizioneGuasti(esito.guasti),
            QStringLiteral("File \"2026.sca\": al posto del file c'è una cartella.\n"
                           "File \"2028.sca\": al posto del file c'è una cartella."));
  EXPECT_EQ(esito.imminenti, 2);
}
