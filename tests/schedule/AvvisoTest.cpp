// The schedule window's start panel: the imminent-expiry alert with its
// banner, OK button and sound, the hint line, the help and closing.

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "common/core/Date.h"
#include "common/ui/Guida.h"
#include "tests/schedule/Scadenzario.h"

namespace {

// Tests the schedule window's start panel and its common controls, using an Avviso fixture built
// on Scadenzario. Avviso's SetUp puts a sound file in place, and Blu and Rosso read which of the
// two banner pictures is visible. Each test stores records with Archivia, built by Scadenza with a
// date and a notice in days, then shows the window with Mostra. It then checks the banner, the OK
// button, the play and stop counts in riproduttore, and any message. The Finestra tests cover the
// year field, the hint line in panInfo, the help window and the exit pictures.
TSchedaScadenza Scadenza(const QString& data, const QString& preavviso) {
  TSchedaScadenza s;
  s.DataScadenza = data;
  s.GiorniPreavviso = preavviso;
  s.Codice = QStringLiteral("C");
  s.DaSmaltire = kNo;
  s.Pagato = kNo;
  return s;
}

}  // namespace

// Fixture for the start panel's alert; the expiry records come from Scadenza, and the banner is
// read through Blu and Rosso.
class Avviso : public Scadenzario {
 protected:
  void SetUp() override {
    Scadenzario::SetUp();
    // Avviso.mp3 exists before each test so the alert has something to play; the silent-alert test
    // removes it.
    ScriviFile(Percorso(QStringLiteral("Avviso.mp3")), QByteArray("ID3"));
  }
  // A banner colour holds only when exactly one picture is visible, so the unreadable-year case,
  // with both hidden, is neither blue nor red.
  bool Blu() const { return f->imgAssenti->isVisible() && !f->imgPresenti->isVisible(); }
  bool Rosso() const { return !f->imgAssenti->isVisible() && f->imgPresenti->isVisible(); }
};

TEST_F(Avviso, AMissingYearFileIsCreatedEmptyAndGivesTheBlueBanner) {
  Mostra();
  EXPECT_TRUE(Blu());
  EXPECT_FALSE(f->btnOK->isEnabled());
  EXPECT_EQ(riproduttore.riproduzioni, 0);
  EXPECT_TRUE(messaggi.mostrati.empty());
  // With no archive, the current year's file is created with size zero and counts as having no
  // expiries.
  EXPECT_TRUE(QFileInfo(Percorso("2026.sca")).isFile());
  EXPECT_EQ(QFileInfo(Percorso("2026.sca")).size(), 0);
  // The title is compared exactly, leading space included.
  EXPECT_EQ(f->windowTitle(), QStringLiteral(" Quorvel - Scadenze Articoli"));
  EXPECT_TRUE(f->panAvvio->isVisible());
  EXPECT_FALSE(f->panContainer->isVisible());
}

