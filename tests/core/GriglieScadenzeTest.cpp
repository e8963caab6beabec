// The schedule grids' rules beneath the widgets: the sort key, the day and
// month rules, and the stable list order the grid sort rests on.

#include <QString>
#include <QStringList>

#include "common/core/GriglieScadenze.h"
#include "common/core/OrdineElenco.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Harness.h"

namespace {

TSchedaScadenza Scheda(const QString& giorno, const QString& mese, const QString& anno,
                       const QString& data, const QString& ore, const QString& minuti) {
  TSchedaScadenza s;
  s.Giorno = giorno;
  s.Mese = mese;
  s.Anno = anno;
  s.DataScadenza = data;
  s.Ore = ore;
  s.Minuti = minuti;
  return s;
}

}  // namespace

TEST(GriglieScadenze, CodiceUnivocoRunsMonthDayHourAndMinutesTogether) {
  struct Caso {
    const char *giorno, *data, *ore, *minuti, *atteso;
  } casi[] = {
      {"05", "05/03/2026", "14", "30", "03051430"},
      {"31", "31/12/2026", "23", "59", "12312359"},
      {"01", "01/01/2027", "00", "00", "01010000"},
      // Blanks stored around any part are not part of the key.
      {" 05", "  05/03/2026 ", "14 ", " 30", "03051430"},
      // A date that is not dd/mm/yyyy gives what its characters 4-5 hold.
      {"5", "5/3/2026", "9", "5", "/2595"},
      {"", "", "", "", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.data);
    const TSchedaScadenza s = Scheda(c.giorno, "Marzo", "2026", c.data, c.ore, c.minuti);
    EXPECT_EQ(CodiceUnivoco(s), QString::fromUtf8(c.atteso));
  }
}

TEST(GriglieScadenze, TheKeysSortInDateAndTimeOrder) {
  // Keys of one year in the order the grids must show them.
  const QStringList ordinate{"01010000", "01010001", "01312359", "02010800",
                             "03050900", "03051430", "10020000", "12312359"};
  const QStringList mescolate{ordinate[5], ordinate[0], ordinate[7], ordinate[3],
                              ordinate[1], ordinate[6], ordinate[2], ordinate[4]};
  QStringList riordinate;
  for (qsizetype i : OrdineElenco(mescolate)) riordinate << mescolate[i];
  EXPECT_EQ(riordinate, ordinate);
}

TEST(GriglieScadenze, EqualKeysKeepTheirOrder) {
  // Positions 0 to 5; the equal keys (1, 3, 4) and (0, 5) keep their order,
  // and letters compare with a-z as A-Z.
  const QStringList chiavi{"b", "A", "c", "a", "A", "B"};
  const std::vector<qsizetype> ordine = OrdineElenco(chiavi);
  EXPECT_EQ(ordine, (std::vector<qsizetype>{1, 3, 4, 0, 5, 2}));
  // Enough equal keys that an unstable sort would mix them up.
  QStringList molte;
  for (int i = 0; i < 200; ++i)
    molte.append(i % 2 ? QStringLiteral("03051430") : QStringLiteral("03051429"));
  const std::vector<qsizetype> o = OrdineElenco(molte);
  for (size_t k = 1; k < o.size(); ++k) {
    if (molte[o[k]] == molte[o[k - 1]]) {
      EXPECT_LT(o[k - 1], o[k]) << k;
    }
  }
  EXPECT_TRUE(OrdineElenco({}).empty());
}

TEST(GriglieScadenze, TheDayRuleComparesTheDateTextsTrimmed) {
  const TSchedaScadenza s = Scheda("05", "Marzo", "2026", " 05/03/2026 ", "14", "30");
  EXPECT_TRUE(ScadenzaDelGiorno(s, QStringLiteral("05/03/2026")));
  EXPECT_TRUE(ScadenzaDelGiorno(s, QStringLiteral(" 05/03/2026")));
  EXPECT_FALSE(ScadenzaDelGiorno(s, QStringLiteral("06/03/2026")));
  EXPECT_FALSE(ScadenzaDelGiorno(s, QStringLiteral("05/03/2027")));
  EXPECT_FALSE(ScadenzaDelGiorno(s, QStringLiteral("5/3/2026")));
  EXPECT_EQ(AnnoData(QStringLiteral("05/03/2027")), QStringLiteral("2027"));
  EXPECT_EQ(AnnoData(QStringLiteral("05/03/2027 ")), QStringLiteral("2027"));
}

TEST(GriglieScadenze, TheMonthRuleReadsTheMonthAndYearFields) {
  struct Caso {
    const char *mese, *anno, *data;  // record's month and year, calendar's date text
    bool elencata;
  } casi[] = {
      {"Marzo", "2026", "01/03/2026", true},
      {"Marzo", "2026", "31/03/2026", true},
      {" marzo ", " 2026", "15/03/2026", true},
      {"MARZO", "2026", "15/03/2026", true},
      {"Marzo", "2027", "15/03/2026", false},  // another year
      {"Aprile", "2026", "15/03/2026", false},
      {"Dicembre", "2026", "31/12/2026", true},
      {"Gennaio", "2026", "01/01/2026", true},
      // A date text that names no month lists nothing, an empty month included.
      {"", "2026", "15/13/2026", false},
      {"", "2026", "15/00/2026", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.mese) + " " + c.anno + " / " + c.data);
    // The date field plays no part: the record's own date says June.
    const TSchedaScadenza s = Scheda("10", c.mese, c.anno, "10/06/2026", "08", "00");
    EXPECT_EQ(TRegolaMese(QString::fromUtf8(c.data))(s), c.elencata);
  }
}
