// "Inserisci in Scadenzario" on the product card and the insert dialog it
// opens: the card's checks, the dialog filled from the card, its keys, its
// defaults and checks, and the one record it appends to the year file.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>

#include "common/core/SchedaScadenza.h"
#include "schedule/InserisciSca.h"
#include "tests/card/Scheda.h"
#include "tests/harness/Campioni.h"

namespace {

// Warnings from the product card's own checks before any dialog opens, in the order the card makes
// them: saved first, then code, name and expiry date.
const QString kSalvaPrima = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario salvare la scheda del "
    "prodotto in magazzino.");
const QString kCodicePrima = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario indicare il codice "
    "articolo.");
const QString kNomePrima = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario indicare il nome del "
    "prodotto.");
const QString kDataPrima = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario indicare la data di "
    "scadenza "
    "del prodotto.");
// Warnings from the dialog's save, expected in this order: code, then name, then cause; the dialog
// stays open after each.
const QString kSenzaCodice =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
const QString kSenzaNome =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del prodotto.");
const QString kSenzaCausale = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la causale della scadenza.");
// Information shown after each appended record, so counting it counts the records written.
const QString kSalvata = QStringLiteral("La scheda corrente è stata salvata nello Scadenzario.");

// Builds the card's warning for a stored expiry that is no real date; the date is quoted exactly
// as stored, and \n\r\n\r is the paragraph break the message texts use.
QString DataProdottoNonValida(const QString& data) {
  return QStringLiteral("Attenzione: la data di scadenza del prodotto \"") + data +
         QStringLiteral(
             "\" non è una data valida.\n\r\n\rPer registrare i dati nello Scadenzario scegliere "
             "di nuovo "
             "la data di scadenza con il calendario.");
}

// Lists folders too, so a year folder named *.sca counts; an empty list means nothing named for a
// year was made.
QStringList FileScadenze(const QString& cartella) {
  return QDir(cartella).entryList({QStringLiteral("*.sca")}, QDir::Files | QDir::Dirs);
}

}  // namespace

// Adds the steps the insert tests share to the product-card fixture: a saved product on the card,
// the year's records read back, and a warning checked together with where focus went.
class Inserimento : public Scheda {
 protected:
  // A saved product on the card, as the arrows load it.
  void ProdottoSalvato(const TSchedaProdotto& p) {
    // Archived first, then loaded by the first-record arrow, so the position label reads 1 and the
    // save-first check passes.
    Archivia({p});
    frmMagazzino->cmdPrimoClick();
    ASSERT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
  }

  // Records are numbered from 1 to Conta(), and each is decoded in file order.
  std::vector<TSchedaScadenza> Scadenze(const QString& anno) {
    std::vector<TSchedaScadenza> r;
    TArchivio a = ApriArchivioScadenze(PercorsoAnno(anno));
    for (int n = 1; n <= a.Conta(); ++n) r.push_back(TSchedaScadenza::Decodifica(a.Leggi(n)));
    return r;
  }

  // Each refusal also moves focus to the edit at fault, so both the last message and the focus
  // widget are checked.
  void AvvisoConFuoco(const QString& testo, QWidget* finestra, QWidget* fuoco) {
    UltimoMessaggio(testo, TipoMessaggio::Avviso);
    EXPECT_EQ(finestra->focusWidget(), fuoco);
  }
};

TEST_F(Inserimento, TheCardsFourChecksInOrderOpenNothing) {
  // The message is held by reference to the namespace constants above, which outlive the table.
  struct Caso {
    QString posizione, codice, nome, data;
    const QString& messaggio;
    QLineEdit* fuoco;
  };
  // The all-empty last row confirms that the saved check runs before the code, name and date
  // checks.
  const std::vector<Caso> casi = {
      // A card never saved is refused first, however complete.
      {"", "LAT-0042", "Yogurt", "05/03/2026", kSalvaPrima, frmMagazzino->txtCodice},
      {"3", "  ", "Yogurt", "05/03/2026", kCodicePrima, frmMagazzino->txtCodice},
      {"3", "LAT-0042", " ", "05/03/2026", kNomePrima, frmMagazzino->txtMarca},
      {"3", "LAT-0042", "Yogurt", "", kDataPrima, frmMagazzino->txtAccessori},
      {"", "", "", "", kSalvaPrima, frmMagazzino->txtCodice},
  };
  // Every case rewrites all four fields and starts from the notes edit, so the focus check proves
  // the press moved focus.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio.toStdString());
    frmMagazzino->lblPosizione->setText(c.posizione);
    frmMagazzino->txtCodice->setText(c.codice);
    frmMagazzino->txtMarca->setText(c.nome);
    frmMagazzino->txtAccessori->setText(c.data);
    frmMagazzino->txtNote->setFocus();
    const auto prima = messaggi.mostrati.size();
    Clic(frmMagazzino->btnScadenzario);
    // One press gives exactly one message: a refusal never adds a second warning.
    ASSERT_EQ(messaggi.mostrati.size(), prima + 1);
    AvvisoConFuoco(c.messaggio, frmMagazzino, c.fuoco);
  }
  // No refusal may create a year file or folder in the test folder.
  EXPECT_TRUE(FileScadenze(cartella.path()).isEmpty());
}