TEST_F(Avviso, TheRuleAtBothEndsDecidesTheBanner) {
  struct Caso {
    QDate oggi;
    QString data, preavviso;
    bool imminente;
  };
  // An expiry is imminent when it is from zero to its notice in days ahead: 10 days ahead with a
  // notice of 10 passes and with 9 fails, and a day already past fails even with a notice of 30.
  const std::vector<Caso> casi = {
      {{2026, 12, 12}, "12/12/2026", "0", true},
      {{2026, 12, 12}, "13/12/2026", "0", false},
      {{2026, 12, 12}, "22/12/2026", "10", true},
      {{2026, 12, 12}, "22/12/2026", "9", false},
      {{2026, 12, 12}, "11/12/2026", "30", false},
      // Next year's file, read on 28 December.
      {{2026, 12, 28}, "03/01/2027", "10", true},
      {{2026, 12, 23}, "03/01/2027", "10", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE((c.data + " " + c.preavviso + " on " + DateToStr(c.oggi)).toStdString());
    ImpostaAdesso(QDateTime(c.oggi, QTime(8, 0)));
    // Both year files are removed so each case sees only its own record.
    QFile::remove(Percorso("2026.sca"));
    QFile::remove(Percorso("2027.sca"));
    // The record is stored in the year file named by the date's last four characters.
    Archivia({Scadenza(c.data, c.preavviso)}, c.data.right(4));
    riproduttore.riproduzioni = 0;
    Mostra();
    EXPECT_EQ(Rosso(), c.imminente);
    EXPECT_EQ(Blu(), !c.imminente);
    EXPECT_EQ(f->btnOK->isEnabled(), c.imminente);
    EXPECT_EQ(riproduttore.riproduzioni, c.imminente ? 1 : 0);
    // Closing between cases stops the sound and brings the start panel back for the next Mostra.
    f->Close();
  }
}

TEST_F(Avviso, OneSoundPerShowingStoppedOnClose) {
  // Today with a notice of 0 and three days ahead with a notice of 5 are both imminent, and an
  // earlier date is past, yet one showing plays one sound.
  Archivia({Scadenza("12/12/2026", "0"), Scadenza("01/01/2026", "0"), Scadenza("15/12/2026", "5")});
  Mostra();
  EXPECT_TRUE(Rosso());
  EXPECT_TRUE(f->btnOK->isEnabled());
  EXPECT_EQ(riproduttore.file, Percorso(QStringLiteral("Avviso.mp3")));
  EXPECT_EQ(riproduttore.riproduzioni, 1);
  EXPECT_TRUE(riproduttore.inRiproduzione);

  f->Close();
  EXPECT_FALSE(riproduttore.inRiproduzione);
  // Close stops the sound once and shows the start window again.
  EXPECT_EQ(riproduttore.fermate, 1);
  EXPECT_TRUE(frmAvvio->isVisible());

  // Shown again after a year was opened: the start panel, this year, a new scan.
  Mostra();
  ApriAnno(QStringLiteral("2030"));
  f->Close();
  Mostra();
  EXPECT_TRUE(f->panAvvio->isVisible());
  EXPECT_FALSE(f->panContainer->isVisible());
  EXPECT_EQ(f->txtAnno->text(), QStringLiteral("2026"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral(" Quorvel - Scadenze Articoli"));
  // Three showings, three scans: each Mostra plays once, including the one before the year was
  // opened.
  EXPECT_EQ(riproduttore.riproduzioni, 3);
  EXPECT_TRUE(Rosso());
}

TEST_F(Avviso, WithoutTheSoundFileTheAlertIsSilentButShown) {
  QFile::remove(Percorso(QStringLiteral("Avviso.mp3")));
  Archivia({Scadenza("12/12/2026", "0")});
  Mostra();
  EXPECT_TRUE(Rosso());
  EXPECT_TRUE(f->btnOK->isEnabled());
  EXPECT_EQ(riproduttore.riproduzioni, 0);
  f->Close();
  // Nothing started playing, so closing stops nothing.
  EXPECT_EQ(riproduttore.fermate, 0);
}

TEST_F(Avviso, ABadRecordBeforeAnImminentOneStillRaisesTheAlert) {
  // An impossible date, a word as the notice, and an empty record are skipped without a message,
  // and the scan still reaches the valid record two days ahead with a notice of 3.
  Archivia({Scadenza("31/04/2026", "3"), Scadenza("14/12/2026", "tre"), Scadenza("", ""),
            Scadenza("14/12/2026", "3")});
  Mostra();
  EXPECT_TRUE(Rosso());
  EXPECT_TRUE(f->btnOK->isEnabled());
  EXPECT_EQ(riproduttore.riproduzioni, 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Avviso, AnUnreadableYearFileGivesTheAccessWarningNotTheBlueBanner) {
  AnnoInaccessibile();
  Mostra();
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  UltimoMessaggio(testo::Inaccessibile(testo::kAnnoCartella), TipoMessaggio::Errore);
  EXPECT_FALSE(f->imgAssenti->isVisible());
  EXPECT_FALSE(f->imgPresenti->isVisible());
  // OK stays enabled after the warning even though neither banner shows.
  EXPECT_TRUE(f->btnOK->isEnabled());
  EXPECT_EQ(riproduttore.riproduzioni, 0);

  // What could be read still raises the alert, and the warning still comes.
  f->Close();
  // Thirty-nine days ahead with a notice of 60 is imminent, found in next year's file while this
  // year's stays unreadable.
  Archivia({Scadenza("20/01/2027", "60")}, QStringLiteral("2027"));
  // Cleared so the count covers only the second showing.
  messaggi.mostrati.clear();
  Mostra();
  EXPECT_TRUE(Rosso());
  EXPECT_EQ(riproduttore.riproduzioni, 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  UltimoMessaggio(testo::Inaccessibile(testo::kAnnoCartella), TipoMessaggio::Errore);
}

// A pipe as next year's file (another program put it there): the window
// opens, this year's expiries raise the alert, and the pipe is named.
TEST_F(Avviso, APipeAsNextYearsFileIsNamedAndTheWindowOpens) {
  Archivia({Scadenza("14/12/2026", "3")});
  ASSERT_EQ(mkfifo(QFile::encodeName(Percorso("2027.sca")).constData(), 0600), 0);
  Mostra();
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(Rosso());
  EXPECT_EQ(riproduttore.riproduzioni, 1);
  // Pending events run before checking, so the message may arrive after the window is already
  // shown.
  QCoreApplication::processEvents();
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  UltimoMessaggio(testo::Inaccessibile(QStringLiteral("File \"2027.sca\": non è un file di dati.")),
                  TipoMessaggio::Errore);
}

TEST_F(Avviso, TheCalendarStartsOnTodayAndTheStartPanelHasNoHintLine) {
  // The calendar's selection is checked before the window is shown.
  EXPECT_EQ(f->calAppuntamenti->selectedDate(), QDate(2026, 12, 12));
  Mostra();
  EXPECT_FALSE(f->panInfo->isVisible());
}

using Finestra = Scadenzario;

// The year field is full (four characters) when the window comes: it is
// selected, so typing another year replaces it instead of being refused.
TEST_F(Finestra, TheYearTypedReplacesThePresetOne) {
  Mostra();
  Attiva();
  EXPECT_EQ(f->focusWidget(), f->txtAnno);
  // The preset year is selected, so four typed characters replace it rather than being refused by
  // the full field.
  QTest::keyClicks(f->txtAnno, QStringLiteral("2027"));
  EXPECT_EQ(f->txtAnno->text(), QStringLiteral("2027"));
  // After Apri with a two-character year, focus returns to the field and the next typing again
  // replaces its content.
  Scrivi(f->txtAnno, QStringLiteral("27"));
  Clic(f->btnApri);
  EXPECT_EQ(f->focusWidget(), f->txtAnno);
  QTest::keyClicks(f->txtAnno, QStringLiteral("2028"));
  EXPECT_EQ(f->txtAnno->text(), QStringLiteral("2028"));
}

TEST_F(Finestra, TheHintLineFollowsThePointerOverCommandsAndBackground) {
  ApriAnno();
  EXPECT_EQ(f->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
  const std::vector<std::pair<QWidget*, QString>> casi = {
      {f->cmdImporta, "Importa i dati dal Magazzino Prodotti."},
      {f->cmdDaEffettuare,
       "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
      {f->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
      {f->chkEffettuata, "Spunta questa casella per annotare che il pagamento è stata effettuato."},
  };
  for (const auto& [w, testo] : casi) {
    QTest::mouseMove(w, w->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(f->panInfo->text(), testo) << w->objectName().toStdString();
    // An edit neither sets nor clears the line.
    QTest::mouseMove(f->txtNote, f->txtNote->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(f->panInfo->text(), testo);
  }
  for (QWidget* sfondo :
       std::initializer_list<QWidget*>{f->shpSezione05, f->grpOra, f->lblPosizione}) {
    // The line is set to a marker first so clearing it can be seen.
    f->panInfo->setText(QStringLiteral("x"));
    // A corner point is used rather than the centre of the background widget.
    QTest::mouseMove(sfondo, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(f->panInfo->text(), QString()) << sfondo->objectName().toStdString();
  }
}

TEST_F(Finestra, HelpHasItsTitleAndNineParagraphsFromBothPanels) {
  Mostra();
  for (TImmagine* comando : {f->imgGuida, f->cmdGuida}) {
    // The picture on the start panel is tried first, then the command on the opened year.
    if (comando == f->cmdGuida) ApriAnno();
    bool aperta = false;
    // The check runs when the help window opens; aperta shows it ran, and closing the window lets
    // the click return.
    QuandoSiApre<TfrmGuida>([&](TfrmGuida* w) {
      aperta = true;
      EXPECT_EQ(w->parentWidget(), f);
      EXPECT_EQ(w->lblTitolo->text(), QStringLiteral("Applicazione Scadenze Articoli."));
      // The help text must split on blank CRLF lines into nine paragraphs, none of them blank.
      const QStringList paragrafi = w->txtGuida->Text().split(QStringLiteral("\r\n\r\n"));
      EXPECT_EQ(paragrafi.size(), 9);
      for (const QString& p : paragrafi) EXPECT_FALSE(p.trimmed().isEmpty());
      w->Close();
    });
    Clic(comando);
    EXPECT_TRUE(aperta);
  }
}

TEST_F(Finestra, BothExitPicturesCloseTheWindowAndTheStartMenuComesBack) {
  // The exit picture is tried on the start panel, then the exit command after a year is opened;
  // both leave the start window visible and the title reset.
  for (bool card : {false, true}) {
    if (card)
      ApriAnno();
    else
      Mostra();
    Clic(card ? f->cmdEsci : f->imgEsci);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Quorvel - Scadenze Articoli"));
  }
}
