// The card's dialogs as the user meets them: the stock change, the other
// information, the date picker and the attached files. Each is opened from
// the card and writes back into it, or leaves it as it was.

#include <QFile>
#include <QPointer>
#include <QPushButton>

#include "tests/card/Scheda.h"
#include "warehouse/AllegaCartella.h"
#include "warehouse/Calendario.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"

// --- stock change ---------------------------------------------------------------

using DialogoGiacenza = Scheda;

// Each case puts a stock in the card, opens the dialog with Aggiungi or Sottrai, types a quantity
// and presses Aggiorna. The totals are 12+5=17, 12-20=-8, " 12 " with an empty quantity staying
// 12, and -8-7=-15, with the leading zeros of "0007" dropped. The last check shows the dialog only
// writes into the card and never creates Magazzino.pro.
TEST_F(DialogoGiacenza, PlusAndMinusComputeTheNewStockAndApplyIt) {
  // pulsante is the card button that opens the dialog, modo the mode label the dialog must show,
  // and totale the expected result. calcolaPrima presses the total button first to check the
  // preview; without it, Aggiorna alone must compute the total.
  struct Caso {
    QPushButton* pulsante;
    QString giacenza, quantita, modo, totale;
    bool calcolaPrima;
  };
  const std::vector<Caso> casi = {
      {frmMagazzino->btnAggiungi, "12", "5", TfrmGiacenza::kAggiungere, "17", true},
      {frmMagazzino->btnSottrai, "12", "20", TfrmGiacenza::kSottrarre, "-8", false},
      {frmMagazzino->btnAggiungi, " 12 ", "", TfrmGiacenza::kAggiungere, "12", false},
      {frmMagazzino->btnSottrai, "-8", "0007", TfrmGiacenza::kSottrarre, "-15", true},
  };
  for (const Caso& c : casi) {
    frmMagazzino->txtGiacenza->setText(c.giacenza);
    QPointer<TfrmGiacenza> dialogo;
    QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
      dialogo = w;
      // Each opening builds a new dialog owned by the card, not the global frmGiacenza.
      EXPECT_NE(w, frmGiacenza);
      EXPECT_EQ(w->parentWidget(), frmMagazzino);
      EXPECT_EQ(w->windowTitle(), QStringLiteral(" Aggiornamento giacenza"));
      EXPECT_EQ(w->lblAggiunta->text(), c.modo);
      // The dialog shows the card's stock trimmed, starts the quantity at "0" and starts the total
      // equal to the stock.
      EXPECT_EQ(w->txtGiacenza->text(), c.giacenza.trimmed());
      EXPECT_EQ(w->txtAggiunta->text(), QStringLiteral("0"));
      EXPECT_EQ(w->txtTotale->text(), c.giacenza.trimmed());
      EXPECT_TRUE(w->txtTotale->isReadOnly());
      Attiva(w);
      Scrivi(w->txtAggiunta, c.quantita);
      if (c.calcolaPrima) {
        Clic(w->btnTotale);
        EXPECT_EQ(w->txtTotale->text(), c.totale);
      }
      Clic(w->btnAggiorna);
    });
    Clic(c.pulsante);
    Attiva();
    EXPECT_TRUE(dialogo.isNull());
    // The starting stock is streamed so a failure names its case.
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), c.totale) << c.giacenza.toStdString();
  }
  // Nothing is saved by the dialog.
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
}

// For a stock of "12" and an empty stock, a total of 5 is computed and the dialog is closed with
// Chiudi. The card keeps "12", but the empty stock comes back as "0" even though nothing was
// applied.
TEST_F(DialogoGiacenza, CancelLeavesTheStockButAnEmptyOneHasBecomeZero) {
  for (const QString& prima : {QStringLiteral("12"), QString()}) {
    frmMagazzino->txtGiacenza->setText(prima);
    QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
      w->txtAggiunta->setText(QStringLiteral("5"));
      // Calling the slot directly fills the total without the mouse, so the test proves that a
      // computed but unapplied total is dropped.
      w->btnTotaleClick();
      QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
    });
    Clic(frmMagazzino->btnAggiungi);
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), prima.isEmpty() ? QStringLiteral("0") : prima);
  }
}

