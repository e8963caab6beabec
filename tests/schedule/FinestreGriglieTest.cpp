// The four schedule grid windows as a user meets them: caption, banner,
// help, exit, and typing into the grid before an export.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "common/core/Archivio.h"
#include "common/ui/Esportazione.h"
#include "common/ui/Guida.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/Scadenzario.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"
#include "tests/schedule/SchedeGriglia.h"

namespace {

// With the schedule window, whose calendar and open year the grids are given.
class FinestreGriglie : public FinestreTest {};

// Runs `comando` of the schedule window and hands the grid window it opens,
// filled, to `guarda` before closing it.
template <class W>
void Apri(void (TfrmScadenzario::*comando)(), const std::function<void(W&)>& guarda) {
  // The callback runs when a W opens during the command. It checks that the window's parent is the
  // schedule window, runs guarda on the filled grid, and closes it, so guarda sees the grid before
  // any user action.
  bool aperta = false;
  QuandoSiApre<W>([&](W* w) {
    aperta = true;
    EXPECT_EQ(w->parentWidget(), frmScadenzario);
    guarda(*w);
    w->Close();
  });
  (frmScadenzario->*comando)();
  EXPECT_TRUE(aperta);
  // After Close no W may remain among the schedule window's children; a window left hidden but
  // parented would fail here.
  EXPECT_TRUE(frmScadenzario->findChildren<W*>().isEmpty());
}

// One expected window: a factory for a fresh instance, its caption (leading space included), its
// help title and the number of help paragraphs.
struct Finestra {
  std::function<std::unique_ptr<TFinestraGriglia>()> crea;
  const char *caption, *titoloGuida;
  int paragrafi;
};

// The three dated windows share one help text of five paragraphs; the all-records window has its
// own of three.
const Finestra kFinestre[] = {
    {[] { return std::make_unique<TfrmExpImminenti>(); }, " Scadenze imminenti",
     "Visualizzazione scadenze articoli.", 5},
    {[] { return std::make_unique<TfrmExpGiornaliere>(); }, " Scadenze del giorno",
     "Visualizzazione scadenze articoli.", 5},
    {[] { return std::make_unique<TfrmExpMensili>(); }, " Scadenze del mese",
     "Visualizzazione scadenze articoli.", 5},
    {[] { return std::make_unique<TfrmExpScadenzario>(); }, " Esporta archivio Scadenze Articoli",
     "Esportazione archivio Scadenze Articoli in Microsoft Excel.", 3},
};

}  // namespace

TEST_F(FinestreGriglie, CaptionBannerHelpAndExit) {
  for (const Finestra& f : kFinestre) {
    SCOPED_TRACE(f.caption);
    // A fresh window per case, so help and exit checks of one window cannot affect the next.
    auto w = f.crea();
    // The all-records grid is given a year (the day and month grids' day is today).
    if (auto* anno = dynamic_cast<TfrmExpScadenzario*>(w.get()))
      anno->FileAnno = Percorso(QStringLiteral("2026.sca"));
    // Each grid window must also be a TCorniceGriglia, whose logo, banner and buttons are checked
    // below; the cast fails the case otherwise.
    auto* cornice = dynamic_cast<Ui::TCorniceGriglia*>(w.get());
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.caption));
    EXPECT_EQ(w->size(), QSize(862, 560));
    EXPECT_TRUE(cornice->imgLogo->valida());
    EXPECT_EQ(cornice->panInfo->text(),
              QStringLiteral("Esportazione archivio in Microsoft Excel."));

    QString titolo;
    QStringList paragrafi;
    // The callback is registered before the click so that the help window the click opens is
    // caught, checked and closed.
    QuandoSiApre<TfrmGuida>([&](TfrmGuida* g) {
      titolo = g->lblTitolo->text();
      // Paragraphs are counted as text separated by blank lines.
      paragrafi = g->txtGuida->toPlainText().split(QStringLiteral("\n\n"));
      EXPECT_EQ(g->parentWidget(), w.get());
      g->Close();
    });
    QTest::mouseClick(cornice->cmdGuida, Qt::LeftButton);
    EXPECT_EQ(titolo, QString::fromUtf8(f.titoloGuida));
    EXPECT_EQ(paragrafi.size(), f.paragrafi);

    // The window is shown first so that the visibility check after Esci proves the button hides
    // it.
    w->Show();
    QTest::mouseClick(cornice->cmdEsci, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Neither help nor exit may show any message box.
    EXPECT_TRUE(messaggi.mostrati.empty());
  }
}

