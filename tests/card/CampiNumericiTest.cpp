// The card's number fields as they are typed and left, and the three
// calculation buttons with their failure paths.

#include "common/core/Numeri.h"
#include "common/ui/Controlli.h"
#include "tests/card/Scheda.h"
#include "warehouse/DatiPneumatici.h"

namespace {
// Warnings of the three calculation buttons when their inputs do not read as numbers; the lines
// are broken with \r\n.
const QString kCalcolaNonValido = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima "
    "di "
    "premere il pulsante Calcola.");
const QString kScorporaNonValido = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
    "l'aliquota "
    "IVA prima di premere il pulsante Scorpora.");
const QString kValoreNonValido = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di "
    "premere il pulsante Calcola valore.");
}  // namespace

using CampiNumerici = Scheda;

TEST_F(CampiNumerici, TheKeyFiltersAdmitDigitsTheCommaInMoneyOnlyAndTheEditingKeys) {
  struct Caso {
    QLineEdit* edit;
    QString digitato;
    QString atteso;
  };
  // Each character is typed in turn: only the digits reach the whole-number fields, the money
  // fields also keep the comma, and the letters, minus, dot, space and plus are dropped.
  const QString tasti = QStringLiteral("1a-2.,3 E+");
  // Nine typed characters plus 21 z's make 30, so the code edit stops at 30 characters.
  const std::vector<Caso> casi = {
      {frmMagazzino->txtGiacenza, tasti, QStringLiteral("123")},
      {frmMagazzino->txtSottoscorta, tasti, QStringLiteral("123")},
      {frmMagazzino->txtPercIva, tasti, QStringLiteral("12")},  // two characters at most
      {frmMagazzino->txtCosto, tasti, QStringLiteral("12,3")},
      {frmMagazzino->txtValore, tasti, QStringLiteral("12,3")},
      {frmMagazzino->txtPrezzo, tasti, QStringLiteral("12,3")},
      {frmMagazzino->txtPrezzo_con_Iva, tasti, QStringLiteral("12,3")},
      // The filter does not count commas.
      {frmMagazzino->txtCosto, QStringLiteral("1,2,3"), QStringLiteral("1,2,3")},
      // A plain text edit takes anything, up to its limit.
      {frmMagazzino->txtCodice, QStringLiteral("Ab-1.5, x") + QString(30, u'z'),
       QStringLiteral("Ab-1.5, x") + QString(21, u'z')},
  };
  for (const Caso& c : casi) {
    Scrivi(c.edit, c.digitato);
    EXPECT_EQ(c.edit->text(), c.atteso) << c.edit->objectName().toStdString();
  }
  // Backspace, Delete and the arrows work; a shortcut is refused.
  QLineEdit* e = frmMagazzino->txtCosto;
  // "1234", Backspace gives "123", two Lefts put the cursor after "1", Delete drops "2" giving
  // "13", Right returns to the end and "," gives "13,".
  Scrivi(e, QStringLiteral("1234"));
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Left);
  QTest::keyClick(e, Qt::Key_Left);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Right);
  QTest::keyClicks(e, QStringLiteral(","));
  EXPECT_EQ(e->text(), QStringLiteral("13,"));
  // The expected "13,9" shows that neither Ctrl+A nor Home moved the cursor from the end, so the 9
  // was appended.
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Home);
  QTest::keyClicks(e, QStringLiteral("9"));
  EXPECT_EQ(e->text(), QStringLiteral("13,9"));
}

TEST_F(CampiNumerici, LeavingAFieldNormalisesItsText) {
  struct Caso {
    QLineEdit* edit;
    QString digitato;
    QString atteso;
  };
  // Money texts get at least two decimals and at most four, rounded: 0,12345 becomes 0,1235 while
  // 12,3456 stays. A text that is no number, "1,2,3" or a lone comma, becomes 0,00; whole-number
  // fields drop leading zeros and an empty one becomes 0.
  const std::vector<Caso> casi = {
      {frmMagazzino->txtCosto, QString(), QStringLiteral("0,00")},
      {frmMagazzino->txtCosto, QStringLiteral("5"), QStringLiteral("5,00")},
      {frmMagazzino->txtCosto, QStringLiteral(",25"), QStringLiteral("0,25")},
      {frmMagazzino->txtCosto, QStringLiteral("0,12345"), QStringLiteral("0,1235")},
      {frmMagazzino->txtValore, QStringLiteral("1,2,3"), QStringLiteral("0,00")},
      {frmMagazzino->txtPrezzo, QStringLiteral("007"), QStringLiteral("7,00")},
      {frmMagazzino->txtPrezzo_con_Iva, QStringLiteral("12,3456"), QStringLiteral("12,3456")},
      {frmMagazzino->txtPrezzo_con_Iva, QStringLiteral(","), QStringLiteral("0,00")},
      {frmMagazzino->txtPercIva, QStringLiteral("07"), QStringLiteral("7")},
      {frmMagazzino->txtPercIva, QString(), QStringLiteral("0")},
      {frmMagazzino->txtGiacenza, QString(), QStringLiteral("0")},
      {frmMagazzino->txtGiacenza, QStringLiteral("0042"), QStringLiteral("42")},
      {frmMagazzino->txtSottoscorta, QStringLiteral("5"), QStringLiteral("5")},
  };
  // Typing alone changes nothing; only moving the focus to the notes normalises.
  for (const Caso& c : casi) {
    Scrivi(c.edit, c.digitato);
    EXPECT_EQ(c.edit->text(), c.digitato) << "before leaving";
    Clic(frmMagazzino->txtNote);
    EXPECT_EQ(c.edit->text(), c.atteso)
        << c.edit->objectName().toStdString() << " " << c.digitato.toStdString();
  }
}