// Typing "3a-0,.x" into the base leaves only the digits "30", and "-4,5. " in the quantity leaves
// "45". The total 30+45=75 replaces the card's 12, so the corrected base is what gets summed, not
// the card's value.
TEST_F(DialogoGiacenza, TheCorrectedCurrentStockIsTheBaseAndOnlyDigitsCanBeTyped) {
  frmMagazzino->txtGiacenza->setText(QStringLiteral("12"));
  QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
    Attiva(w);
    Scrivi(w->txtGiacenza, QStringLiteral("3a-0,.x"));
    EXPECT_EQ(w->txtGiacenza->text(), QStringLiteral("30"));
    // Return moves to the quantity, then to the total button.
    QTest::keyClick(w->txtGiacenza, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->txtAggiunta);
    // Selecting first makes the typed text replace the initial "0" instead of being added to it.
    w->txtAggiunta->selectAll();
    QTest::keyClicks(w->txtAggiunta, QStringLiteral("-4,5. "));
    EXPECT_EQ(w->txtAggiunta->text(), QStringLiteral("45"));
    QTest::keyClick(w->txtAggiunta, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->btnTotale);
    // Space presses the focused button, as a click would.
    QTest::keyClick(w->btnTotale, Qt::Key_Space);
    EXPECT_EQ(w->txtTotale->text(), QStringLiteral("75"));
    w->btnAggiornaClick();
  });
  Clic(frmMagazzino->btnAggiungi);
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("75"));
}

// Fifteen 9s plus an 8 fill the quantity to sixteen characters. The next digit key clears the edit
// and starts over with "7". Backspace on a full edit only removes one character, leaving fifteen.
TEST_F(DialogoGiacenza, AnEditOfSixteenCharactersStartsAnewWithTheNextKey) {
  QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
    Attiva(w);
    Scrivi(w->txtAggiunta, QString(15, u'9'));
    QTest::keyClicks(w->txtAggiunta, QStringLiteral("8"));
    EXPECT_EQ(w->txtAggiunta->text(), QString(15, u'9') + u'8');  // sixteen
    QTest::keyClicks(w->txtAggiunta, QStringLiteral("7"));
    EXPECT_EQ(w->txtAggiunta->text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtGiacenza->text(), QStringLiteral("0"));  // the other edit is not touched
    // Editing keys do not clear a full edit.
    w->txtAggiunta->setText(QString(16, u'1'));
    QTest::keyClick(w->txtAggiunta, Qt::Key_Backspace);
    EXPECT_EQ(w->txtAggiunta->text(), QString(15, u'1'));
    w->btnChiudiClick();
  });
  // Sottrai opens the same dialog; all checks run in the handler, and Chiudi leaves the card
  // untouched.
  Clic(frmMagazzino->btnSottrai);
}

// Emptying the base and clicking elsewhere turns it into "0". A text with no digits, set directly
// as a paste would, turns base, quantity and total into "0" when the total is computed. With an
// unknown mode label the total is left alone, so Aggiorna writes the hand-set "9".
TEST_F(DialogoGiacenza, LeavingAnEditMakesAWholeNumberAndABadTextZeroesTheTotal) {
  frmMagazzino->txtGiacenza->setText(QStringLiteral("12"));
  QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
    Attiva(w);
    Scrivi(w->txtGiacenza, QString());
    // Clicking the quantity moves the focus, so the emptied base edit is left and tidied.
    Clic(w->txtAggiunta);
    EXPECT_EQ(w->txtGiacenza->text(), QStringLiteral("0"));
    // Only pasted text can hold anything but digits.
    w->txtGiacenza->setText(QStringLiteral("dodici"));
    w->btnTotaleClick();
    EXPECT_EQ(w->txtGiacenza->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtAggiunta->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtTotale->text(), QStringLiteral("0"));
    // With any other mode text nothing is computed.
    w->lblAggiunta->setText(QStringLiteral("Quantità:"));
    w->txtGiacenza->setText(QStringLiteral("4"));
    w->txtTotale->setText(QStringLiteral("9"));
    w->btnTotaleClick();
    EXPECT_EQ(w->txtTotale->text(), QStringLiteral("9"));
    // Aggiorna writes the total edit as it stands, "9", not a recomputed 4.
    w->btnAggiornaClick();
  });
  Clic(frmMagazzino->btnAggiungi);
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("9"));
}

