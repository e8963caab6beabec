// The schedule card: year choice, blank card, save, arrows, duplicate, field
// rules and loading.

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "tests/harness/Limiti.h"
#include "tests/schedule/Scadenzario.h"

namespace {
// Shared start of every required-field warning; the save-check test appends each step's tail to
// it, so a full expected text is this prefix plus, for example, "il giorno della scadenza.".
const QString kAttenzione =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
}  // namespace

using AnnoScelto = Scadenzario;

// Mostra leaves the year field focused with "2026" already in it, so the later typing replaces
// that default rather than adding to it.
TEST_F(AnnoScelto, ThreeCharactersAreRefusedAndFourDigitsOpenABlankCard) {
  Mostra();
  EXPECT_EQ(f->txtAnno->text(), QStringLiteral("2026"));
  EXPECT_EQ(f->focusWidget(), f->txtAnno);

  // Three digits are refused with a warning only: the start panel stays, the card panel stays
  // hidden, and the focus returns to the year field.
  ApriAnno(QStringLiteral("202"));
  UltimoMessaggio(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
                  TipoMessaggio::Avviso);
  EXPECT_TRUE(f->panAvvio->isVisible());
  EXPECT_FALSE(f->panContainer->isVisible());
  EXPECT_EQ(f->focusWidget(), f->txtAnno);

  // Only digits can be typed; Return moves to Apri without pressing it.
  Scrivi(f->txtAnno, QStringLiteral("2a0-2 7x9"));
  // The typed text holds the digits 2, 0, 2, 7 and 9, but only "2027" remains: letters, the dash
  // and the space are filtered out, and the field stops at four characters, so the fifth digit is
  // lost.
  EXPECT_EQ(f->txtAnno->text(), QStringLiteral("2027"));
  // Return only moves the focus on; the start panel still being visible afterwards shows that Apri
  // was not triggered.
  QTest::keyClick(f->txtAnno, Qt::Key_Return);
  EXPECT_EQ(f->focusWidget(), f->btnApri);
  EXPECT_TRUE(f->panAvvio->isVisible());

  // Only this click opens the year: the title and labels take 2027, and the file label shows the
  // year's path.
  Clic(f->btnApri);
  EXPECT_FALSE(f->panAvvio->isVisible());
  EXPECT_TRUE(f->panContainer->isVisible());
  EXPECT_EQ(f->windowTitle(), QStringLiteral(" Quorvel - Scadenze articoli anno 2027"));
  EXPECT_EQ(f->lblAnno->text(), QStringLiteral("2027"));
  EXPECT_EQ(f->lblFile->text(), Percorso(QStringLiteral("2027.sca")));
  // Opening a year creates no file; the file appears only when something is written to it.
  EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("2027.sca"))));
  EXPECT_EQ(f->focusWidget(), f->txtGiorno);
}

// Checks that reopening a year resets a card that was filled from a stored record.
TEST_F(AnnoScelto, OpeningAYearBlanksTheCardEvenWhenTheYearHasRecords) {
  Archivia({Record(1)});
  Mostra();
  // The record is loaded and the day's list selection is moved as well, so that both the field
  // texts and a list index are dirty before the reopen.
  f->CaricaSchedaScadenza(Record(1), 1);
  f->txtGiorno->setCurrentIndex(4);
  ApriAnno();
  // Day and month come back with no text and no selected item (-1).
  for (QComboBox* c : {f->txtGiorno, f->txtMese}) {
    EXPECT_EQ(c->currentText(), QString()) << c->objectName().toStdString();
    EXPECT_EQ(c->currentIndex(), -1);
  }
  // Hour and minute show the text "00" while no list item is selected, so the blank state is a
  // text value, not a chosen entry.
  for (QComboBox* c : {f->txtOreApp, f->txtMinutiApp}) {
    EXPECT_EQ(c->currentText(), QStringLiteral("00")) << c->objectName().toStdString();
    EXPECT_EQ(c->currentIndex(), -1);
  }
  // Blank number fields hold their normalised zeros: two decimal fields show "0,00" and the
  // whole-number field shows "0".
  EXPECT_EQ(f->txtFornitore->text(), QStringLiteral("0,00"));
  EXPECT_EQ(f->txtCosto->text(), QStringLiteral("0,00"));
  EXPECT_EQ(f->txtContatto->text(), QStringLiteral("0"));
  for (QLineEdit* e : {f->txtAvviso, f->txtPagatore, f->txtCodFisc, f->txtRecapito, f->txtCodice,
                       f->txtTipologia, f->txtMarca, f->txtDescrizione, f->txtAccessori,
                       f->txtBeneficiario, f->txtDettagli, f->txtOfficina, f->txtNote})
    EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
  EXPECT_FALSE(f->chkDaConfermare->isChecked());
  EXPECT_FALSE(f->chkEffettuata->isChecked());
  // An empty position label marks a card that is not yet in the archive; saving or loading fills
  // it.
  EXPECT_EQ(f->lblPosizione->text(), QString());
  EXPECT_EQ(f->focusWidget(), f->txtGiorno);
  EXPECT_TRUE(f->effGiorno->isVisible());
}

