// The product export as the shop's spreadsheet program reads it: what a card
// holds comes back exactly as its text, never as a formula, codes keep their
// zeros, and the amounts and quantities are numbers the sheet can add up.

#include <array>
#include <vector>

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

  // The product file made of `archivio`, exported from the export window as
  // the user does it (export now: yes; open the file: no). Gives the rows
  // the window's grid held.
  qsizetype Esporta(const QByteArray& archivio) {
    ScriviFile(Percorso("Magazzino.pro"), archivio);
    TfrmExpMagazzino w;
    w.Show();
    const qsizetype righe = w.Griglia().rowCount();
    messaggi.Rispondi(Risposta::Si);
    messaggi.Rispondi(Risposta::No);
    w.cmdEsportaClick();
    return righe;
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
  ASSERT_EQ(Esporta(archivio), kTesti.size());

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

TEST_F(LibreOfficeProdotti, AmountsAreTheSameNumbersInEnglishAndInItalianAndShowAsTyped) {
  // Stock, cost, value, price, VAT rate, price with VAT; a code that looks
  // like an amount; and one amount that is not a number text of the program's.
  struct Caso {
    QString codice;
    std::array<QString, 6> testi;
    std::array<double, 6> valori;
  };
  const std::vector<Caso> casi = {
      {"2,90", {"3", "0,125", "0,375", "2,90", "22", "3,54"}, {3, 0.125, 0.375, 2.9, 22, 3.54}},
      {"A-1", {"-3", "1234,5678", "10,00", "0,50", "4", "0,52"}, {-3, 1234.5678, 10, 0.5, 4, 0.52}},
      {"B",
       {"12000", "12,50", "150000,00", "1000,00", "0", "1000,00"},
       {12000, 12.5, 150000, 1000, 0, 1000}},
  };
  QByteArray archivio;
  for (const Caso& c : casi) {
    TSchedaProdotto p;
    p.Codice = c.codice;
    p.Giacenza = c.testi[0];
    p.Costo = c.testi[1];
    p.Valore = c.testi[2];
    p.Prezzo = c.testi[3];
    p.PercIva = c.testi[4];
    p.PrezzoConIva = c.testi[5];
    archivio += p.Codifica();
  }
  TSchedaProdotto p;
  p.Codice = "C";
  p.Costo = "12 pezzi";
  archivio += p.Codifica();
  Esporta(archivio);

  const int colonne[] = {11, 12, 13, 14, 15, 16};  // in the sheet, from 0
  for (const auto lingua : {LibreOffice::Lingua::Inglese, LibreOffice::Lingua::Italiano}) {
    const bool italiano = lingua == LibreOffice::Lingua::Italiano;
    SCOPED_TRACE(italiano ? "it_IT.UTF-8" : "C.UTF-8");
    const LibreOffice::Foglio f = LibreOffice::Leggi(
        Percorso("Magazzino.xls"), Percorso(italiano ? "lo-it" : "lo-en"), lingua);
    ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
    ASSERT_EQ(f.ods.size(), casi.size() + 2);
    for (size_t r = 0; r < casi.size(); ++r) {
      const QList<LibreOffice::CellaOds>& riga = f.ods[qsizetype(r) + 1];
      ASSERT_GE(riga.size(), 17);
      EXPECT_EQ(riga[0].tipo, "string");
      EXPECT_EQ(riga[0].testo, casi[r].codice);
      // In Italian what the program's windows show, decimals and all.
      for (size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(LibreOffice::CellaNumero(riga[colonne[k]], lingua, casi[r].testi[k],
                                             casi[r].valori[k]));
    }
    const LibreOffice::CellaOds& testo = f.ods.last()[12];
    EXPECT_EQ(testo.tipo, "string");
    EXPECT_EQ(testo.testo, "12 pezzi");
  }
}