// A total beyond the largest number there is (a stock stored as 1E308) has
// no number text: it zeroes the total like a text that is no number, never
// writes "INF" into the card.
TEST_F(DialogoGiacenza, ATotalBeyondAnyNumberZeroesTheTotal) {
  frmMagazzino->txtGiacenza->setText(QStringLiteral("1E308"));
  QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
    w->txtAggiunta->setText(QStringLiteral("1E308"));
    // 1E308 + 1E308 exceeds the largest double, which is about 1.8E308, so the sum is infinite.
    w->btnTotaleClick();
    EXPECT_EQ(w->txtTotale->text(), QStringLiteral("0"));
    w->btnChiudiClick();
  });
  Clic(frmMagazzino->btnAggiungi);
  // Chiudi leaves the card's text exactly as given, since only Aggiorna writes back.
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("1E308"));
}

// 9999999999 + 5 = 10000000004 has eleven digits and is far beyond the 32-bit int range
// (2147483647), yet the card receives it whole.
TEST_F(DialogoGiacenza, AStockBeyondTheCardsTypingLimitIsWrittenWhole) {
  frmMagazzino->txtGiacenza->setText(QStringLiteral("9999999999"));
  QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
    w->txtAggiunta->setText(QStringLiteral("5"));
    w->btnAggiornaClick();
  });
  Clic(frmMagazzino->btnAggiungi);
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("10000000004"));
}

// --- other information ----------------------------------------------------------------

using AltreInformazioni = Scheda;

// The dialog loads memConsumo, memAderenza, memRumore and memOnde trimmed, and starts with the
// focus on consumption. Return walks through the edits and stops on btnApplica without pressing
// it. Applica writes the values back trimmed, so "   " empties memOnde and the hidden fields stay
// hidden.
TEST_F(AltreInformazioni, TheFourHiddenFieldsAreEditedAndAppliedTrimmed) {
  frmMagazzino->memConsumo->setText(QStringLiteral(" 12 cm "));
  frmMagazzino->memOnde->setText(QStringLiteral("Vetro"));
  QPointer<TfrmDatiPneumatici> dialogo;
  QuandoSiApre<TfrmDatiPneumatici>([&](TfrmDatiPneumatici* w) {
    dialogo = w;
    EXPECT_NE(w, frmDatiPneumatici);
    EXPECT_EQ(w->parentWidget(), frmMagazzino);
    EXPECT_EQ(w->txtConsumo->text(), QStringLiteral("12 cm"));
    EXPECT_EQ(w->txtAderenza->text(), QString());
    EXPECT_EQ(w->txtOnde->text(), QStringLiteral("Vetro"));
    EXPECT_EQ(w->focusWidget(), w->txtConsumo);
    Attiva(w);
    EXPECT_TRUE(w->effConsumo->isVisible());
    // Return: height, width, length, packaging, then the confirm button, not pressed.
    QStringList visti;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(w->focusWidget(), Qt::Key_Return);
      visti << w->focusWidget()->objectName();
    }
    EXPECT_EQ(visti, (QStringList{"txtAderenza", "txtRumore", "txtOnde", "btnApplica"}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->effOnde->isVisible());
    Scrivi(w->txtAderenza, QStringLiteral("  8 cm  "));
    EXPECT_TRUE(w->effAderenza->isVisible());
    // Thirty-five characters are cut to thirty by the edit's length limit.
    Scrivi(w->txtRumore, QString(35, u'L'));
    EXPECT_EQ(w->txtRumore->text(), QString(30, u'L'));
    Scrivi(w->txtOnde, QStringLiteral("   "));
    Clic(w->btnApplica);
  });
  Clic(frmMagazzino->btnPneumatici);
  // Applica destroyed the dialog, not just hid it.
  EXPECT_TRUE(dialogo.isNull());
  EXPECT_EQ(frmMagazzino->memConsumo->text(), QStringLiteral("12 cm"));
  EXPECT_EQ(frmMagazzino->memAderenza->text(), QStringLiteral("8 cm"));
  EXPECT_EQ(frmMagazzino->memRumore->text(), QString(30, u'L'));
  EXPECT_EQ(frmMagazzino->memOnde->text(), QString());
  EXPECT_FALSE(frmMagazzino->memConsumo->isVisible());
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
}

