/*
 * Checks the helpers behind the schedule card's date and time fields. It tests conversion between
 * Italian month names and two-digit month numbers, and composing "dd/mm/yyyy" and "hh:mm" texts
 * from separate fields. It also tests the per-year file path and strict parsing of real calendar
 * dates only. The last test switches the default QLocale and restores it, so that dates keep their
 * slashes under any locale.
 */
#include <QDate>
#include <QLocale>
#include <QString>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Harness.h"

class Scadenze : public QuorvelTest {};

TEST_F(Scadenze, MonthNamesBothWays) {
  ASSERT_EQ(NomiMesi().size(), 12);
  EXPECT_EQ(NomiMesi().front(), QStringLiteral("Gennaio"));
  EXPECT_EQ(NomiMesi().back(), QStringLiteral("Dicembre"));
  EXPECT_EQ(NumeroMese(QStringLiteral("Gennaio")), QStringLiteral("01"));
  // NumeroMese trims blanks and ignores case, but wants the full name: an abbreviation such as
  // "Dic" gives an empty string.
  EXPECT_EQ(NumeroMese(QStringLiteral("  sETTEMBRE ")), QStringLiteral("09"));
  EXPECT_EQ(NumeroMese(QStringLiteral("dicembre")), QStringLiteral("12"));
  EXPECT_EQ(NumeroMese(QStringLiteral("Dic")), QString());
  EXPECT_EQ(NumeroMese(QString()), QString());
  EXPECT_EQ(NomeMese(QStringLiteral("01")), QStringLiteral("Gennaio"));
  EXPECT_EQ(NomeMese(QStringLiteral(" 12 ")), QStringLiteral("Dicembre"));
  // NomeMese trims blanks but needs exactly two digits from 01 to 12, so "1", "13" and "/1" all
  // give an empty string.
  EXPECT_EQ(NomeMese(QStringLiteral("1")), QString());
  EXPECT_EQ(NomeMese(QStringLiteral("13")), QString());
  EXPECT_EQ(NomeMese(QStringLiteral("/1")), QString());
  // The int overload of NomeMese round-trips with NumeroMese: for example, 9 gives "Settembre",
  // which gives "09", which gives 9.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(NumeroMese(NomeMese(m)).toInt(), m);
}

TEST_F(Scadenze, ComposedDateAndTime) {
  EXPECT_EQ(ComponiDataScadenza(QStringLiteral(" 05 "), QStringLiteral("marzo "),
                                QStringLiteral(" 2026")),
            QStringLiteral("05/03/2026"));
  // An unknown month name makes the composed date nullopt instead of a text with an empty month.
  EXPECT_EQ(ComponiDataScadenza(QStringLiteral("05"), QStringLiteral("Marzolino"),
                                QStringLiteral("2026")),
            std::nullopt);
  EXPECT_EQ(ComponiOraScadenza(QStringLiteral(" 09"), QStringLiteral("05 ")),
            QStringLiteral("09:05"));
  // The year is trimmed before ".sca" is appended to the program folder.
  EXPECT_EQ(PercorsoAnno(QStringLiteral(" 2026 ")),
            Ambiente::CartellaProgramma() + QStringLiteral("2026.sca"));
}

TEST_F(Scadenze, DateConversionAcceptsOnlyRealDates) {
  struct Caso {
    const char* testo;
    QDate data;
  };
  // A valid QDate in a case is the expected result, and an invalid QDate means nullopt is
  // expected. Feb 29 passes only in leap years (2024, 2000, not 1900 or 2026). Single-digit day
  // and month are accepted, as are outer blanks. Other separators, signs, inner blanks, a two- or
  // five-digit year, a three-digit day, year 0 and trailing text are refused.
  const Caso casi[] = {
      {"29/02/2024", QDate(2024, 2, 29)},
      {"29/02/2026", QDate()},
      {"29/02/1900", QDate()},
      {"29/02/2000", QDate(2000, 2, 29)},
      {"31/04/2026", QDate()},
      {"30/04/2026", QDate(2026, 4, 30)},
      {"31/12/2026", QDate(2026, 12, 31)},
      {"00/01/2026", QDate()},
      {"01/13/2026", QDate()},
      {"1/2/2026", QDate(2026, 2, 1)},
      {" 05/03/2026 ", QDate(2026, 3, 5)},
      {"05-03-2026", QDate()},
      {"05.03.2026", QDate()},
      {"05/03/26", QDate()},
      {"05/03/20261", QDate()},
      {"005/03/2026", QDate()},
      {"05/03/2026x", QDate()},
      {"", QDate()},
      {"01/01/0000", QDate()},
      {"+5/03/2026", QDate()},
      {"-5/03/2026", QDate()},
      {"5/ 3/2026", QDate()},
      {"05/03/-202", QDate()},
      {"05/03/+202", QDate()},
      {"05/03/ 2026", QDate()},
  };
  for (const auto& c : casi) {
    const auto d = StrToDate(QString::fromLatin1(c.testo));
    if (c.data.isValid()) {
      EXPECT_EQ(d, c.data) << c.testo;
    } else {
      EXPECT_EQ(d, std::nullopt) << c.testo;
    }
  }
  // The day of "Febbraio" composed and converted, as the schedule card's save does.
  EXPECT_TRUE(StrToDate(*ComponiDataScadenza("29", "Febbraio", "2028")).has_value());
  // Composing does not check the day against the month: 2027 still yields "29/02/2027", and only
  // StrToDate rejects it.
  EXPECT_FALSE(StrToDate(*ComponiDataScadenza("29", "Febbraio", "2027")).has_value());
}

TEST_F(Scadenze, DatesAreWrittenWithSlashesWhateverTheLocale) {
  // The current default locale is kept so that it can be restored after the loop; otherwise later
  // tests would run under the last locale set here.
  const QLocale prima;
  for (const QLocale& l : {QLocale(QLocale::German, QLocale::Germany),
                           QLocale(QLocale::English, QLocale::UnitedStates)}) {
    QLocale::setDefault(l);
    EXPECT_EQ(DateToStr(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    EXPECT_EQ(StrToDate(QStringLiteral("05/03/2026")), QDate(2026, 3, 5));
    // The dotted form is refused even while the German locale, which writes dates that way, is the
    // default.
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.2026")), std::nullopt);
  }
  QLocale::setDefault(prima);
}