TEST_F(FinestreGriglie, TypedCellsAreExportedButNeverStored) {
  ScriviSchede(Percorso("2026.sca"), {Scheda("12/12/2026", "11:00", "dopo", "0"),
                                      Scheda("12/12/2026", "10:00", "prima", "0")});
  // The year file's bytes are kept so that any write made during the grid session can be detected
  // at the end.
  const QByteArray archivio = LeggiFile(Percorso("2026.sca"));
  {
    TfrmExpImminenti w;
    w.Show();
    ASSERT_EQ(w.Griglia().rowCount(), 2);
    // Into the middle of the stock "7": the cell is still being edited when
    // the export is given.
    w.grdRecords->setCurrentIndex(w.Griglia().index(0, 16));
    QTest::keyClick(w.grdRecords, Qt::Key_F2);
    auto* editor = w.grdRecords->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    QTest::keyClicks(editor, QStringLiteral("1"));
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral("0 "));
    EXPECT_EQ(w.Griglia().Cella(16, 0), QStringLiteral("170 "));
    // Typing into the key column of the second row moves no row.
    w.grdRecords->setCurrentIndex(w.Griglia().index(1, 20));
    QTest::keyClicks(w.grdRecords, QStringLiteral("0"));
    EXPECT_EQ(Colonna(w.Griglia(), 3), (QStringList{"prima", "dopo"}));
    // Answers for the export's questions, queued in order before the click.
    messaggi.Rispondi(Risposta::Si);
    messaggi.Rispondi(Risposta::No);
    QTest::mouseClick(w.cmdEsporta, Qt::LeftButton);
    const QByteArray file = LeggiFile(Percorso("Scadenze_Imminenti.xls"));
    // Trimmed in the file.
    EXPECT_TRUE(file.contains(Excel::Numero("170"))) << file.toStdString();
    // The key is the last cell of a row, so this finds the typed "0" exported as text in place of
    // "12121100".
    EXPECT_TRUE(file.contains(Excel::Dato("0") + "</tr>"));
    // Edits in the grid never reach the year file: its bytes are unchanged after the export.
    EXPECT_EQ(LeggiFile(Percorso("2026.sca")), archivio);
  }
  // A new window refills from the file and shows the stored stock and the stored keys, e.g. 12/12
  // at 10:00 giving "12121000".
  TfrmExpImminenti w;
  w.Show();
  EXPECT_EQ(w.Griglia().Cella(16, 0), QStringLiteral("7"));
  EXPECT_EQ(Colonna(w.Griglia(), 20), (QStringList{"12121000", "12121100"}));
}