// Annulla drops both edits: memRumore keeps "20 cm", and memConsumo stays empty although "1 cm"
// was typed.
TEST_F(AltreInformazioni, CancelLeavesTheCardAsItWas) {
  frmMagazzino->memRumore->setText(QStringLiteral("20 cm"));
  QuandoSiApre<TfrmDatiPneumatici>([&](TfrmDatiPneumatici* w) {
    w->txtRumore->setText(QStringLiteral("99 cm"));
    w->txtConsumo->setText(QStringLiteral("1 cm"));
    QTest::mouseClick(w->btnAnnulla, Qt::LeftButton);
  });
  Clic(frmMagazzino->btnPneumatici);
  EXPECT_EQ(frmMagazzino->memRumore->text(), QStringLiteral("20 cm"));
  EXPECT_EQ(frmMagazzino->memConsumo->text(), QString());
}

// --- date picker ------------------------------------------------------------------------

using Calendario = Scheda;

// Return in txtAccessori opens the picker on its preset day. Importa writes the chosen day as day,
// month, year with zero padding, so day 5 of month 3 becomes "05/03/2025", and the picker is
// destroyed.
TEST_F(Calendario, ImportaWritesTheChosenDayDayFirst) {
  QPointer<TfrmCalendario> dialogo;
  QuandoSiApre<TfrmCalendario>([&](TfrmCalendario* w) {
    dialogo = w;
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Importazione data"));
    EXPECT_EQ(w->calAppuntamenti->selectedDate(), QDate(2026, 12, 12));
    w->calAppuntamenti->setSelectedDate(QDate(2025, 3, 5));
    QTest::mouseClick(w->btnImportaData, Qt::LeftButton);
  });
  Clic(frmMagazzino->txtAccessori);
  QTest::keyClick(frmMagazzino->txtAccessori, Qt::Key_Return);
  EXPECT_TRUE(dialogo.isNull());
  EXPECT_EQ(frmMagazzino->txtAccessori->text(), QStringLiteral("05/03/2025"));
}

// A picker built directly and shown with ShowModal has no card field waiting for its date. Importa
// keeps it open and leaves txtAccessori as it was; only Annulla hides it.
TEST_F(Calendario, APickerNobodyWaitsForCannotImportAndOnlyCancelCloses) {
  frmMagazzino->txtAccessori->setText(QStringLiteral("01/01/2027"));
  auto picker = std::make_unique<TfrmCalendario>(frmMagazzino);
  QuandoSiApre<TfrmCalendario>([&](TfrmCalendario* w) {
    w->calAppuntamenti->setSelectedDate(QDate(2025, 3, 5));
    QTest::mouseClick(w->btnImportaData, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->btnAnnulla, Qt::LeftButton);
  });
  picker->ShowModal();
  // ShowModal has returned, and the picker is hidden but still owned by the unique_ptr.
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(frmMagazzino->txtAccessori->text(), QStringLiteral("01/01/2027"));
}

// --- attached files ----------------------------------------------------------------------

using Allegati = Scheda;

