// The schedule card's print: the rows of the sheet and the printed page.

#include <QCheckBox>

#include "schedule/StampaScadenza.h"
#include "tests/harness/Campioni.h"
#include "tests/report/Aiuti.h"
#include "tests/schedule/Scadenzario.h"

namespace {

// The twenty captions in the order of the sheet. Index n pairs with kValoriCompilata[n] and
// kValoriVuota[n]. Rows 20 to 23 of the sheet have no caption here.
const char* const kDidascalie[20] = {"Data scadenza:",
                                     "Ora scadenza:",
                                     "Giorni preavviso:",
                                     "Codice articolo:",
                                     "Nome prodotto:",
                                     "Produttore:",
                                     "Tipologia:",
                                     "Fornitore:",
                                     "Recapito preferenziale:",
                                     "Estremi documento di acquisto:",
                                     "Data acquisto:",
                                     "Costo:",
                                     "Collocazione in magazzino:",
                                     "Causale scadenza:",
                                     "Descrizione prodotto:",
                                     "Prezzo IVA inclusa:",
                                     "Giacenza:",
                                     "Note:",
                                     "Merce da smaltire:",
                                     "Pagamento effettuato:"};

// The yogurt as the card passes it, with blanks left around some texts.
TSchedaScadenza SchedaCompilata() {
  // Starts from the shared yogurt sample and sets only the fields whose printed form the tests
  // check.
  TSchedaScadenza s = Campioni::YogurtScadenza();
  // The blanks around " Marzo ", " 30" and "1,15 " do not reach the print: the rows give "05 Marzo
  // 2026", "09:30" and "€ 1,15".
  s.Mese = QStringLiteral(" Marzo ");
  s.Ore = QStringLiteral("09");
  s.Minuti = QStringLiteral(" 30");
  s.OraScadenza = QStringLiteral("09:30");
  s.GiorniPreavviso = QStringLiteral("7");
  s.Tipologia = QStringLiteral("Latticini");
  s.Costo = QStringLiteral("1,15 ");
  // Written as an escape, so the comparison is exact whatever the encoding of the source file.
  s.DaSmaltire = QStringLiteral("S\u00EC");
  s.Pagato = QStringLiteral("No");
  return s;
}

// The printed values in caption order. The date joins day, month and year, and Costo and
// PrezzoConIva gain a "€ " prefix.
const QStringList kValoriCompilata = {"05 Marzo 2026",
                                      "09:30",
                                      "7",
                                      "LAT-0042",
                                      "Yogurt bianco intero",
                                      "Caseificio Val Brenta",
                                      "Latticini",
                                      "Distribuzione Alimentare Nord",
                                      "ordini@dan-esempio.it",
                                      "DDT n. 1187",
                                      "03/12/2025",
                                      "€ 1,15",
                                      "Cella frigo 2",
                                      "Scadenza naturale",
                                      "Yogurt da latte fresco",
                                      "€ 2,08",
                                      "24",
                                      "Tenere tra 0 e 4 gradi",
                                      "S\u00EC",
                                      "No"};

// A card with nothing typed: only its design values.
TSchedaScadenza SchedaVuota() {
  // Fields not set stay empty strings and print as empty values.
  TSchedaScadenza s;
  s.Anno = QStringLiteral("2026");
  s.Ore = QStringLiteral("00");
  s.Minuti = QStringLiteral("00");
  s.Costo = QStringLiteral("0,00");
  s.PrezzoConIva = QStringLiteral("0,00");
  s.Giacenza = QStringLiteral("0");
  s.DaSmaltire = QStringLiteral("No");
  s.Pagato = QStringLiteral("No");
  return s;
}

// Day and month are empty, yet the blanks that join them to the year stay: "" + " " + "" + " " +
// "2026" gives "  2026".
const QStringList kValoriVuota = {"  2026", "00:00",  "", "", "", "",       "",  "", "",   "",
                                  "",       "€ 0,00", "", "", "", "€ 0,00", "0", "", "No", "No"};

}  // namespace

using StampaScadenzaTest = ReportTest;