TEST_F(FinestreGriglie, EachGridListsWhatItIsGivenNotWhatTheCardShows) {
  ScriviSchede(Percorso("2025.sca"),
               {Scheda("05/03/2025", "09:00", "dato"), Scheda("06/03/2025", "09:00", "dopo")});
  ScriviSchede(Percorso("2026.sca"), {Scheda("05/03/2026", "09:00", "della scheda")});
  frmScadenzario->Show();
  // The schedule window opens 2026 with the calendar on 5 March 2026, while each grid below is
  // given 2025. Only 2025's records may appear.
  frmScadenzario->txtAnno->setText(QStringLiteral("2026"));
  frmScadenzario->btnApriClick();
  frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 3, 5));
  TfrmExpGiornaliere giorno;
  // Giorno is set before Show, and the rows checked after Show come from that date, not from the
  // calendar.
  giorno.Giorno = QDate(2025, 3, 5);
  giorno.Show();
  EXPECT_EQ(Colonna(giorno.Griglia(), 3), QStringList{"dato"});
  TfrmExpMensili mese;
  // Any day of March 2025 gives the month grid both March 2025 records.
  mese.Giorno = QDate(2025, 3, 20);
  mese.Show();
  EXPECT_EQ(Colonna(mese.Griglia(), 3), (QStringList{"dato", "dopo"}));
  TfrmExpScadenzario anno;
  anno.FileAnno = Percorso(QStringLiteral("2025.sca"));
  anno.Show();
  EXPECT_EQ(Colonna(anno.Griglia(), 3), (QStringList{"dato", "dopo"}));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(FinestreGriglie, TheDayAndMonthGridsAreGivenTheCalendarsDay) {
  ScriviSchede(Percorso("2026.sca"),
               {Scheda("10/03/2026", "09:00", "dieci"), Scheda("02/03/2026", "09:00", "due"),
                Scheda("05/03/2026", "09:00", "cinque")});
  ScriviSchede(Percorso("2027.sca"),
               {Scheda("05/03/2027", "18:00", "sera"), Scheda("05/03/2027", "07:30", "mattina")});
  frmScadenzario->Show();
  // On 17 March the month grid lists the whole month sorted by date. N. keeps the file position:
  // dieci 1, due 2, cinque 3, hence 2, 3, 1.
  frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 3, 17));
  Apri<TfrmExpMensili>(&TfrmScadenzario::btnMeseClick, [](TfrmExpMensili& w) {
    EXPECT_EQ(Colonna(w.Griglia(), 1), (QStringList{"02/03/2026", "05/03/2026", "10/03/2026"}));
    EXPECT_EQ(Colonna(w.Griglia(), 0), (QStringList{"2", "3", "1"}));
  });
  // No record falls on 17 March, so the day grid is empty.
  Apri<TfrmExpGiornaliere>(&TfrmScadenzario::btnGiornoClick,
                           [](TfrmExpGiornaliere& w) { EXPECT_EQ(w.Griglia().rowCount(), 0); });
  // The calendar in another year reads that year's file.
  frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2027, 3, 5));
  // With the calendar in 2027, the day grid reads 2027.sca and lists 07:30 before 18:00 despite
  // file order.
  Apri<TfrmExpGiornaliere>(&TfrmScadenzario::btnGiornoClick, [](TfrmExpGiornaliere& w) {
    EXPECT_EQ(Colonna(w.Griglia(), 3), (QStringList{"mattina", "sera"}));
  });
  Apri<TfrmExpMensili>(&TfrmScadenzario::btnMeseClick, [](TfrmExpMensili& w) {
    EXPECT_EQ(Colonna(w.Griglia(), 3), (QStringList{"mattina", "sera"}));
  });
}

TEST_F(FinestreGriglie, TheAllRecordsGridIsGivenTheYearOpenInTheCard) {
  ScriviSchede(Percorso("2025.sca"),
               {Scheda("10/03/2025", "09:00", "dieci"), Scheda("02/03/2025", "09:00", "due")});
  ScriviSchede(Percorso("2026.sca"), {Scheda("01/01/2026", "09:00", "altro anno")});
  frmScadenzario->Show();
  frmScadenzario->txtAnno->setText(QStringLiteral("2025"));
  frmScadenzario->btnApriClick();
  // The export command opens the all-records grid on 2025, the year open in the card. Records stay
  // in file order, so dieci precedes due although its date is later.
  Apri<TfrmExpScadenzario>(&TfrmScadenzario::cmdEsportaClick, [](TfrmExpScadenzario& w) {
    EXPECT_EQ(Colonna(w.Griglia(), 3), (QStringList{"dieci", "due"}));
    EXPECT_EQ(Colonna(w.Griglia(), 0), (QStringList{"1", "2"}));
  });
}