namespace {
// Groups the five widgets of one attachment row so that tests can loop over the rows.
struct Blocco {
  QLineEdit* file;
  QPushButton* sfoglia;
  QPushButton* apri;
  TImmagine* gomma;
  QLineEdit* descrizione;
};
// Rows come back in the order 01, 02, 03, so index 0 is row 01.
std::vector<Blocco> Blocchi(TfrmAllegaCartella* w) {
  return {{w->txtFile01, w->btnSfoglia01, w->btnApri01, w->imgCancella01, w->txtDesc01},
          {w->txtFile02, w->btnSfoglia02, w->btnApri02, w->imgCancella02, w->txtDesc02},
          {w->txtFile03, w->btnSfoglia03, w->btnApri03, w->imgCancella03, w->txtDesc03}};
}
}  // namespace

// With no attachments, each path edit is empty and read-only, and Apri stays disabled since there
// is nothing to open.
TEST_F(Allegati, ANewCardOpensThreeEmptyBlocksWithApriDisabled) {
  QuandoSiApre<TfrmAllegaCartella>([&](TfrmAllegaCartella* w) {
    EXPECT_EQ(w->parentWidget(), frmMagazzino);
    for (const Blocco& b : Blocchi(w)) {
      EXPECT_TRUE(b.file->text().isEmpty());
      EXPECT_TRUE(b.file->isReadOnly());
      EXPECT_FALSE(b.apri->isEnabled());
    }
    w->btnAnnullaClick();
  });
  Clic(frmMagazzino->cmdFile);
}

TEST_F(Allegati, ChoosingErasingCancellingAndOpeningEachBlock) {
  // The card labels are padded with spaces to check that loading trims them.
  frmMagazzino->lblFile02->setText(QStringLiteral(" /dati/Listino prezzi.pdf "));
  frmMagazzino->lblDesc02->setText(QStringLiteral(" Listino "));
  // These are the answers the file chooser gives, in order: first a path, then nullopt, which acts
  // as a cancel.
  sceltaFile.risposte = {QStringLiteral("/dati/Carichi e scarichi.xls"), std::nullopt};
  QuandoSiApre<TfrmAllegaCartella>([&](TfrmAllegaCartella* w) {
    const auto blocchi = Blocchi(w);
    // Stored paths come in trimmed, with Apri enabled.
    EXPECT_EQ(w->txtFile02->text(), QStringLiteral("/dati/Listino prezzi.pdf"));
    EXPECT_EQ(w->txtDesc02->text(), QStringLiteral("Listino"));
    EXPECT_TRUE(w->btnApri02->isEnabled());
    EXPECT_FALSE(w->btnApri01->isEnabled());

    QTest::mouseClick(w->btnSfoglia01, Qt::LeftButton);
    EXPECT_EQ(w->txtFile01->text(), QStringLiteral("/dati/Carichi e scarichi.xls"));
    EXPECT_TRUE(w->btnApri01->isEnabled());
    QTest::mouseClick(w->btnSfoglia01, Qt::LeftButton);  // cancelled: the path stays
    EXPECT_EQ(w->txtFile01->text(), QStringLiteral("/dati/Carichi e scarichi.xls"));

    // Opening records one entry: the target is the path wrapped in double quotes, and the address
    // is the local-file URL of the bare path.
    QTest::mouseClick(w->btnApri02, Qt::LeftButton);
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].target, QStringLiteral("\"/dati/Listino prezzi.pdf\""));
    EXPECT_EQ(aperture[0].indirizzo,
              QUrl::fromLocalFile(QStringLiteral("/dati/Listino prezzi.pdf")));

    // The eraser clears the path and disables Apri but keeps the description.
    QTest::mouseClick(w->imgCancella02, Qt::LeftButton);
    EXPECT_TRUE(w->txtFile02->text().isEmpty());
    EXPECT_FALSE(w->btnApri02->isEnabled());
    EXPECT_EQ(w->txtDesc02->text(), QStringLiteral("Listino"));

    // An open-file dialog that fails empties its block's path.
    w->txtFile03->setText(QStringLiteral("/vecchio.txt"));
    // This makes the next chooser call fail instead of answering.
    sceltaFile.fallisci = true;
    QTest::mouseClick(w->btnSfoglia03, Qt::LeftButton);
    EXPECT_TRUE(w->txtFile03->text().isEmpty());
    EXPECT_FALSE(w->btnApri03->isEnabled());
    w->btnAnnullaClick();
  });
  Clic(frmMagazzino->cmdFile);
  // The chooser received its title and an all-files filter.
  ASSERT_FALSE(sceltaFile.titoli.isEmpty());
  EXPECT_EQ(sceltaFile.titoli.first(), QStringLiteral("Selezionare il file da allegare:"));
  EXPECT_TRUE(sceltaFile.filtri.first().startsWith(QStringLiteral("Tutti i file (")));
  // Cancelled: the card kept its labels.
  EXPECT_EQ(frmMagazzino->lblFile02->text(), QStringLiteral(" /dati/Listino prezzi.pdf "));
  EXPECT_TRUE(frmMagazzino->lblFile01->text().isEmpty());
}