// QuandoSiApre cancels the TfrmDatiPneumatici dialog as it opens; losing the focus to that dialog
// leaves txtCosto as typed, with the focus and its effect, and only clicking another field then
// gives 12,50.
TEST_F(CampiNumerici, ADialogOverTheCardLeavesTheFieldBeingTypedAsItIs) {
  Scrivi(frmMagazzino->txtCosto, QStringLiteral("12,5"));
  QuandoSiApre<TfrmDatiPneumatici>([](TfrmDatiPneumatici* w) {
    QApplication::setActiveWindow(w);
    w->btnAnnullaClick();
  });
  Clic(frmMagazzino->btnPneumatici);
  Attiva();
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("12,5"));
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtCosto);
  EXPECT_TRUE(frmMagazzino->effCosto->isVisible());
  Clic(frmMagazzino->txtPrezzo);
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("12,50"));
}

TEST_F(CampiNumerici, CalcolaGivesThePriceWithVat) {
  struct Caso {
    QString prezzo, aliquota, atteso;
  };
  // 10 × 1,22 = 12,20 and 19,99 × 1,22 = 24,3878 gives 24,39; 1,25 × 1,22 = 1,525 and 0,25 × 1,22
  // = 0,305 are expected as 1,52 and 0,30, so these midpoints do not round up; an empty price and
  // rate count as zero.
  const std::vector<Caso> casi = {{"10", "22", "12,20"},  {"19,99", "22", "24,39"},
                                  {"1,25", "22", "1,52"}, {"0,25", "22", "0,30"},
                                  {"8", "0", "8,00"},     {"", "", "0,00"}};
  for (const Caso& c : casi) {
    Scrivi(frmMagazzino->txtPrezzo, c.prezzo);
    frmMagazzino->txtPercIva->setText(c.aliquota);
    frmMagazzino->txtPrezzo_con_Iva->setText(QStringLiteral("1,2,3"));  // never read
    Clic(frmMagazzino->btnCalcola);
    EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), c.atteso) << c.prezzo.toStdString();
  }
  // An empty price and rate are filled in; the price and rate keep their texts otherwise.
  EXPECT_EQ(frmMagazzino->txtPrezzo->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->txtPercIva->text(), QStringLiteral("0"));
  // A typed valid price is used but not reformatted: "10" stays "10".
  Scrivi(frmMagazzino->txtPrezzo, QStringLiteral("10"));
  Clic(frmMagazzino->btnCalcola);
  EXPECT_EQ(frmMagazzino->txtPrezzo->text(), QStringLiteral("10"));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(CampiNumerici, CalcolaWithAPriceThatIsNotANumberWarnsAndZeroes) {
  Scrivi(frmMagazzino->txtPercIva, QStringLiteral("22"));
  Scrivi(frmMagazzino->txtPrezzo, QStringLiteral("1,2,3"));  // typed, the edit not left
  // The price "1,2,3" is still as typed, because the edit was not left before the click.
  Clic(frmMagazzino->btnCalcola);
  UltimoMessaggio(kCalcolaNonValido, TipoMessaggio::Avviso);
  // All three fields are zeroed and the focus goes to the price with VAT, whose focus effect shows
  // instead of the price's.
  EXPECT_EQ(frmMagazzino->txtPrezzo->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->txtPercIva->text(), QStringLiteral("0"));
  EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtPrezzo_con_Iva);
  EXPECT_TRUE(frmMagazzino->effPrezzo_con_Iva->isVisible());
  EXPECT_FALSE(frmMagazzino->effPrezzo->isVisible());
}