using Salvataggio = Scadenzario;

// The steps run in sequence: each action fixes the fault the previous click reported and creates
// the next one. Reordering the table breaks every later expectation.
TEST_F(Salvataggio, TheElevenChecksComeInOrderEachWithItsFocus) {
  ApriAnno();
  // Blank numbers are filled before the checks and stay.
  Scrivi(f->txtContatto, QString());
  Scrivi(f->txtCosto, QString());
  f->txtFornitore->clear();
  QComboBox* giorno = f->txtGiorno;
  QComboBox* ore = f->txtOreApp;
  QComboBox* minuti = f->txtMinutiApp;
  // One step pairs a user action with the expected warning tail and the widget that must receive
  // the focus.
  struct Passo {
    std::function<void()> azione;  // what the user does before pressing Salva
    QString messaggio;
    QWidget* fuoco;
  };
  const std::vector<Passo> passi = {
      {[] {}, "il giorno della scadenza.", giorno},
      // "31" picked, then Backspace: one digit left, the field not left.
      {[&] {
         // "31" picked from the list, then Backspace leaves "3" while the field is still focused,
         // so the rule that empties text outside the list on leaving has not run. The save check
         // sees a one-digit day.
         Scegli(giorno, "31");
         QTest::keyClick(giorno, Qt::Key_Backspace);
       },
       "il giorno della scadenza usando due cifre.", giorno},
      {[&] { Scegli(giorno, "30"); }, "il mese della scadenza.", f->txtMese},
      {[&] {
         Scegli(f->txtMese, "Aprile");
         // The month is made valid, and the hour is emptied with Backspace so that the hour check
         // is next.
         Svuota(ore);
       },
       "l'ora della scadenza.", ore},
      {[&] {
         Scegli(ore, "09");
         Svuota(minuti);
       },
       "i minuti dell'ora della scadenza.", minuti},
      {[&] {
         // The minutes are restored and the hour is picked again, then cut to one digit to reach
         // the two-digit hour check.
         Scegli(minuti, "30");
         Scegli(ore, "09");
         QTest::keyClick(ore, Qt::Key_Backspace);
       },
       "l'ora della scadenza usando due cifre.", ore},
      {[&] {
         // The hour is repaired; the minutes are picked and cut to one digit to reach the
         // two-digit minute check.
         Scegli(ore, "09");
         Scegli(minuti, "30");
         QTest::keyClick(minuti, Qt::Key_Backspace);
       },
       "i minuti dell'ora della scadenza usando due cifre.", minuti},
      {[&] { Scegli(minuti, "30"); }, "i giorni di preavviso.", f->txtAvviso},
      {[&] { Scrivi(f->txtAvviso, "0"); }, "il codice articolo.", f->txtPagatore},
      {[&] { Scrivi(f->txtPagatore, "LAT-0042"); }, "il nome del prodotto.", f->txtCodFisc},
      {[&] { Scrivi(f->txtCodFisc, "   "); }, "il nome del prodotto.", f->txtCodFisc},
      {[&] { Scrivi(f->txtCodFisc, "Yogurt"); }, "la causale della scadenza.", f->txtDettagli},
  };
  // The messages are cleared before each click, so the size check proves exactly one warning per
  // failed save. The year's file must stay without data throughout.
  for (const Passo& p : passi) {
    p.azione();
    messaggi.mostrati.clear();
    Clic(f->cmdSalva);
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << p.messaggio.toStdString();
    UltimoMessaggio(kAttenzione + p.messaggio, TipoMessaggio::Avviso);
    EXPECT_EQ(f->focusWidget(), p.fuoco) << p.messaggio.toStdString();
    EXPECT_TRUE(NienteScritto(Percorso("2026.sca")));
    EXPECT_EQ(f->txtContatto->text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtCosto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->txtFornitore->text(), QStringLiteral("0,00"));
  }
  // Every check now passes: day 30 and Aprile are stored as "30/04/2026", with time "09:30".
  Scrivi(f->txtDettagli, QStringLiteral("Lotto 318"));
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::kSalvataNuova, TipoMessaggio::Informazione);
  ASSERT_EQ(Archiviate().size(), 1u);
  EXPECT_EQ(Archiviate()[0].DataScadenza, QStringLiteral("30/04/2026"));
  EXPECT_EQ(Archiviate()[0].OraScadenza, QStringLiteral("09:30"));
}

