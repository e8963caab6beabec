// The line of a schedule record in the summary lists and the schedule search,
// and the order those lists keep.

#include <QString>
#include <QStringList>

#include "common/core/RigaElenco.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Campioni.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OrdinaRighe.h"

using RigaScadenzaTest = QuorvelTest;

namespace {

QString Blank(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

TEST_F(RigaScadenzaTest, EveryColumnInItsPlace) {
  const QString riga = RigaScadenza(Campioni::LatteScadenza());
  const QString attesa =
      QStringLiteral("Scadenza naturale") + Blank(13) + QStringLiteral("  Data: 15/03/2025") +
      QStringLiteral("  Ora: 00:00") + QStringLiteral("  Latte intero Centrale") + Blank(19) +
      QStringLiteral("  Cod.  LT01") + Blank(21) + QStringLiteral("  Giacenza: 12");
  EXPECT_EQ(riga, attesa);
  EXPECT_EQ(riga.size(), 149);
  // Characters counted from 1.
  EXPECT_EQ(riga.indexOf(QStringLiteral("Data:")) + 1, 33);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Ora:")) + 1, 51);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Latte")) + 1, 63);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Cod.")) + 1, 105);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Giacenza:")) + 1, 138);
  EXPECT_EQ(riga.indexOf(QStringLiteral("12")) + 1, 148);
}

TEST_F(RigaScadenzaTest, ColumnsAreTrimmedCutAndFilled) {
  TSchedaScadenza s = Campioni::LatteScadenza();
  s.Causale = QStringLiteral(" Merce danneggiata durante il trasporto\t");  // 38 once trimmed
  s.Codice = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");              // 30
  s.NomeProdotto = QStringLiteral("  Parmigiano Reggiano stagionato 36 mesi ");
  s.Produttore = QStringLiteral("Caseificio");
  s.Giacenza = QStringLiteral("  1234567890 ");
  const QString riga = RigaScadenza(s);
  EXPECT_EQ(riga.left(30), QStringLiteral("Merce danneggiata durante il t"));
  // Name, one blank and producer cut at the 40th character: the producer is gone.
  EXPECT_EQ(riga.mid(62, 40), QStringLiteral("Parmigiano Reggiano stagionato 36 mesi C"));
  EXPECT_EQ(riga.mid(110, 25), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
  EXPECT_EQ(riga.mid(147), QStringLiteral("1234567890"));

  // Empty texts: a cause of 30 blanks and no stock, so the line ends in a blank.
  const QString vuota = RigaScadenza(TSchedaScadenza{});
  EXPECT_EQ(vuota.size(), 147);
  EXPECT_EQ(vuota.left(30), Blank(30));
  EXPECT_TRUE(vuota.endsWith(QStringLiteral("  Giacenza: ")));
  EXPECT_EQ(vuota.mid(62, 40), Blank(40));
}

TEST_F(RigaScadenzaTest, ListedByCauseThenByTheDateAsWritten) {
  auto Riga = [](const char* causale, const char* data, const char* ora = "08:30") {
    TSchedaScadenza s = Campioni::LatteScadenza();
    s.Causale = QString::fromUtf8(causale);
    s.DataScadenza = QString::fromUtf8(data);
    s.OraScadenza = QString::fromUtf8(ora);
    return RigaScadenza(s);
  };
  QStringList righe{
      Riga("Scadenza naturale", "02/01/2025"),          Riga("Reso", "31/12/2025"),
      Riga("Scadenza naturale", "01/12/2025", "09:00"), Riga("", "15/06/2025"),
      Riga("Scadenza naturale", "01/12/2025", "08:00"), Riga("scadenza", "01/01/2025")};
  // An empty cause first (blanks), small letters as capitals, a cause that
  // begins a longer one before it; the day comes first in the date, so
  // December's first day before January's second.
  EXPECT_EQ(OrdinaRighe(righe).numeri, (std::vector<int>{4, 2, 6, 5, 3, 1}));
}