TEST_F(CampiNumerici, ScorporaGivesThePriceWithoutVatAndKeepsTheGrossPrice) {
  struct Caso {
    QString lordo, aliquota, prezzo, aliquotaDopo;
  };
  // 12,20 / 1,22 = 10,00; 1,03 / 1,22 = 0,844 gives 0,84; 1,08 / 1,22 = 0,885 gives 0,89; 12,20 /
  // 1,07 = 11,402 gives 11,40, with the rate "07" rewritten as "7".
  const std::vector<Caso> casi = {{"12,20", "22", "10,00", "22"},
                                  {"1,03", "22", "0,84", "22"},
                                  {"1,08", "22", "0,89", "22"},
                                  {"12,20", "07", "11,40", "7"}};
  for (const Caso& c : casi) {
    // Setting the price to 99 first proves that Scorpora overwrote it.
    frmMagazzino->txtPrezzo->setText(QStringLiteral("99"));
    frmMagazzino->txtPercIva->setText(c.aliquota);
    Scrivi(frmMagazzino->txtPrezzo_con_Iva, c.lordo);
    Clic(frmMagazzino->btnScorpora);
    EXPECT_EQ(frmMagazzino->txtPrezzo->text(), c.prezzo) << c.lordo.toStdString();
    EXPECT_EQ(frmMagazzino->txtPercIva->text(), c.aliquotaDopo);
    EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), c.lordo);
  }
  EXPECT_TRUE(messaggi.mostrati.empty());

  // A later save recomputes the gross price from the rounded net one.
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  frmMagazzino->txtPercIva->setText(QStringLiteral("22"));
  Scrivi(frmMagazzino->txtPrezzo_con_Iva, QStringLiteral("1,03"));
  Clic(frmMagazzino->btnScorpora);
  // The save recomputes the gross price from the rounded net one: 0,84 × 1,22 = 1,0248 gives 1,02,
  // not the typed 1,03.
  Clic(frmMagazzino->cmdSalva);
  EXPECT_EQ(Archiviate().at(0).Prezzo, QStringLiteral("0,84"));
  EXPECT_EQ(Archiviate().at(0).PrezzoConIva, QStringLiteral("1,02"));
}

// A gross price that is no number gives the same zeroing and focus as Calcola, with Scorpora's own
// warning.
TEST_F(CampiNumerici, ScorporaWithAGrossPriceThatIsNotANumberWarnsAndZeroes) {
  Scrivi(frmMagazzino->txtPrezzo, QStringLiteral("10"));
  Scrivi(frmMagazzino->txtPercIva, QStringLiteral("22"));
  Scrivi(frmMagazzino->txtPrezzo_con_Iva, QStringLiteral("1,2,3"));
  Clic(frmMagazzino->btnScorpora);
  UltimoMessaggio(kScorporaNonValido, TipoMessaggio::Avviso);
  EXPECT_EQ(frmMagazzino->txtPrezzo->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->txtPercIva->text(), QStringLiteral("0"));
  EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtPrezzo_con_Iva);
}

TEST_F(CampiNumerici, CalcolaValoreMultipliesCostByStockAndZeroesSilentlyOnFailure) {
  struct Caso {
    QString costo, giacenza, valore;
  };
  // 1,50 × 3 = 4,50; 0,333 × 3 = 0,999 gives 1,00; a negative stock gives a negative value; an
  // empty cost and stock count as zero and are filled in.
  const std::vector<Caso> casi = {
      {"1,50", "3", "4,50"}, {"0,333", "3", "1,00"}, {"1,50", "-3", "-4,50"}, {"", "", "0,00"}};
  for (const Caso& c : casi) {
    frmMagazzino->txtGiacenza->setText(c.giacenza);  // a negative stock comes from the stock dialog
    Scrivi(frmMagazzino->txtCosto, c.costo);
    Clic(frmMagazzino->btnValore);
    EXPECT_EQ(frmMagazzino->txtValore->text(), c.valore) << c.costo.toStdString();
  }
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));

  // A cost that is no number zeroes cost, stock and value with no message and leaves the focus on
  // the cost.
  frmMagazzino->txtGiacenza->setText(QStringLiteral("50"));
  frmMagazzino->txtValore->setText(QStringLiteral("7,00"));
  Scrivi(frmMagazzino->txtCosto, QStringLiteral("1,2,3"));
  Clic(frmMagazzino->btnValore);
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));
  EXPECT_EQ(frmMagazzino->txtValore->text(), QStringLiteral("0,00"));
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtCosto);
}

TEST_F(CampiNumerici, TheSaveGoesOnAfterAFailedCalculationWithTheZeroedFields) {
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  Scrivi(frmMagazzino->txtPercIva, QStringLiteral("22"));
  Scrivi(frmMagazzino->txtPrezzo, QStringLiteral("1,2,3"));
  // The save runs Calcola first: its warning comes before M4, and the zeroed price, rate and price
  // with VAT are what is stored.
  Clic(frmMagazzino->cmdSalva);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[0].testo, kCalcolaNonValido);
  EXPECT_EQ(messaggi.mostrati[1].testo, testo::M4);
  const TSchedaProdotto s = Archiviate().at(0);
  EXPECT_EQ(s.Prezzo, QStringLiteral("0,00"));
  EXPECT_EQ(s.PercIva, QStringLiteral("0"));
  EXPECT_EQ(s.PrezzoConIva, QStringLiteral("0,00"));
}