TEST_F(Inserimento, AProductExpiring05032026FillsTheDialogAndAppendsOneRecord) {
  ProdottoSalvato(Campioni::Yogurt());
  // A change on the card not yet saved goes into the schedule.
  Scrivi(frmMagazzino->txtNote, QStringLiteral("  Tenere tra 0 e 4 gradi  "));
  // Composed after the unsaved note, so the last check shows the command leaves the card as the
  // user left it.
  const TSchedaProdotto scheda = frmMagazzino->ComponiScheda();

  // The QPointer turns null once the dialog is deleted, which tells the test it was freed after
  // the handler returned.
  QPointer<TfrmInserisciSca> dialogo;
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    dialogo = w;
    // A new dialog for each press, not the one held in frmInserisciSca.
    EXPECT_NE(w, frmInserisciSca);
    EXPECT_EQ(w->parentWidget(), frmMagazzino);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Inserimento scheda prodotto in Scadenzario"));
    // The year file follows the expiry's year: 05/03/2026 gives 2026.sca in the test folder.
    EXPECT_EQ(w->lblFile->text(), Percorso(QStringLiteral("2026.sca")));
    EXPECT_EQ(w->lblScadenzario->text(), QStringLiteral("Scadenzario anno 2026"));
    // Day and month name are split from the expiry, the notice is preset to 1, and the other
    // fields come trimmed from the card, the note included, without its blanks.
    const std::pair<QLineEdit*, QString> attesi[] = {
        {w->txtGiorno, "05"},
        {w->txtMese, "Marzo"},
        {w->lblAnno, "2026"},
        {w->txtAvviso, "1"},
        {w->txtContatto, "24"},
        {w->txtFornitore, "1,15"},
        {w->txtPagatore, "LAT-0042"},
        {w->txtCodFisc, "Yogurt bianco intero"},
        {w->txtOfficina, "Yogurt da latte fresco"},
        {w->txtCodice, "Latticini freschi da banco frigo, vasetti"},  // whole on screen
        {w->txtRecapito, "Caseificio Val Brenta"},
        {w->txtTipologia, "Distribuzione Alimentare Nord"},
        {w->txtMarca, "ordini@dan-esempio.it"},
        {w->txtDescrizione, "DDT n. 1187"},
        {w->txtAccessori, "03/12/2025 (consegna)"},
        {w->txtDettagli, "Scadenza naturale"},
        {w->txtBeneficiario, "Cella frigo 2"},
        {w->txtCosto, "2,08"},
        {w->txtNote, "Tenere tra 0 e 4 gradi"},
    };
    for (const auto& [edit, testo] : attesi)
      EXPECT_EQ(edit->text(), testo) << edit->objectName().toStdString();
    // The date parts come from the product and cannot be edited.
    for (QLineEdit* e : {w->txtGiorno, w->txtMese, w->lblAnno}) EXPECT_TRUE(e->isReadOnly());
    // Date and position labels stay empty until a save fills them.
    EXPECT_TRUE(w->lblData->text().isEmpty());
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->txtAvviso);
    // Opening the dialog writes nothing; the file appears only on save.
    EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("2026.sca"))));

    // After Chiudi, the labels show the full date written and the record's number in the file, 1
    // for a new file, and the dialog hides.
    Clic(w->btnChiudi);
    EXPECT_EQ(w->lblData->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_FALSE(w->isVisible());
  });
  Clic(frmMagazzino->btnScadenzario);
  Attiva();
  EXPECT_TRUE(dialogo.isNull());  // freed by the command

  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  UltimoMessaggio(kSalvata, TipoMessaggio::Informazione);
  // One record of 2232 bytes, equal to the sample record's encoding.
  const QByteArray file = LeggiFile(Percorso(QStringLiteral("2026.sca")));
  ASSERT_EQ(file.size(), 2232);
  EXPECT_EQ(file, Campioni::YogurtScadenza().Codifica());
  // The fields the lists and the alert read, byte by byte.
  EXPECT_EQ(file.mid(0, 3), QByteArray("\x02"
                                       "05"));
  // Each field is a length byte followed by its text; only the used bytes are checked, not the
  // bytes between the offsets.
  EXPECT_EQ(file.mid(3, 6), QByteArray("\x05"
                                       "Marzo"));
  EXPECT_EQ(file.mid(14, 5), QByteArray("\x04"
                                        "2026"));
  EXPECT_EQ(file.mid(19, 11), QByteArray("\x0A"
                                         "05/03/2026"));
  // Hour, minute and joined time are all zero, since the product carries no time of day.
  EXPECT_EQ(file.mid(30, 12), QByteArray("\x02"
                                         "00"
                                         "\x02"
                                         "00"
                                         "\x05"
                                         "00:00"));
  // The type is stored cut to its first 30 characters, though the dialog showed it whole.
  EXPECT_EQ(file.mid(579, 31), QByteArray("\x1E"
                                          "Latticini freschi da banco fri"));
  // The purchase date keeps its first 10 characters; the "(consegna)" shown in the dialog is not
  // stored.
  EXPECT_EQ(file.mid(1163, 11), QByteArray("\x0A"
                                           "03/12/2025"));
  EXPECT_EQ(file.mid(2226, 6), QByteArray("\x02"
                                          "No"
                                          "\x02"
                                          "S\xEC"));
  // The card is not changed.
  EXPECT_EQ(frmMagazzino->ComponiScheda(), scheda);
}