// Each case either saves or shows one message. An empty message in the table means the save
// succeeds.
TEST_F(Salvataggio, AMonthOutsideTheListAndADateThatDoesNotExistStopTheSave) {
  struct Caso {
    QString anno, giorno, mese;
    QString messaggio;  // empty: saved
    TipoMessaggio tipo;
  };
  const QString valida =
      QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
  // 31 April and 29 February 2027 do not exist, so a plain message with only Ok is shown and the
  // focus goes to the day. 2028 is a leap year, so it saves. A month text absent from the list
  // gives a warning and focus on the month. Lowercase "marzo" passes the save, although leaving
  // the drop-down would empty it.
  const std::vector<Caso> casi = {
      {"2026", "31", "Aprile", "Attenzione: la data 31/04/2026 non esiste.\n\r\n\r" + valida,
       TipoMessaggio::Semplice},
      {"2027", "29", "Febbraio", "Attenzione: la data 29/02/2027 non esiste.\n\r\n\r" + valida,
       TipoMessaggio::Semplice},
      {"2028", "29", "Febbraio", "", TipoMessaggio::Informazione},
      // A month text that no list gives (a loaded record): the month warning.
      {"2026", "05", "Marzolino",
       "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r" + valida,
       TipoMessaggio::Avviso},
      // Any case of a month name is a month for the save.
      {"2026", "05", "marzo", "", TipoMessaggio::Informazione},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE((c.giorno + " " + c.mese + " " + c.anno).toStdString());
    ApriAnno(c.anno);
    Compila();
    // The two free-text months cannot be picked from the list, so they are typed directly into the
    // drop-down's edit field.
    if (c.mese == QLatin1String("Marzolino") || c.mese == QLatin1String("marzo")) {
      ScriviTesto(f->txtMese->lineEdit(), c.mese);
      Scegli(f->txtGiorno, c.giorno);
    } else {
      Scegli(f->txtGiorno, c.giorno);
      Scegli(f->txtMese, c.mese);
    }
    messaggi.mostrati.clear();
    Clic(f->cmdSalva);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    if (c.messaggio.isEmpty()) {
      UltimoMessaggio(testo::kSalvataNuova, TipoMessaggio::Informazione);
      EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
    } else {
      // Plain messages carry only Ok; warnings carry Ok and Annulla.
      UltimoMessaggio(c.messaggio, c.tipo,
                      c.tipo == TipoMessaggio::Semplice ? Pulsanti::Ok : Pulsanti::OkAnnulla);
      EXPECT_EQ(f->focusWidget(), c.tipo == TipoMessaggio::Semplice
                                      ? static_cast<QWidget*>(f->txtGiorno)
                                      : static_cast<QWidget*>(f->txtMese));
      EXPECT_TRUE(NienteScritto(Percorso(c.anno + ".sca")));
      EXPECT_EQ(f->lblPosizione->text(), QString());
    }
    // Closing hides the window, so the next ApriAnno goes through Mostra and the start menu again
    // for the next year.
    f->Close();
  }
}