// A result that its record field cannot hold (15 characters) would be cut
// there into another number, or once into "1E15,00", which reads as none:
// the calculation warns and zeroes instead, as for values that are not
// numbers, and the save stores only texts that read back.
TEST_F(CampiNumerici, AResultTooWideForItsFieldGetsTheWarningAndNothingUnreadableIsStored) {
  struct Caso {
    const char* nome;
    QString costo, giacenza, prezzo, aliquota;
    QString avviso;  // empty: none
  };
  // 100000000000 × 10000 = 10^15 needs more than 15 characters with its decimals, and 999999999999
  // × 1,22 = 1219999999998,78 has 16; the widest value 999999999999,99 has exactly 15, as does
  // 819672131147 × 1,22 = 999999999999,34.
  const std::vector<Caso> casi = {
      {"cost x stock of 10^15", "100000000000", "10000", "10", "22", kValoreNonValido},
      {"cost x stock of 10^12", "1000000000000", "1", "10", "22", kValoreNonValido},
      // From the stock dialog, which writes 16 digits and more into the card.
      {"a stock of 10^16", "0", "10000000000000000", "10", "22", kValoreNonValido},
      // A product beyond the largest number there is (a stock stored as 1E308).
      {"cost x stock beyond any number", "10", "1E308", "10", "22", kValoreNonValido},
      {"price with VAT near 10^15", "1", "1", "500000000000000", "99", kCalcolaNonValido},
      {"price with VAT of 16 characters", "1", "1", "999999999999", "22", kCalcolaNonValido},
      // The widest amounts that fit.
      {"the widest value", "999999999999,99", "1", "819672131147", "22", QString()},
  };
  for (const Caso& c : casi) {
    messaggi.mostrati.clear();
    // Each case starts from a new card, so every save appends.
    frmMagazzino->cmdNuovoClick();
    frmMagazzino->txtCodice->setText(QStringLiteral("A"));
    frmMagazzino->txtMarca->setText(QStringLiteral("B"));
    // As the stock dialog writes its total.
    ScriviTesto(frmMagazzino->txtGiacenza, c.giacenza);
    Scrivi(frmMagazzino->txtCosto, c.costo);
    Scrivi(frmMagazzino->txtPrezzo, c.prezzo);
    Scrivi(frmMagazzino->txtPercIva, c.aliquota);
    Clic(frmMagazzino->cmdSalva);
    // Any warning must come before M4, and the save must still happen after it.
    const QStringList attesi =
        c.avviso.isEmpty() ? QStringList{testo::M4} : QStringList{c.avviso, testo::M4};
    EXPECT_EQ(messaggi.Testi(), attesi) << c.nome;
    const TSchedaProdotto s = Archiviate().back();
    // Every stored number field must read back through LeggiNumero.
    for (const QString* t :
         {&s.Costo, &s.Giacenza, &s.Valore, &s.Prezzo, &s.PercIva, &s.PrezzoConIva}) {
      const auto letto = LeggiNumero(*t);
      EXPECT_TRUE(letto.has_value()) << c.nome << ": " << t->toStdString();
    }
    // The "Calcola valore" warning zeroes cost, stock and value; the Calcola warning zeroes price,
    // rate and price with VAT.
    if (c.avviso == kValoreNonValido) {
      EXPECT_EQ(QStringList({s.Costo, s.Giacenza, s.Valore}), QStringList({"0,00", "0", "0,00"}))
          << c.nome;
    } else if (c.avviso == kCalcolaNonValido) {
      EXPECT_EQ(QStringList({s.Prezzo, s.PercIva, s.PrezzoConIva}),
                QStringList({"0,00", "0", "0,00"}))
          << c.nome;
    } else {
      EXPECT_EQ(s.Valore, QStringLiteral("999999999999,99"));
      EXPECT_EQ(s.PrezzoConIva, QStringLiteral("999999999999,34"));
    }
  }

  // "Calcola valore" alone says it too, and zeroes the three fields.
  messaggi.mostrati.clear();
  // 100000000000 × 10000 = 10^15 again, this time from the button alone.
  frmMagazzino->txtGiacenza->setText(QStringLiteral("10000"));
  Scrivi(frmMagazzino->txtCosto, QStringLiteral("100000000000"));
  Clic(frmMagazzino->btnValore);
  UltimoMessaggio(kValoreNonValido, TipoMessaggio::Avviso);
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("0,00"));
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));
  EXPECT_EQ(frmMagazzino->txtValore->text(), QStringLiteral("0,00"));
}