// The filled edits show the product's long texts from their first character.
TEST_F(Inserimento, LongTextsFillTheDialogShowingTheirBeginning) {
  // About 60 characters; joined with its upper-case copy below it makes about 121, wider than any
  // edit.
  const QString lungo =
      QStringLiteral("Latticini freschi DOP categoria A, vasetti in vetro da 125 g");
  const QString lunghissimo = lungo + QLatin1Char(' ') + lungo.toUpper();
  TSchedaProdotto p = Campioni::Yogurt();
  // A 30-character code, as wide as the code edit takes.
  p.Codice = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
  for (QString* t : {&p.NomeProdotto, &p.Descrizione, &p.Tipologia, &p.Produttore, &p.Fornitore,
                     &p.Documento, &p.Collocazione, &p.Note})
    *t = lunghissimo;
  // A purchase date with text after it, longer than the 10 characters the record keeps.
  p.DataAcquisto = QStringLiteral("03/12/2025 consegna al magazzino presso la sede");
  ProdottoSalvato(p);
  bool aperto = false;
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    aperto = true;
    for (QLineEdit* e :
         {w->txtCodFisc, w->txtOfficina, w->txtCodice, w->txtRecapito, w->txtTipologia,
          w->txtDescrizione, w->txtAccessori, w->txtBeneficiario, w->txtNote})
      EXPECT_TRUE(MostraInizio(e));
    EXPECT_EQ(w->txtPagatore->cursorPosition(), 0);  // the code and the contact fit their edits
    EXPECT_EQ(w->txtMarca->cursorPosition(), 0);
    // Filled from the card, the type edit holds the whole text, though typing into it stops at 30.
    EXPECT_EQ(w->txtCodice->text(), lunghissimo);
    SalvaPng(w, QStringLiteral("inserimento-testi-lunghi"));
    // Annulla closes without writing, so this test leaves no year file.
    Clic(w->btnAnnulla);
  });
  Clic(frmMagazzino->btnScadenzario);
  EXPECT_TRUE(aperto);
}

TEST_F(Inserimento, TwoPressesAppendTwoEqualRecordsAfterThoseInTheFile) {
  {
    // A record already in 2026.sca, written and closed before the card opens, so both presses must
    // append after it.
    TArchivio a = ApriArchivioScadenze(PercorsoAnno(QStringLiteral("2026")));
    TSchedaScadenza altro = Campioni::YogurtScadenza();
    altro.Codice = QStringLiteral("ALTRO");
    a.Aggiungi(altro.Codifica());
    a.Chiudi();
  }
  ProdottoSalvato(Campioni::Yogurt());
  // Each press opens a new dialog whose position label gives the record's number: 2, then 3.
  for (const QString& atteso : {QStringLiteral("2"), QStringLiteral("3")}) {
    QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
      w->btnChiudiClick();
      EXPECT_EQ(w->lblPosizione->text(), atteso);
    });
    Clic(frmMagazzino->btnScadenzario);
  }
  const auto schede = Scadenze(QStringLiteral("2026"));
  ASSERT_EQ(schede.size(), 3u);
  EXPECT_EQ(schede[0].Codice, QStringLiteral("ALTRO"));
  // The second press is not refused as a duplicate: both appended records equal the sample.
  EXPECT_EQ(schede[1], Campioni::YogurtScadenza());
  EXPECT_EQ(schede[2], Campioni::YogurtScadenza());
  EXPECT_EQ(messaggi.Testi(), QStringList({kSalvata, kSalvata}));
}