TEST_F(Salvataggio, ANewCardIsAppendedThenRewrittenInPlace) {
  ApriAnno();
  Compila();
  // Padded on purpose: the stored record holds the trimmed text (see the expected record below),
  // while the field keeps the spaces.
  Scrivi(f->txtRecapito, QStringLiteral("  Caseificio Val Brenta  "));
  Scrivi(f->txtCodice, QStringLiteral("Latticini freschi"));
  // "1,5" is stored normalised as "1,50"; the expected record shows which record member each field
  // fills.
  Scrivi(f->txtFornitore, QStringLiteral("1,5"));
  Scrivi(f->txtContatto, QStringLiteral("24"));
  Clic(f->chkDaConfermare);
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::kSalvataNuova, TipoMessaggio::Informazione);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
  // One record makes the file exactly TSchedaScadenza::Dimensione bytes long, so records have a
  // fixed size.
  EXPECT_EQ(QFileInfo(Percorso("2026.sca")).size(), TSchedaScadenza::Dimensione);
  // The card keeps what the user typed, untrimmed.
  EXPECT_EQ(f->txtRecapito->text(), QStringLiteral("  Caseificio Val Brenta  "));
  EXPECT_EQ(f->lblData->text(), QStringLiteral("22/12/2026"));
  EXPECT_EQ(f->lblOra->text(), QStringLiteral("09:30"));

  // Members not set here stay empty. PrezzoConIva is "0,00" because that field's blank default is
  // saved as it is.
  TSchedaScadenza atteso;
  atteso.Giorno = "22";
  atteso.Mese = "Dicembre";
  atteso.Anno = "2026";
  atteso.DataScadenza = "22/12/2026";
  atteso.Ore = "09";
  atteso.Minuti = "30";
  atteso.OraScadenza = "09:30";
  atteso.GiorniPreavviso = "10";
  atteso.Codice = "LAT-0042";
  atteso.NomeProdotto = "Yogurt bianco";
  atteso.Produttore = "Caseificio Val Brenta";
  atteso.Tipologia = "Latticini freschi";
  atteso.Costo = "1,50";
  atteso.Causale = "Lotto 318";
  atteso.PrezzoConIva = "0,00";
  atteso.Giacenza = "24";
  atteso.DaSmaltire = kSi;
  atteso.Pagato = kNo;
  ASSERT_EQ(Archiviate().size(), 1u);
  EXPECT_EQ(Archiviate()[0], atteso);

  // Saved again: the same record rewritten, the file does not grow.
  Scrivi(f->txtNote, QStringLiteral("Esporre in prima fila"));
  Clic(f->chkEffettuata);
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::kSalvataModifica, TipoMessaggio::Informazione);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
  ASSERT_EQ(Archiviate().size(), 1u);
  atteso.Note = "Esporre in prima fila";
  atteso.Pagato = kSi;
  EXPECT_EQ(Archiviate()[0], atteso);

  // A new card goes after it.
  Clic(f->cmdNuovo);
  EXPECT_EQ(f->lblPosizione->text(), QString());
  Compila();
  Clic(f->cmdSalva);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(Archiviate().size(), 2u);
}

// The type field holds 30 characters at most. Typing into a full field inserts nothing and pushes
// nothing out.
TEST_F(Salvataggio, TheTypeTakesThirtyCharactersAtMost) {
  ApriAnno();
  Compila();
  Scrivi(f->txtCodice, QString(40, QLatin1Char('t')));
  EXPECT_EQ(f->txtCodice->text(), QString(30, QLatin1Char('t')));
  // Typed into the middle of the full field: nothing goes in, nothing falls off the end.
  f->txtCodice->setCursorPosition(10);
  QTest::keyClicks(f->txtCodice, QStringLiteral("XY"));
  EXPECT_EQ(f->txtCodice->text(), QString(30, QLatin1Char('t')));
  Clic(f->cmdSalva);
  EXPECT_EQ(Archiviate()[0].Tipologia, QString(30, QLatin1Char('t')));
}

TEST_F(Salvataggio, AFileThatCannotBeWrittenShowsTheAccessErrorAndKeepsTheNumber) {
  ApriAnno();
  Compila();
  // The folder is put in place after the card is filled, so the failure happens only when the save
  // opens the file.
  AnnoInaccessibile();
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::Inaccessibile(testo::kAnnoCartella), TipoMessaggio::Errore);
  // A failed first save leaves the card without a position.
  EXPECT_EQ(f->lblPosizione->text(), QString());

  // A stored card whose record is no longer there: rewritten nowhere.
  QDir(cartella.path()).rmdir("2026.sca");
  Archivia({Record(1)});
  f->CaricaSchedaScadenza(Record(1), 1);
  f->lblPosizione->setText(QStringLiteral("5"));
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::Inaccessibile(
                      QStringLiteral("File \"2026.sca\": la scheda 5 non esiste nell'archivio.")),
                  TipoMessaggio::Errore);
  EXPECT_EQ(Archiviate().size(), 1u);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("5"));
}