TEST_F(FinestreGriglie, AReadFailureInTheAllRecordsGridLeavesNoBlankRowAndNoSuccess) {
  // Two runs of one block each; d, in the second, cannot be read. The first
  // ends with a and b.
  const int blocco = RecordPerBlocco(TSchedaScadenza::Dimensione);
  QList<TSchedaScadenza> schede;
  QStringList letti;
  for (int i = 1; i <= blocco - 2; ++i) {
    letti << QStringLiteral("p%1").arg(i);
    schede << Scheda("01/02/2026", "09:00", letti.back());
  }
  letti << "a"
        << "b";
  // c, d and e form the second block.
  schede << Scheda("01/03/2026", "09:00", "a") << Scheda("02/03/2026", "09:00", "b")
         << Scheda("03/03/2026", "09:00", "c") << Scheda("04/03/2026", "09:00", "d")
         << Scheda("05/03/2026", "09:00", "e");
  ScriviSchede(Percorso("2026.sca"), schede);
  frmScadenzario->Show();
  frmScadenzario->txtAnno->setText(QStringLiteral("2026"));
  frmScadenzario->btnApriClick();
  // The year opened without any message before the damage is applied, so the one warning counted
  // later comes from the grid.
  ASSERT_TRUE(messaggi.mostrati.empty());
  // The damage is applied after the card has opened the year, so only the grid's own read meets
  // it.
  Disco::RecordIlleggibile(Percorso("2026.sca"), TSchedaScadenza::Dimensione, blocco + 2);
  Apri<TfrmExpScadenzario>(&TfrmScadenzario::cmdEsportaClick, [&](TfrmExpScadenzario& w) {
    // The grid ends with b: c is not listed either, even though only d is made unreadable.
    EXPECT_EQ(Colonna(w.Griglia(), 3), letti);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const QString avviso = messaggi.mostrati[0].testo;
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
    EXPECT_TRUE(avviso.startsWith(kLetturaIncompleta)) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(
        QStringLiteral("File \"2026.sca\": errore di lettura o scrittura sul disco.")))
        << avviso.toStdString();

    // The export writes the rows read and says that they are not the archive.
    messaggi.Rispondi(Risposta::Si);
    messaggi.Rispondi(Risposta::No);
    QTest::mouseClick(w.cmdEsporta, Qt::LeftButton);
    ASSERT_EQ(messaggi.mostrati.size(), 3u);
    // Message 2 is the export's outcome. It must name the year file and must not report success,
    // since the rows are not the whole archive.
    const QString esito = messaggi.mostrati[2].testo;
    EXPECT_FALSE(esito.contains(QStringLiteral("successo"))) << esito.toStdString();
    EXPECT_TRUE(esito.startsWith(kEsportazioneIncompleta)) << esito.toStdString();
    EXPECT_TRUE(esito.contains(QStringLiteral("2026.sca"))) << esito.toStdString();
    const QByteArray file = LeggiFile(Percorso("Scadenze_Articoli.xls"));
    // Counts the title row plus blocco data rows, which are the first block's records.
    EXPECT_EQ(file.count("<tr>"), blocco + 1);  // the titles and the rows read
    EXPECT_TRUE(file.contains(">b</td>"));
  });
}

TEST_F(FinestreGriglie, AYearFileThatCannotBeOpenedWarnsInEveryGrid) {
  frmScadenzario->Show();
  frmScadenzario->txtAnno->setText(QStringLiteral("2026"));
  frmScadenzario->btnApriClick();
  frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 12, 12));
  // The year file is replaced by a directory after the card has opened it, so the grids meet the
  // failure when they read.
  ASSERT_TRUE(QFile::remove(Percorso("2026.sca")));
  ASSERT_TRUE(QDir().mkdir(Percorso("2026.sca")));
  // Messages from the card's earlier open are dropped, so each grid's check counts only its own
  // warning.
  messaggi.mostrati.clear();
  const QString avviso = kLetturaIncompleta + kLfCrLfCr +
                         QStringLiteral("File \"2026.sca\": al posto del file c'è una cartella.");
  // Each grid must be empty and show exactly this one warning. Clearing afterwards keeps one
  // grid's warning from being counted against the next.
  auto guarda = [&](TFinestraGriglia& w) {
    EXPECT_EQ(w.Griglia().rowCount(), 0);
    EXPECT_EQ(messaggi.Testi(), QStringList{avviso});
    messaggi.mostrati.clear();
  };
  Apri<TfrmExpGiornaliere>(&TfrmScadenzario::btnGiornoClick, guarda);
  Apri<TfrmExpMensili>(&TfrmScadenzario::btnMeseClick, guarda);
  Apri<TfrmExpScadenzario>(&TfrmScadenzario::cmdEsportaClick, guarda);
}

TEST_F(FinestreGriglie, OkOpensTheImminentGridOfToday) {
  // "domani" is written before "oggi". The grid opened by OK lists oggi first, so it sorts by key.
  ScriviSchede(Percorso("2026.sca"), {Scheda("13/12/2026", "09:00", "domani", "1"),
                                      Scheda("12/12/2026", "09:00", "oggi", "0")});
  frmScadenzario->Show();
  ASSERT_TRUE(frmScadenzario->btnOK->isEnabled());
  Apri<TfrmExpImminenti>(&TfrmScadenzario::btnOKClick, [](TfrmExpImminenti& w) {
    EXPECT_EQ(Colonna(w.Griglia(), 3), (QStringList{"oggi", "domani"}));
  });
}