// Product 6 is loaded; then row 1's path is erased, its description blanked and row 3's
// description padded. Applica writes the six path and description texts trimmed. It leaves
// lblCartella and lblPosizione ("6", the index passed on load) unchanged and opens nothing.
TEST_F(Allegati, ApplicaWritesTheSixTrimmedTextsAndNothingElse) {
  frmMagazzino->CaricaSchedaProdotto(Prodotto(6), 6);
  const QString cartella = frmMagazzino->lblCartella->text();
  QuandoSiApre<TfrmAllegaCartella>([&](TfrmAllegaCartella* w) {
    Attiva(w);
    w->imgCancella01Click();
    Scrivi(w->txtDesc01, QStringLiteral("   "));
    Scrivi(w->txtDesc03, QStringLiteral("  Scheda tecnica "));
    QTest::mouseClick(w->btnApplica, Qt::LeftButton);
  });
  Clic(frmMagazzino->cmdFile);
  EXPECT_TRUE(frmMagazzino->lblFile01->text().isEmpty());
  EXPECT_TRUE(frmMagazzino->lblDesc01->text().isEmpty());
  EXPECT_EQ(frmMagazzino->lblFile02->text(), Prodotto(6).File02);
  EXPECT_EQ(frmMagazzino->lblDesc03->text(), QStringLiteral("Scheda tecnica"));
  EXPECT_EQ(frmMagazzino->lblCartella->text(), cartella);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("6"));
  EXPECT_TRUE(aperture.empty());
}

// As with the picker, a dialog shown directly cannot apply. Its typed path never reaches the card,
// and only Annulla hides it.
TEST_F(Allegati, ADialogNobodyWaitsForCannotApplyAndOnlyCancelCloses) {
  auto dialogo = std::make_unique<TfrmAllegaCartella>(frmMagazzino);
  QuandoSiApre<TfrmAllegaCartella>([&](TfrmAllegaCartella* w) {
    w->txtFile01->setText(QStringLiteral("/un/file"));
    QTest::mouseClick(w->btnApplica, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->btnAnnulla, Qt::LeftButton);
  });
  dialogo->ShowModal();
  EXPECT_FALSE(dialogo->isVisible());
  EXPECT_TRUE(frmMagazzino->lblFile01->text().isEmpty());
}

// Code and brand are filled so that the save goes through. Applica changes only the card, and the
// file appears only after cmdSalva, whose first stored record carries the chosen path and
// description.
TEST_F(Allegati, AttachmentsReachTheFileOnlyWithSalva) {
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  sceltaFile.risposte = {QStringLiteral("/dati/listino.pdf")};
  QuandoSiApre<TfrmAllegaCartella>([&](TfrmAllegaCartella* w) {
    w->btnSfoglia01Click();
    w->txtDesc01->setText(QStringLiteral("Listino"));
    w->btnApplicaClick();
  });
  Clic(frmMagazzino->cmdFile);
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
  Clic(frmMagazzino->cmdSalva);
  const TSchedaProdotto s = Archiviate().at(0);
  EXPECT_EQ(s.File01, QStringLiteral("/dati/listino.pdf"));
  EXPECT_EQ(s.DescFile01, QStringLiteral("Listino"));
}