// Each case builds a guard object returned as shared_ptr<void>; this erases its type but still
// runs its destructor. The guard's lifetime bounds the fault.
TEST_F(Salvataggio, AFileBusyOnAnotherWorkstationOrAFullDiskIsNamed) {
  const struct {
    const char* nome;
    std::function<std::shared_ptr<void>()> guasto;
    QString causa;
  } casi[] = {
      {"busy",
       [this] {
         auto o = std::make_shared<FileOccupato>(Percorso("2026.sca"));
         // Preso confirms that the file is really held; otherwise the case would prove nothing.
         EXPECT_TRUE(o->Preso());
         return o;
       },
       QStringLiteral("File \"2026.sca\": archivio occupato da un'altra postazione.")},
      {"full disk", [] { return std::make_shared<LimiteDimensioneFile>(1000); },
       QStringLiteral("File \"2026.sca\": spazio esaurito sul disco o file troppo grande.")},
  };
  ApriAnno();
  Compila();
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    {
      // The guard lives only around the click and is released before the checks, so the file can
      // be read again.
      const auto guasto = c.guasto();
      Clic(f->cmdSalva);
    }
    UltimoMessaggio(testo::Inaccessibile(c.causa), TipoMessaggio::Errore);
    EXPECT_EQ(f->lblPosizione->text(), QString());
    EXPECT_TRUE(NienteScritto(Percorso("2026.sca")));
  }
}

using Frecce = Scadenzario;

// From a new card (0), each arrow except Ultimo lands on record 1, and Ultimo lands on 3. On
// record 1 Indietro does nothing; on record 3 Avanti does nothing.
TEST_F(Frecce, EveryCellOfTheTable) {
  Archivia({Record(1), Record(2), Record(3)});
  ApriAnno();
  TImmagine* const primo = f->cmdPrimo;
  TImmagine* const indietro = f->cmdIndietro;
  TImmagine* const avanti = f->cmdAvanti;
  TImmagine* const ultimo = f->cmdUltimo;
  struct Caso {
    int da;  // 0: a new card
    TImmagine* freccia;
    const char* nome;
    int a;  // 0: nothing happens
  };
  const Caso casi[] = {
      {0, primo, "primo", 1},       {0, indietro, "indietro", 1}, {0, avanti, "avanti", 1},
      {0, ultimo, "ultimo", 3},     {1, primo, "primo", 1},       {1, indietro, "indietro", 0},
      {1, avanti, "avanti", 2},     {1, ultimo, "ultimo", 3},     {2, primo, "primo", 1},
      {2, indietro, "indietro", 1}, {2, avanti, "avanti", 3},     {2, ultimo, "ultimo", 3},
      {3, primo, "primo", 1},       {3, indietro, "indietro", 2}, {3, avanti, "avanti", 0},
      {3, ultimo, "ultimo", 3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.da) + " " + c.nome);
    // Sets the starting position: either a new card or record da loaded at its own position.
    if (c.da == 0)
      Clic(f->cmdNuovo);
    else
      f->CaricaSchedaScadenza(Record(c.da), c.da);
    // Unsaved edits, which a load discards without asking.
    Scrivi(f->txtNote, QStringLiteral("non salvato"));
    // No message is expected even though the note was edited and not saved.
    messaggi.mostrati.clear();
    Clic(c.freccia);
    EXPECT_TRUE(messaggi.mostrati.empty());
    if (c.a == 0) {
      EXPECT_EQ(f->lblPosizione->text(), QString::number(c.da));
      EXPECT_EQ(f->txtNote->text(), QStringLiteral("non salvato"));
    } else {
      EXPECT_EQ(f->lblPosizione->text(), QString::number(c.a));
      // The card equals the stored record, which also shows that the unsaved note was discarded.
      EXPECT_EQ(f->ComponiScheda(), Record(c.a));
    }
  }
}