TEST_F(StampaScadenzaTest, TheRowsOfAFilledAndOfAnEmptyCard) {
  const TRigheScheda piena = RigheScadenza(SchedaCompilata());
  const TRigheScheda vuota = RigheScadenza(SchedaVuota());
  // The sheet has 24 rows. Each of the four past the captions holds a single blank as caption and
  // as value.
  for (int n = 0; n < 24; ++n) {
    SCOPED_TRACE(n + 1);
    const QString didascalia = n < 20 ? QString::fromUtf8(kDidascalie[n]) : QStringLiteral(" ");
    EXPECT_EQ(piena[n].didascalia, didascalia);
    EXPECT_EQ(vuota[n].didascalia, didascalia);
    EXPECT_EQ(piena[n].valore, n < 20 ? kValoriCompilata[n] : QStringLiteral(" "));
    EXPECT_EQ(vuota[n].valore, n < 20 ? kValoriVuota[n] : QStringLiteral(" "));
  }
  // Emptied hour or minutes leave the colon; a flag that is neither text counts as not ticked.
  TSchedaScadenza s = SchedaCompilata();
  s.Ore.clear();
  // Only the exact text "Sì" ticks a flag, so the lowercase "si" prints as "No".
  s.DaSmaltire = QStringLiteral("si");
  s.Pagato = QStringLiteral("S\u00EC");
  const TRigheScheda r = RigheScadenza(s);
  // With Ore cleared, the time is "" + ":" + "30", the minutes trimmed from " 30".
  EXPECT_EQ(r[1].valore, QStringLiteral(":30"));
  EXPECT_EQ(r[18].valore, QStringLiteral("No"));
  EXPECT_EQ(r[19].valore, QStringLiteral("S\u00EC"));
  // Nothing of the whole record that is not on the card: a made-up date is not printed.
  s = SchedaVuota();
  s.DataScadenza = QStringLiteral("01/01/2026");
  s.OraScadenza = QStringLiteral("12:00");
  // Rows 0 and 1 come only from Anno, Ore and Minuti, so DataScadenza and OraScadenza set on the
  // record change nothing.
  EXPECT_EQ(RigheScadenza(s)[0].valore, QStringLiteral("  2026"));
  EXPECT_EQ(RigheScadenza(s)[1].valore, QStringLiteral("00:00"));
}