// The product file holds a path in Windows-1252: a path with a character it
// lacks would come back with "?" and never open again, so it is refused when
// chosen and the former path stays; every path it can hold is taken whole.
TEST_F(Allegati, APathTheProductFileCannotHoldIsRefusedAndTheFormerOneStays) {
  // The warning must match exactly, including its "\n\r\n\r" breaks.
  const QString avviso = QStringLiteral(
      "Attenzione: il percorso del file scelto contiene caratteri che l'archivio non può "
      "memorizzare.\n\r\n\rRinominare il file, o la cartella che lo contiene, usando soltanto "
      "lettere dell'alfabeto latino, cifre e segni comuni, quindi sceglierlo di nuovo.");
  struct Caso {
    QString scelto;
    bool preso;
  };
  // Greek, Cyrillic, an emoji and Ł all lie outside Windows-1252, so those paths are refused. The
  // last path uses à, é, €, œ, an en dash and curly quotes, all of which Windows-1252 holds, so it
  // is taken.
  const std::vector<Caso> casi = {
      {QStringLiteral("/dati/Λίστα τιμών.pdf"), false},
      {QStringLiteral("/dati/Прайс/листино.xls"), false},
      {QStringLiteral("/dati/ricette 🍝.doc"), false},
      {QStringLiteral("/dati/Łódź.pdf"), false},
      {QStringLiteral("/dati/città/perché € œ – “nuovo”.pdf"), true},
  };
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  frmMagazzino->lblFile01->setText(QStringLiteral("/dati/vecchio.pdf"));
  // One answer is queued per Sfoglia click, in case order.
  for (const Caso& c : casi) sceltaFile.risposte.push_back(c.scelto);
  QuandoSiApre<TfrmAllegaCartella>([&](TfrmAllegaCartella* w) {
    // Tracks what row 1 must show: the former path until a case is taken.
    QString atteso = QStringLiteral("/dati/vecchio.pdf");
    for (const Caso& c : casi) {
      // Cleared so each case counts only its own messages.
      messaggi.mostrati.clear();
      QTest::mouseClick(w->btnSfoglia01, Qt::LeftButton);
      if (c.preso) {
        atteso = c.scelto;
        EXPECT_TRUE(messaggi.mostrati.empty());
      } else {
        ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.scelto.toStdString();
        EXPECT_EQ(messaggi.mostrati[0].testo, avviso);
        EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
        EXPECT_EQ(messaggi.mostrati[0].pulsanti, Pulsanti::OkAnnulla);
      }
      EXPECT_EQ(w->txtFile01->text(), atteso) << c.scelto.toStdString();
      // Apri stays enabled, because a refused choice leaves the former path in place.
      EXPECT_TRUE(w->btnApri01->isEnabled());
    }
    w->btnApplicaClick();
  });
  Clic(frmMagazzino->cmdFile);
  Clic(frmMagazzino->cmdSalva);
  // The stored path is the accepted one, unchanged.
  EXPECT_EQ(Archiviate().at(0).File01, casi.back().scelto);
}

using AspettoDialoghi = Scheda;

// Each of the four dialogs, shown as designed, must have equal minimum and maximum sizes and every
// picture loaded; a PNG is saved per class name.
TEST_F(AspettoDialoghi, FixedBordersAndEveryPictureDrawn) {
  // Pictures for looking at them (QUORVEL_PNG_DIR).
  TfrmGiacenza giacenza(frmMagazzino);
  TfrmDatiPneumatici dati(frmMagazzino);
  TfrmCalendario calendario(frmMagazzino);
  TfrmAllegaCartella allega(frmMagazzino);
  for (TForm* f : std::initializer_list<TForm*>{&giacenza, &dati, &calendario, &allega}) {
    f->MostraComeProgettata();
    EXPECT_EQ(f->minimumSize(), f->maximumSize()) << f->metaObject()->className();
    for (TImmagine* i : f->findChildren<TImmagine*>())
      EXPECT_TRUE(i->valida()) << i->objectName().toStdString();
    SalvaPng(f, f->metaObject()->className());
    f->hide();
  }
  // Row 3's Apri stays disabled when the dialog is shown without a path.
  EXPECT_FALSE(allega.btnApri03->isEnabled());
}