// A year with no records: every arrow reports the empty archive and leaves the card as it was.
TEST_F(Frecce, AnEmptyYearSaysSoAndAnUnreadableOneGivesTheAccessError) {
  ApriAnno();
  Compila();
  const TSchedaScadenza prima = f->ComponiScheda();
  for (TImmagine* freccia : {f->cmdPrimo, f->cmdIndietro, f->cmdAvanti, f->cmdUltimo}) {
    messaggi.mostrati.clear();
    Clic(freccia);
    UltimoMessaggio(testo::kArchivioVuoto, TipoMessaggio::Informazione);
    EXPECT_EQ(f->ComponiScheda(), prima);
  }
  // Size 0 holds whether the file exists without data or does not exist at all.
  EXPECT_EQ(QFileInfo(Percorso("2026.sca")).size(), 0);
  // The previous arrow on record 1 looks no further.
  f->lblPosizione->setText(QStringLiteral("1"));
  messaggi.mostrati.clear();
  Clic(f->cmdIndietro);
  EXPECT_TRUE(messaggi.mostrati.empty());

  QFile::remove(Percorso("2026.sca"));
  AnnoInaccessibile();
  // Indietro is left out because the position is still "1", and that arrow would not reach the
  // file.
  for (TImmagine* freccia : {f->cmdPrimo, f->cmdAvanti, f->cmdUltimo}) {
    messaggi.mostrati.clear();
    Clic(freccia);
    UltimoMessaggio(testo::Inaccessibile(testo::kAnnoCartella), TipoMessaggio::Errore);
    EXPECT_EQ(f->ComponiScheda(), prima);
  }
}

using Duplicazione = Scadenzario;

TEST_F(Duplicazione, OnlyAStoredCardAndTheCopyIsANewCardWithoutDateAndTime) {
  ApriAnno();
  Compila();
  // An unsaved card cannot be duplicated: a warning is shown and the card stays as it was (the day
  // is still 22).
  Clic(f->cmdDuplica);
  UltimoMessaggio(
      QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                     "che questa è stata inserita in archivio."),
      TipoMessaggio::Avviso);
  EXPECT_EQ(f->txtGiorno->currentText(), QStringLiteral("22"));

  Clic(f->chkEffettuata);
  Clic(f->cmdSalva);
  const TSchedaScadenza salvata = Archiviate()[0];
  // The copy clears the position, date and time fields and puts the focus on the day. Every other
  // field, including the checked box, is kept.
  Clic(f->cmdDuplica);
  UltimoMessaggio(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                 "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                                 "in archivio."),
                  TipoMessaggio::Informazione);
  EXPECT_EQ(f->lblPosizione->text(), QString());
  EXPECT_EQ(f->txtGiorno->currentText(), QString());
  EXPECT_EQ(f->txtMese->currentText(), QString());
  EXPECT_EQ(f->txtOreApp->currentText(), QStringLiteral("00"));
  EXPECT_EQ(f->txtMinutiApp->currentText(), QStringLiteral("00"));
  for (QComboBox* c : {f->txtGiorno, f->txtMese, f->txtOreApp, f->txtMinutiApp})
    EXPECT_EQ(c->currentIndex(), -1);
  EXPECT_EQ(f->focusWidget(), f->txtGiorno);
  EXPECT_EQ(f->txtPagatore->text(), QStringLiteral("LAT-0042"));
  EXPECT_EQ(f->txtAvviso->text(), QStringLiteral("10"));
  EXPECT_TRUE(f->chkEffettuata->isChecked());

  // The minutes are left blank; their "00" is saved, which gives 18:00 in the copy. Record 1 stays
  // unchanged.
  Scegli(f->txtGiorno, QStringLiteral("23"));
  Scegli(f->txtMese, QStringLiteral("Dicembre"));
  Scegli(f->txtOreApp, QStringLiteral("18"));
  Clic(f->cmdSalva);
  ASSERT_EQ(Archiviate().size(), 2u);
  EXPECT_EQ(Archiviate()[0], salvata);
  TSchedaScadenza copia = salvata;
  copia.Giorno = "23";
  copia.DataScadenza = "23/12/2026";
  copia.Ore = "18";
  copia.Minuti = "00";
  copia.OraScadenza = "18:00";
  EXPECT_EQ(Archiviate()[1], copia);
}

using Campi = Scadenzario;

