// The product export as the shop's spreadsheet program reads it: what a card
// holds comes back exactly as its text, never as a formula, codes keep their
// zeros, and the amounts and quantities are numbers the sheet can add up.

#include "common/core/SchedaProdotto.h"
#include "tests/harness/Harness.h"
#include "tests/harness/LibreOffice.h"
#include "warehouse/ExpMagazzino.h"

namespace {

// Texts a spreadsheet would take for formulas or numbers.
const QStringList kTesti = {
    "=1+1", "=HYPERLINK(\"http://x\";\"clic\")", "+39 333", "-2+3", "@A1", "01020800", "0012345"};

}  // namespace

class LibreOfficeProdotti : public QuorvelTest {
 protected:
  void SetUp() override {
    QuorvelTest::SetUp();
    if (LibreOffice::Programma().isEmpty())
      GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  }
};

TEST_F(LibreOfficeProdotti, CardsComeBackAsTypedAndAmountsAsNumbers) {
  QByteArray archivio;
  for (const QString& t : kTesti) {
    TSchedaProdotto p;
    p.Codice = t;
    p.NomeProdotto = t;
    p.Confezione = t;
    p.Note = t;
    p.DataScadenza = "31/12/2027";
    p.Giacenza = "3";
    p.Costo = "12,50";
    p.Valore = "37,50";
    p.Prezzo = "20,00";
    p.PercIva = "22";
    p.PrezzoConIva = "24,40";
    archivio += p.Codifica();
  }
  ScriviFile(Percorso("Magazzino.pro"), archivio);
  TfrmExpMagazzino w;
  w.Show();
  ASSERT_EQ(w.Griglia().rowCount(), kTesti.size());
  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  w.cmdEsportaClick();

  const LibreOffice::Foglio f = LibreOffice::Leggi(Percorso("Magazzino.xls"), Percorso("lo"));
  ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
  // The title row, then one row per card.
  ASSERT_EQ(f.csv.size(), kTesti.size() + 1);
  ASSERT_EQ(f.ods.size(), kTesti.size() + 1);
  EXPECT_EQ(f.csv[0].value(0), "Codice articolo");
  EXPECT_FALSE(f.contenuto.contains("table:formula")) << f.contenuto.toStdString();
  // Exported columns (from 0): code, name, packaging, note; the expiry date;
  // stock, cost, value, price, VAT rate, price with VAT.
  for (int r = 1; r <= kTesti.size(); ++r) {
    const QString& t = kTesti[r - 1];
    SCOPED_TRACE(t.toStdString());
    const QStringList& csv = f.csv[r];
    const QList<LibreOffice::CellaOds>& ods = f.ods[r];
    ASSERT_GE(csv.size(), 23);
    ASSERT_GE(ods.size(), 23);
    for (int c : {0, 2, 21, 22}) {
      EXPECT_EQ(csv[c], t) << "column " << c;
      EXPECT_EQ(ods[c].tipo, "string") << "column " << c;
      EXPECT_EQ(ods[c].testo, t) << "column " << c;
    }
    EXPECT_EQ(csv[5], "31/12/2027");
    const std::pair<int, const char*> numeri[] = {{11, "3"},  {12, "12.5"}, {13, "37.5"},
                                                  {14, "20"}, {15, "22"},   {16, "24.4"}};
    for (const auto& [c, valore] : numeri) {
      EXPECT_EQ(ods[c].tipo, "float") << "column " << c << ": " << ods[c].testo.toStdString();
      EXPECT_EQ(ods[c].valore, valore) << "column " << c;
    }
  }
}