TEST_F(Inserimento, AnnullaWritesNothing) {
  ProdottoSalvato(Campioni::Yogurt());
  QPointer<TfrmInserisciSca> dialogo;
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    dialogo = w;
    Attiva(w);
    // Changes are typed so that a cancel that saved would show in the file.
    Scrivi(w->txtAvviso, QStringLiteral("7"));
    Scrivi(w->txtDettagli, QStringLiteral("Ritiro dal mercato"));
    Clic(w->btnAnnulla);
    EXPECT_FALSE(w->isVisible());
  });
  Clic(frmMagazzino->btnScadenzario);
  EXPECT_TRUE(dialogo.isNull());
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_TRUE(FileScadenze(cartella.path()).isEmpty());
}

TEST_F(Inserimento, AStoredExpiryThatIsNoRealDateIsRefusedWithNothingWritten) {
  // Refused in turn: a day past the month's end, text, 29 February in a year that is not a leap
  // year, month 13, and day and month not two digits wide.
  for (const QString& data :
       {QStringLiteral("31/02/2026"), QStringLiteral("marzo"), QStringLiteral("29/02/2027"),
        QStringLiteral("05/13/2026"), QStringLiteral("5/3/2026")}) {
    SCOPED_TRACE(data.toStdString());
    TSchedaProdotto p = Campioni::Yogurt();
    p.DataScadenza = data;
    frmMagazzino->CaricaSchedaProdotto(p, 4);
    // Focus starts on the code, so the check must move it to the expiry edit.
    frmMagazzino->txtCodice->setFocus();
    const auto prima = messaggi.mostrati.size();
    Clic(frmMagazzino->btnScadenzario);
    ASSERT_EQ(messaggi.mostrati.size(), prima + 1);
    AvvisoConFuoco(DataProdottoNonValida(data), frmMagazzino, frmMagazzino->txtAccessori);
  }
  EXPECT_TRUE(FileScadenze(cartella.path()).isEmpty());
}

TEST_F(Inserimento, BlankDefaultsAreFilledBeforeTheChecksWhichRefuseInOrder) {
  ProdottoSalvato(Campioni::Yogurt());
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    Attiva(w);
    // Blanks the four number edits and the three required texts.
    for (QLineEdit* e : {w->txtAvviso, w->txtContatto, w->txtFornitore, w->txtCosto, w->txtPagatore,
                         w->txtCodFisc, w->txtDettagli})
      Scrivi(e, QString());
    w->txtNote->setFocus();
    struct Passo {
      QLineEdit* campo;
      const QString& messaggio;
    };
    // Each round fills only the field just refused, so the next press reaches the next check:
    // code, then name, then cause.
    for (const Passo& p : {Passo{w->txtPagatore, kSenzaCodice}, Passo{w->txtCodFisc, kSenzaNome},
                           Passo{w->txtDettagli, kSenzaCausale}}) {
      Clic(w->btnChiudi);
      AvvisoConFuoco(p.messaggio, w, p.campo);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(w->lblPosizione->text().isEmpty());
      // The defaults stay although the save was refused.
      EXPECT_EQ(w->txtAvviso->text(), QStringLiteral("1"));
      // Stock defaults to 0 and both money fields to 0,00, filled before the checks run.
      EXPECT_EQ(w->txtContatto->text(), QStringLiteral("0"));
      EXPECT_EQ(w->txtFornitore->text(), QStringLiteral("0,00"));
      EXPECT_EQ(w->txtCosto->text(), QStringLiteral("0,00"));
      EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("2026.sca"))));
      // Typed with blanks around it; the record stores the trimmed "X".
      QTest::keyClicks(p.campo, QStringLiteral("  X  "));
    }
    Clic(w->btnChiudi);
  });
  Clic(frmMagazzino->btnScadenzario);
  const auto schede = Scadenze(QStringLiteral("2026"));
  ASSERT_EQ(schede.size(), 1u);
  EXPECT_EQ(schede[0].Codice, QStringLiteral("X"));
  EXPECT_EQ(schede[0].NomeProdotto, QStringLiteral("X"));
  EXPECT_EQ(schede[0].Causale, QStringLiteral("X"));
  // The defaults written: notice 1, stock 0, both money fields 0,00.
  EXPECT_EQ(schede[0].GiorniPreavviso, QStringLiteral("1"));
  EXPECT_EQ(schede[0].Giacenza, QStringLiteral("0"));
  EXPECT_EQ(schede[0].Costo, QStringLiteral("0,00"));
  EXPECT_EQ(schede[0].PrezzoConIva, QStringLiteral("0,00"));
  EXPECT_EQ(messaggi.Testi().last(), kSalvata);
}