TEST_F(Campi, DropDownsRefuseTypedKeysAndEmptyAValueOutsideTheirListOnLeaving) {
  ApriAnno();
  for (QComboBox* c : {f->txtGiorno, f->txtMese, f->txtOreApp, f->txtMinutiApp}) {
    SCOPED_TRACE(c->objectName().toStdString());
    // Item 1 is picked; typed characters and the Up, Down and Home keys all leave both the text
    // and the selection unchanged.
    Scegli(c, c->itemText(1));
    QTest::keyClicks(c, QStringLiteral("1a "));
    QTest::keyClick(c, Qt::Key_Up);
    QTest::keyClick(c, Qt::Key_Down);
    QTest::keyClick(c, Qt::Key_Home);
    EXPECT_EQ(c->currentText(), c->itemText(1));
    EXPECT_EQ(c->currentIndex(), 1);
  }

  struct Caso {
    QComboBox* campo;
    QString testo;
    bool tenuto;
  };
  // Typed text survives leaving the field only when it exactly matches a list item. "3", "32" and
  // "00" are not days in the list, and "marzo" and "Mar" are not months.
  const std::vector<Caso> casi = {
      {f->txtGiorno, "31", true},  {f->txtGiorno, "3", false},    {f->txtGiorno, "32", false},
      {f->txtGiorno, "00", false}, {f->txtMese, "Marzo", true},   {f->txtMese, "marzo", false},
      {f->txtMese, "Mar", false},  {f->txtOreApp, "00", true},    {f->txtOreApp, "23", true},
      {f->txtOreApp, "24", false}, {f->txtMinutiApp, "59", true}, {f->txtMinutiApp, "60", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE((c.campo->objectName() + " " + c.testo).toStdString());
    ScriviTesto(c.campo->lineEdit(), c.testo);
    // Clicking into the field and pressing Tab make the leave rule run.
    Clic(c.campo);
    Lascia(c.campo);
    EXPECT_EQ(c.campo->currentText(), c.tenuto ? c.testo : QString());
  }

  // "31" picked, Backspace: "3", emptied on leaving; the highlight went first.
  Scegli(f->txtGiorno, QStringLiteral("31"));
  QTest::keyClick(f->txtGiorno, Qt::Key_Backspace);
  EXPECT_EQ(f->txtGiorno->currentText(), QStringLiteral("3"));

  // The hook reads the highlight at the moment the field is left; false shows the highlight was
  // hidden before the text was emptied.
  bool evidenziatoAllUscita = true;
  Eventi::OnExit(f->txtGiorno, [&] { evidenziatoAllUscita = f->effGiorno->isVisible(); });
  Lascia(f->txtGiorno);
  EXPECT_EQ(f->txtGiorno->currentText(), QString());
  EXPECT_FALSE(evidenziatoAllUscita);
  EXPECT_FALSE(f->effGiorno->isVisible());
}

TEST_F(Campi, NumberFieldsFilterKeysAndAreNormalisedOnLeaving) {
  ApriAnno();
  struct Caso {
    QLineEdit* campo;
    QString digitato, mostrato, lasciato;
  };
  // Whole-number fields drop any non-digit and lose leading zeros on leaving; empty becomes "0".
  // Decimal fields get two decimals, but "1,23456" is rounded to four, and "2,999999" rounds to
  // "3,00". Period and "e" are refused. Preavviso keeps "010".
  const std::vector<Caso> casi = {
      {f->txtContatto, "0a07", "007", "7"},
      {f->txtContatto, "", "", "0"},
      {f->txtContatto, "1,5", "15", "15"},
      {f->txtFornitore, "12,5", "12,5", "12,50"},
      {f->txtFornitore, "7", "7", "7,00"},
      {f->txtFornitore, ",", ",", "0,00"},
      {f->txtFornitore, "1,23456", "1,23456", "1,2346"},
      {f->txtCosto, "3.5e", "35", "35,00"},
      {f->txtCosto, "2,999999", "2,999999", "3,00"},
      {f->txtAvviso, "0x1-0", "010", "010"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE((c.campo->objectName() + " " + c.digitato).toStdString());
    Scrivi(c.campo, c.digitato);
    EXPECT_EQ(c.campo->text(), c.mostrato);
    Lascia(c.campo);
    EXPECT_EQ(c.campo->text(), c.lasciato);
  }
  // Typed into the middle of a filled field, Delete there.
  Scrivi(f->txtContatto, QStringLiteral("1234"));
  f->txtContatto->setCursorPosition(2);
  QTest::keyClick(f->txtContatto, Qt::Key_Delete);
  QTest::keyClicks(f->txtContatto, QStringLiteral("x9"));
  EXPECT_EQ(f->txtContatto->text(), QStringLiteral("1294"));
}

TEST_F(Campi, ReturnWalksTheChainAndWrapsWithoutTouchingTheLists) {
  ApriAnno();
  // Twenty fields; Return on the last one (Note) wraps back to the day.
  const std::vector<QWidget*> catena = {
      f->txtGiorno,   f->txtMese,        f->txtOreApp,    f->txtMinutiApp, f->txtAvviso,
      f->txtPagatore, f->txtCodFisc,     f->txtRecapito,  f->txtCodice,    f->txtTipologia,
      f->txtMarca,    f->txtDescrizione, f->txtAccessori, f->txtFornitore, f->txtBeneficiario,
      f->txtDettagli, f->txtOfficina,    f->txtCosto,     f->txtContatto,  f->txtNote};
  // A value is picked first, so the check below shows that Return does not alter a drop-down's
  // selection or item count.
  Scegli(f->txtGiorno, QStringLiteral("05"));
  for (std::size_t i = 0; i < catena.size(); ++i) {
    QWidget* da = catena[i];
    QWidget* a = catena[(i + 1) % catena.size()];
    ASSERT_EQ(f->focusWidget(), da) << i;
    QTest::keyClick(da, Qt::Key_Return);
    EXPECT_EQ(f->focusWidget(), a) << da->objectName().toStdString();
    // The highlight's name is "eff" plus the field name without its three-character prefix; only
    // the newly focused field's highlight is shown.
    EXPECT_TRUE(f->findChild<TEvidenziatore*>("eff" + a->objectName().mid(3))->isVisible());
    EXPECT_FALSE(f->findChild<TEvidenziatore*>("eff" + da->objectName().mid(3))->isVisible());
  }
  EXPECT_EQ(f->txtGiorno->count(), 31);
  EXPECT_EQ(f->txtGiorno->currentText(), QStringLiteral("05"));
}

using Caricamento = Scadenzario;

TEST_F(Caricamento, ARecordLoadsWithoutRulesAndFlagsOutsideYesAndNoLeaveTheBoxes) {
  ApriAnno();
  // The list index and one field are dirtied before the load, to show what the load leaves alone.
  f->txtGiorno->setCurrentIndex(2);
  Scrivi(f->txtPagatore, QStringLiteral("x"));
  TSchedaScadenza r = Record(7);
  // "7", "marzo" and "007" are kept exactly, although leaving those fields would change them.
  r.Giorno = "7";  // no rule runs on loading
  r.Mese = "marzo";
  r.Giacenza = "007";
  r.Tipologia = QString(30, QLatin1Char('T'));
  f->CaricaSchedaScadenza(r, 7);
  EXPECT_EQ(f->ComponiScheda(), r);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("7"));
  EXPECT_EQ(f->lblAnno->text(), r.Anno);
  EXPECT_EQ(f->txtGiorno->currentIndex(), 2);  // the list selection is not touched
  // Loading does not move the focus.
  EXPECT_EQ(f->focusWidget(), f->txtPagatore);
  EXPECT_TRUE(f->chkDaConfermare->isChecked());
  EXPECT_FALSE(f->chkEffettuata->isChecked());

  // Neither "si" nor an empty value is one of the yes/no constants, so both boxes keep their
  // previous state.
  r.DaSmaltire = QStringLiteral("si");
  r.Pagato = QString();
  f->CaricaSchedaScadenza(r, 8);
  EXPECT_TRUE(f->chkDaConfermare->isChecked());
  EXPECT_FALSE(f->chkEffettuata->isChecked());
  r.DaSmaltire = kNo;
  r.Pagato = kSi;
  f->CaricaSchedaScadenza(r, 8);
  EXPECT_FALSE(f->chkDaConfermare->isChecked());
  EXPECT_TRUE(f->chkEffettuata->isChecked());
}

TEST_F(Salvataggio, DatesKeepTheirSlashesWhateverTheLocaleAndTheAlertReadsThem) {
  // The destructor restores the previous default locale even when an ASSERT ends the test early.
  struct LocaleRipristinato {
    QLocale prima;
    ~LocaleRipristinato() { QLocale::setDefault(prima); }
  } ripristino;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ApriAnno();
  Compila();  // 22 Dicembre, ten days of notice: imminent today
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::kSalvataNuova, TipoMessaggio::Informazione);
  // The slashes are stored even under the German default locale.
  EXPECT_EQ(Archiviate()[0].DataScadenza, QStringLiteral("22/12/2026"));
  f->Close();
  // Showing the window again runs the scan; the visible image and the enabled OK button show that
  // the alert read the stored date.
  Mostra();
  EXPECT_TRUE(f->imgPresenti->isVisible());
  EXPECT_TRUE(f->btnOK->isEnabled());
}