TEST_F(StampaScadenzaTest, PrintsOnePageAfterTheDialogEachTime) {
  RICHIEDE_STRUMENTI_PDF();
  // Two prints in a row: each must open its own dialog and write its own file, and read the clock
  // at the time it prints.
  for (int volta = 1; volta <= 2; ++volta) {
    SCOPED_TRACE(volta);
    if (volta == 2) ImpostaAdesso(QDateTime(QDate(2026, 12, 12), QTime(10, 45, 5)));
    StampaScadenza(nullptr, SchedaCompilata());
    EXPECT_EQ(stampa.dialoghi, volta);
    // ASSERT, so that last() below is never reached on a list shorter than expected.
    ASSERT_EQ(stampa.fileProdotti.size(), volta);
    EXPECT_TRUE(messaggi.mostrati.empty());
    const QString file = stampa.fileProdotti.last();
    EXPECT_EQ(InfoPdf(file).value("Pages"), QStringLiteral("1"));
    // contains() matches whole lines, so each caption and its value must come out on one line, one
    // blank apart.
    const QStringList righe = TestoPdf(file).split(QLatin1Char('\n'));
    EXPECT_TRUE(righe.contains(QStringLiteral("SCHEDA SCADENZA")));
    for (int n = 0; n < 20; ++n)
      EXPECT_TRUE(righe.contains(QString::fromUtf8(kDidascalie[n]) + QLatin1Char(' ') +
                                 kValoriCompilata[n]))
          << kDidascalie[n];
    EXPECT_TRUE(righe.contains(
        volta == 1 ? QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")
                   : QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:45:05")));
    // The design's placeholders never reach the paper.
    const QString tutto = righe.join(QLatin1Char('\n'));
    // "Campo" and "Titolo Scheda" are texts of the design that the print must replace.
    EXPECT_FALSE(tutto.contains(QStringLiteral("Campo")));
    EXPECT_FALSE(tutto.contains(QStringLiteral("Titolo Scheda")));
  }
  // A cancelled dialog prints nothing.
  stampa.conferma = false;
  StampaScadenza(nullptr, SchedaCompilata());
  // The cancelled dialog is still counted, but no third file appears.
  EXPECT_EQ(stampa.dialoghi, 3);
  EXPECT_EQ(stampa.fileProdotti.size(), 2);
}

TEST_F(StampaScadenzaTest, AnEmptyCardPrintsItsDesignValues) {
  RICHIEDE_STRUMENTI_PDF();
  StampaScadenza(nullptr, SchedaVuota());
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  const QStringList righe = TestoPdf(stampa.fileProdotti[0]).split(QLatin1Char('\n'));
  for (int n = 0; n < 20; ++n)
    EXPECT_TRUE(righe.contains(
        (QString::fromUtf8(kDidascalie[n]) + QLatin1Char(' ') + kValoriVuota[n]).simplified()))
        << kDidascalie[n];
}

// "Stampa" on the schedule card: what the card shows, saved or not.
class StampaDallaScheda : public Scadenzario {
 protected:
  // Forces the long time format to "HH:mm:ss" so the footer reads 10:30:00. The former format is
  // kept first so TearDown can put it back for later tests.
  void SetUp() override {
    Scadenzario::SetUp();
    formatoOra_ = FormatSettings().LongTimeFormat;
    FormatSettings().LongTimeFormat = QStringLiteral("HH:mm:ss");
  }
  void TearDown() override {
    FormatSettings().LongTimeFormat = formatoOra_;
    Scadenzario::TearDown();
  }

  // Clicks the card's print button and returns the lines of the new PDF. When no file was added it
  // returns an empty list, so the callers' checks fail instead of reading an earlier print.
  QStringList Stampata() {
    const auto prima = stampa.fileProdotti.size();
    Clic(f->cmdStampa);
    EXPECT_EQ(stampa.fileProdotti.size(), prima + 1);
    if (stampa.fileProdotti.size() != prima + 1) return {};
    EXPECT_EQ(InfoPdf(stampa.fileProdotti.last()).value("Pages"), QStringLiteral("1"));
    return TestoPdf(stampa.fileProdotti.last()).split(QLatin1Char('\n'));
  }

 private:
  QString formatoOra_;
};

TEST_F(StampaDallaScheda, ANewCardAndALoadedOneWithUnsavedChanges) {
  RICHIEDE_STRUMENTI_PDF();
  ApriAnno();
  // A new card, right after the year is opened, prints the design values: year only, zeros and two
  // "No" flags.
  QStringList righe = Stampata();
  for (const char* riga : {"SCHEDA SCADENZA", "Data scadenza: 2026", "Ora scadenza: 00:00",
                           "Giorni preavviso:", "Costo: € 0,00", "Prezzo IVA inclusa: € 0,00",
                           "Giacenza: 0", "Merce da smaltire: No", "Pagamento effettuato: No",
                           "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"})
    EXPECT_TRUE(righe.contains(QString::fromUtf8(riga))) << riga;

  Archivia({Record(1), Record(2)});
  Clic(f->cmdUltimo);
  // The second record is now on the card. Its printed lines come from Record(2), except for what
  // the next two lines change without saving.
  ASSERT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
  // The blanks typed around the name are trimmed on the print, which shows "Nome prodotto: Yogurt
  // magro".
  Scrivi(f->txtCodFisc, QStringLiteral("  Yogurt magro  "));
  f->chkDaConfermare->setChecked(true);
  righe = Stampata();
  for (const char* riga :
       {"Data scadenza: 02 Marzo 2026", "Ora scadenza: 08:15", "Giorni preavviso: 2",
        "Codice articolo: Codice 2", "Nome prodotto: Yogurt magro", "Costo: € 1,50",
        "Merce da smaltire: Sì", "Pagamento effettuato: Sì", "Note: Note 2"})
    EXPECT_TRUE(righe.contains(QString::fromUtf8(riga))) << riga;
  // One dialog per print: the new card's and this one.
  EXPECT_EQ(stampa.dialoghi, 2);
  // Printing saves nothing.
  EXPECT_EQ(Archiviate()[1], Record(2));
  EXPECT_TRUE(messaggi.mostrati.empty());
}