TEST_F(Inserimento, ReturnCycleKeyFiltersLimitsAndLeavingRules) {
  ProdottoSalvato(Campioni::Yogurt());
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    Attiva(w);
    // Return moves focus through these sixteen edits in order; the modulo wraps the check from the
    // notes back to the notice.
    const QList<QLineEdit*> ciclo = {
        w->txtAvviso,    w->txtContatto,     w->txtFornitore,   w->txtPagatore,
        w->txtCodFisc,   w->txtOfficina,     w->txtCodice,      w->txtRecapito,
        w->txtTipologia, w->txtMarca,        w->txtDescrizione, w->txtAccessori,
        w->txtDettagli,  w->txtBeneficiario, w->txtCosto,       w->txtNote};
    EXPECT_EQ(w->focusWidget(), w->txtAvviso);
    // The preset notice is selected: what is typed replaces it ("130" would
    // warn 130 days before).
    QTest::keyClicks(w->txtAvviso, QStringLiteral("30"));
    EXPECT_EQ(w->txtAvviso->text(), QStringLiteral("30"));
    for (int i = 0; i < ciclo.size(); ++i) {
      QTest::keyClick(ciclo[i], Qt::Key_Return);
      EXPECT_EQ(w->focusWidget(), ciclo[(i + 1) % ciclo.size()])
          << ciclo[i]->objectName().toStdString();
    }

    // Typed into the middle of what the edit holds.
    struct Caso {
      QLineEdit* edit;
      QString prima;
      int cursore;
      QString tasti, dopo, lasciato;
    };
    // Each case gives the text before, the cursor, the keys, the text while focused, and the text
    // once focus leaves. Letters, blanks, dots and minus are dropped, as is a comma in the
    // whole-number edits. On leaving, "007" becomes 7, "3,5" becomes 3,50, and 4,123456 is rounded
    // to 4,1235; four decimals stay as typed.
    const std::vector<Caso> casi = {
        {w->txtAvviso, "1", 0, "a,-", "1", "1"},
        {w->txtAvviso, "15", 1, "0", "105", "105"},
        {w->txtContatto, "24", 1, "x,5", "254", "254"},
        {w->txtContatto, "", 0, "007", "007", "7"},
        {w->txtFornitore, "1,15", 1, "2a.", "12,15", "12,15"},
        {w->txtFornitore, "3", 1, ",5", "3,5", "3,50"},
        {w->txtCosto, "2,08", 4, "9 5", "2,0895", "2,0895"},
        {w->txtCosto, "", 0, "4,123456", "4,123456", "4,1235"},
    };
    for (const Caso& c : casi) {
      c.edit->setFocus();
      c.edit->setText(c.prima);
      c.edit->setCursorPosition(c.cursore);
      QTest::keyClicks(c.edit, c.tasti);
      EXPECT_EQ(c.edit->text(), c.dopo) << c.edit->objectName().toStdString();
      // Moving focus to the notes triggers the rule applied on leaving.
      w->txtNote->setFocus();
      EXPECT_EQ(c.edit->text(), c.lasciato) << c.edit->objectName().toStdString();
    }

    // Backspace and Delete in the middle of a number.
    w->txtContatto->setFocus();
    // 12345 with the cursor after 2: Backspace removes the 2, Delete the 3, leaving 145.
    w->txtContatto->setText(QStringLiteral("12345"));
    w->txtContatto->setCursorPosition(2);
    QTest::keyClick(w->txtContatto, Qt::Key_Backspace);
    QTest::keyClick(w->txtContatto, Qt::Key_Delete);
    EXPECT_EQ(w->txtContatto->text(), QStringLiteral("145"));
    // The type takes no more than the schedule keeps; the notice three digits.
    Scrivi(w->txtCodice, QString(35, u't'));
    // Typing stops at 30 characters, the width the record keeps.
    EXPECT_EQ(w->txtCodice->text(), QString(30, u't'));
    Scrivi(w->txtAvviso, QStringLiteral("12345"));
    // The notice takes three digits, so 12345 stops at 123.
    EXPECT_EQ(w->txtAvviso->text(), QStringLiteral("123"));
    // Free text takes any key.
    Scrivi(w->txtNote, QStringLiteral("a,1-B x"));
    EXPECT_EQ(w->txtNote->text(), QStringLiteral("a,1-B x"));
    w->btnAnnullaClick();
  });
  Clic(frmMagazzino->btnScadenzario);
}

TEST_F(Inserimento, AYearFileThatCannotBeWrittenGivesTheErrorAndKeepsTheDialogOpen) {
  // A folder named 2026.sca in place of the year file makes the write fail.
  ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("2026.sca")));
  ProdottoSalvato(Campioni::Yogurt());
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    // The stock is blanked to show that its default is filled before the failed write and stays
    // there.
    Scrivi(w->txtContatto, QString());
    w->btnChiudiClick();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    // The error wraps the reason that names the file; the dialog stays open with no position
    // given.
    UltimoMessaggio(
        testo::M8Per(QStringLiteral("File \"2026.sca\": al posto del file c'è una cartella.")),
        TipoMessaggio::Errore);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtContatto->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    w->btnAnnullaClick();
  });
  Clic(frmMagazzino->btnScadenzario);
  // The folder is left as it was.
  EXPECT_TRUE(QFileInfo(Percorso(QStringLiteral("2026.sca"))).isDir());
}

// The dialog composes the date itself: filled with one that does not exist, it
// refuses rather than store a record no list or alert would ever show.
TEST_F(Inserimento, TheDialogRefusesADateThatDoesNotExist) {
  struct Caso {
    QString data, nominata;
  };
  // A month part that is not a number is quoted as the dialog composed it, "12  2026", not as
  // stored.
  for (const Caso& c : {Caso{"31/02/2026", "31/02/2026"}, Caso{"12/ab/2026", "12  2026"}}) {
    TSchedaProdotto p = Campioni::Yogurt();
    p.DataScadenza = c.data;
    // Built straight on the card's window and filled by MappaInserimento, so the card's own date
    // check is never run and the dialog's check is the one reached.
    TfrmInserisciSca w(frmMagazzino);
    w.MappaInserimento(p);
    w.btnChiudiClick();
    UltimoMessaggio(
        QStringLiteral("Attenzione: la data di scadenza \"") + c.nominata +
            QStringLiteral("\" non è una data valida.\n\r\n\rLa scheda non è stata inserita nello "
                           "Scadenzario."),
        TipoMessaggio::Avviso);
    EXPECT_TRUE(w.lblPosizione->text().isEmpty());
  }
  EXPECT_TRUE(FileScadenze(cartella.path()).isEmpty());
}

// Pasted text keeps to the number edits' key rule here too.
TEST_F(Inserimento, PastingIntoTheNumberEditsKeepsWhatTheirKeysTake) {
  ProdottoSalvato(Campioni::Yogurt());
  bool aperto = false;
  QuandoSiApre<TfrmInserisciSca>([&](TfrmInserisciSca* w) {
    aperto = true;
    Attiva(w);
    // Pasted after the first character of what the dialog was filled with ("1", "24", "1,15",
    // "2,08").
    const std::pair<QLineEdit*, QString> casi[] = {{w->txtAvviso, "15"},
                                                   {w->txtContatto, "254"},
                                                   {w->txtFornitore, "15,15"},
                                                   {w->txtCosto, "25,08"}};
    // Clipboard text with a digit, a blank and letters; each number edit keeps only the 5.
    QGuiApplication::clipboard()->setText(QStringLiteral("5 pz"));
    for (const auto& [edit, atteso] : casi) {
      edit->setFocus();
      // Pasted after the first character: 1 becomes 15, 24 becomes 254, 1,15 becomes 15,15 and
      // 2,08 becomes 25,08.
      edit->setCursorPosition(1);
      edit->paste();
      EXPECT_EQ(edit->text(), atteso) << edit->objectName().toStdString();
    }
    Clic(w->btnAnnulla);
  });
  Clic(frmMagazzino->btnScadenzario);
  EXPECT_TRUE(aperto);
}
