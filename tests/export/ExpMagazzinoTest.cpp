// The product export window: its grid, the hint line, the help, the exit and
// the export of what the grid shows.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <cstring>
#include <memory>

#include "common/core/SchedaProdotto.h"
#include "common/ui/Esportazione.h"
#include "common/ui/Griglia.h"
#include "common/ui/Guida.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"
#include "warehouse/ExpMagazzino.h"

namespace {

// Tests for the product export window: each test gets a fresh window, may first write product
// records into Magazzino.pro in the test folder, then shows the window so it loads them into its
// grid. The checks cover the grid's columns, the hint line as the pointer moves, the help and exit
// commands, and the bytes the export writes to Magazzino.xls. Answers queued with
// messaggi.Rispondi before a click settle the export's questions in order, and aperture records
// any request to open the exported file.
const QString kIniziale = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

// Sends a move event with no buttons straight to the widget's centre through sendEvent, so the
// hint line is updated before this returns and no real pointer is needed.
void Muovi(QWidget* w) {
  const QPoint p(w->width() / 2, w->height() / 2);
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A product whose every field has a text of its own ("a0", "a1", ... for
// k = "a"), so a column that shows the wrong field cannot go unnoticed.
TSchedaProdotto Prodotto(const QString& k) {
  // Walks CampiProdotto's member pointers and gives field i the text k plus i in base 36, so every
  // suffix is one character: for k = "a", field 10 gets "aa" and field 17 gets "ah".
  TSchedaProdotto p;
  int i = 0;
  for (const auto& campo : CampiProdotto) p.*(campo.Membro) = k + QString::number(i++, 36);
  return p;
}

// The row the grid should show for Prodotto(k), record n.
QStringList RigaAttesa(const QString& k, int n) {
  // The running number comes first, then 23 field texts, 24 cells in all to match the grid; fields
  // 4 and 5 swap places, 11, 12 and 17 come before 9 and 10, and field 18 has no column.
  QStringList r{QString::number(n)};
  // Field numbers (from 0) in column order.
  for (int campo :
       {0, 1, 2, 3, 5, 4, 6, 7, 8, 11, 12, 17, 9, 10, 13, 14, 15, 16, 19, 20, 21, 22, 23})
    r << k + QString::number(campo, 36);
  return r;
}

// Truncate drops whatever an earlier step left; the records are written back to back, in the order
// given. A failed open ends only this helper, not the test.
void ScriviProdotti(const QString& percorso, const QList<QByteArray>& record) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const QByteArray& r : record) f.write(r);
}

class ExpMagazzino : public QuorvelTest {
 protected:
  // The base SetUp runs before the window is built, and TearDown destroys the window before the
  // base teardown, in the reverse order.
  void SetUp() override {
    QuorvelTest::SetUp();
    w = std::make_unique<TfrmExpMagazzino>();
  }
  void TearDown() override {
    w.reset();
    QuorvelTest::TearDown();
  }
  // Cella takes the column first and the row second, as Riga uses it.
  TModelloGriglia& Griglia() { return *w->grdRecords->Modello(); }
  QStringList Riga(int r) {
    QStringList celle;
    for (int c = 0; c < Griglia().columnCount(); ++c) celle << Griglia().Cella(c, r);
    return celle;
  }

  std::unique_ptr<TfrmExpMagazzino> w;
};

}  // namespace

TEST_F(ExpMagazzino, TheGridHasItsTwentyFourColumns) {
  struct Attesa {
    const char* intestazione;
    int larghezza;
    bool scrivibile;
  };
  const std::vector<Attesa> attese = {
      {"N.", 60, false},
      {"Codice articolo", 150, false},
      {"Tipologia", 180, false},
      {"Nome prodotto", 200, false},
      {"Produttore", 200, false},
      {"Descrizione", 350, false},
      {"Data scadenza", 120, true},
      {"Fornitore", 200, false},
      {"Recapito preferenziale", 250, false},
      {"Data acquisto", 120, false},
      {"Estremi documento di acquisto", 350, false},
      {"Modalità ordine merce", 250, false},
      {"Giacenza", 100, false},
      {"Costo", 100, false},
      {"Valore", 100, false},
      {"Prezzo senza IVA", 100, false},
      {"Perc. IVA", 100, false},
      {"Prezzo con IVA", 100, false},
      {"Collocazione in magazzino", 300, false},
      {"Altezza", 200, true},
      {"Larghezza", 200, true},
      {"Lunghezza", 200, true},
      {"Confezione", 200, true},
      {"Note", 350, false},
  };
  TModelloGriglia& g = Griglia();
  ASSERT_EQ(g.columnCount(), 24);
  // One row is needed so that index(0, c) is valid and its flags tell which columns may be edited.
  g.SetRowCount(1);
  for (int c = 0; c < 24; ++c) {
    SCOPED_TRACE(attese[c].intestazione);
    EXPECT_EQ(g.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8(attese[c].intestazione));
    EXPECT_EQ(w->grdRecords->columnWidth(c), attese[c].larghezza);
    EXPECT_EQ(bool(g.flags(g.index(0, c)) & Qt::ItemIsEditable), attese[c].scrivibile);
  }
  EXPECT_EQ(w->grdRecords->verticalHeader()->defaultSectionSize(), 21);
  EXPECT_TRUE(w->grdRecords->alternatingRowColors());
}

TEST_F(ExpMagazzino, TheWindowKeepsItsSizeWithItsHintAndCommands) {
  w->Show();
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(w->panInfo->text(), kIniziale);
  EXPECT_EQ(w->panInfo->font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(w->panInfo->font().pixelSize(), 12);
  for (auto* c : {w->imgLogo, w->icoHand, w->cmdEsporta, w->cmdGuida, w->cmdEsci})
    EXPECT_TRUE(c->valida()) << c->objectName().toStdString();
  for (auto* c : {w->cmdEsporta, w->cmdGuida, w->cmdEsci})
    EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor);
  SalvaPng(w.get(), QStringLiteral("warehouse-export"));
}

TEST_F(ExpMagazzino, TheHintLineNamesTheCommandUnderThePointer) {
  w->Show();
  Muovi(w->cmdEsporta);
  EXPECT_EQ(w->panInfo->text(), kEsporta);
  // The banner, the hand and the hint line itself leave it as it is.
  for (QWidget* fermo : {static_cast<QWidget*>(w->imgLogo), static_cast<QWidget*>(w->icoHand),
                         static_cast<QWidget*>(w->panInfo)}) {
    Muovi(fermo);
    EXPECT_EQ(w->panInfo->text(), kEsporta) << fermo->objectName().toStdString();
  }
  Muovi(w->cmdGuida);
  EXPECT_EQ(w->panInfo->text(), kGuida);
  Muovi(w->cmdEsci);
  EXPECT_EQ(w->panInfo->text(), kEsci);
  // Each pass first moves over Esci so the hint is not empty; otherwise the empty hint left by the
  // previous pass would make the check pass without this background clearing anything.
  for (QWidget* sfondo :
       {static_cast<QWidget*>(w.get()), w->panContainer, w->grdRecords->viewport(),
        static_cast<QWidget*>(w->shpInfo), static_cast<QWidget*>(w->shpSfondo)}) {
    Muovi(w->cmdEsci);
    Muovi(sfondo);
    EXPECT_EQ(w->panInfo->text(), QString()) << sfondo->objectName().toStdString();
  }
}

TEST_F(ExpMagazzino, HelpShowsThreeParagraphsUnderItsTitle) {
  QString titolo, testo;
  // The callback runs when a help window opens: it keeps its title and text, checks that this
  // window is its parent and closes it, which the check on the window's children then confirms.
  QuandoSiApre<TfrmGuida>([&](TfrmGuida* g) {
    titolo = g->lblTitolo->text();
    testo = g->txtGuida->toPlainText();
    EXPECT_EQ(g->parentWidget(), w.get());
    g->Close();
  });
  w->Show();
  QTest::mouseClick(w->cmdGuida, Qt::LeftButton);
  EXPECT_EQ(titolo, QStringLiteral("Esportazione archivio prodotti in Microsoft Excel."));
  // Paragraphs are separated by one blank line, so splitting on two line feeds counts them.
  const QStringList paragrafi = testo.split(QStringLiteral("\n\n"));
  ASSERT_EQ(paragrafi.size(), 3) << testo.toStdString();
  EXPECT_TRUE(paragrafi[0].contains(QStringLiteral(".XLS")));
  EXPECT_TRUE(w->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(ExpMagazzino, ExitClosesTheWindow) {
  w->Show();
  QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(ExpMagazzino, AMissingProductFileGivesAnEmptyGridAndAnExportOfTheTitleRowOnly) {
  w->Show();
  EXPECT_EQ(Griglia().rowCount(), 0);
  // Showing the window with no product file leaves an empty Magazzino.pro behind, so the export
  // has only the title row, ending with the Note title at width 400.
  EXPECT_TRUE(QFileInfo::exists(Percorso("Magazzino.pro")));
  EXPECT_EQ(QFileInfo(Percorso("Magazzino.pro")).size(), 0);
  QTest::mouseClick(w->cmdEsporta, Qt::LeftButton);
  const QByteArray file = LeggiFile(Percorso("Magazzino.xls"));
  EXPECT_EQ(file.count("<tr>"), 1);
  EXPECT_TRUE(
      file.endsWith("<td style=\"text-align: left; font-weight: bold;\" width=400>Note</td>"
                    "</tr></table></body></html>"));
}

TEST_F(ExpMagazzino, ProductsFillOneRowEachInFileOrderWithTheirFieldsTrimmed) {
  QByteArray secondo = Prodotto("b").Codifica();
  // Blanks and control characters stored around a code are not shown.
  secondo[0] = char(7);
  // The stored code now begins with BEL, a blank, a tab, "b0", a blank, SOH and a blank; the grid
  // is expected to show just "b0".
  std::memcpy(secondo.data() + 1, " \tb0 \x01 ", 7);
  // Records are stored c, b, a; the rows keep the file's order rather than sorting, numbered 1 to
  // 3.
  ScriviProdotti(Percorso("Magazzino.pro"),
                 {Prodotto("c").Codifica(), secondo, Prodotto("a").Codifica()});
  w->Show();
  ASSERT_EQ(Griglia().rowCount(), 3);
  EXPECT_EQ(Riga(0), RigaAttesa("c", 1));
  EXPECT_EQ(Riga(1), RigaAttesa("b", 2));
  EXPECT_EQ(Riga(2), RigaAttesa("a", 3));
  // The minimum stock is not shown (nor, so, exported).
  EXPECT_FALSE(Riga(0).contains(Prodotto("c").Sottoscorta));
}

TEST_F(ExpMagazzino, AClosedGridKeepsNoRowsAndTheNextShowFillsItAgain) {
  ScriviProdotti(Percorso("Magazzino.pro"), {Prodotto("c").Codifica(), Prodotto("a").Codifica()});
  w->Show();
  ASSERT_EQ(Griglia().rowCount(), 2);
  // Exit empties the grid; the next Show reads the file again and numbers the rows from 1.
  QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
  EXPECT_EQ(Griglia().rowCount(), 0);
  w->Show();
  ASSERT_EQ(Griglia().rowCount(), 2);
  EXPECT_EQ(Riga(1), RigaAttesa("a", 2));
}

TEST_F(ExpMagazzino, AProductFileThatCannotBeOpenedGivesAnEmptyGridAndAWarning) {
  // A folder at the product file's path makes reading fail, but the window still opens.
  ASSERT_TRUE(QDir().mkpath(Percorso("Magazzino.pro")));
  w->Show();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Griglia().rowCount(), 0);
  // The warning is counted only after pending events are processed.
  QCoreApplication::processEvents();
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  const QString avviso = messaggi.mostrati[0].testo;
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_TRUE(avviso.startsWith(kLetturaIncompleta)) << avviso.toStdString();
  EXPECT_TRUE(
      avviso.contains(QStringLiteral("\"Magazzino.pro\": al posto del file c'è una cartella")))
      << avviso.toStdString();
  // Its export is not called the archive's.
  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  w->cmdEsportaClick();
  ASSERT_EQ(messaggi.mostrati.size(), 3u);
  EXPECT_TRUE(messaggi.mostrati[2].testo.startsWith(kEsportazioneIncompleta))
      << messaggi.mostrati[2].testo.toStdString();
  EXPECT_FALSE(messaggi.mostrati[2].testo.contains(QStringLiteral("successo")));
}

TEST_F(ExpMagazzino, TheExportWritesTheProductTitlesAndTypedTextButNeverTheProductFile) {
  TSchedaProdotto p;
  p.Codice = "A1";
  p.Tipologia = "Tipo";
  p.NomeProdotto = "Nome";
  p.Produttore = "Prod";
  p.Descrizione = "Descr";
  p.Fornitore = "Forn";
  p.Recapito = "Rec";
  p.DataAcquisto = "01/01/2026";
  p.Documento = "Doc";
  p.ModalitaOrdine = "Ordine";
  p.Giacenza = "5";
  p.Costo = "1,00";
  p.Valore = "5,00";
  p.Prezzo = "2,00";
  p.PercIva = "22";
  p.PrezzoConIva = "2,44";
  p.Collocazione = "Scaffale";
  p.Sottoscorta = "3";
  p.Note = "Nota";
  ScriviProdotti(Percorso("Magazzino.pro"), {p.Codifica()});
  const QByteArray archivio = LeggiFile(Percorso("Magazzino.pro"));
  w->Show();
  TModelloGriglia& g = Griglia();
  ASSERT_EQ(g.rowCount(), 1);
  // Typing into the expiry date's cell changes the grid only.
  w->grdRecords->setCurrentIndex(g.index(0, TfrmExpMagazzino::colAccessori));
  QTest::keyClicks(w->grdRecords, QStringLiteral("3"));
  auto* editor = w->grdRecords->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // The cell is still being edited when the export is given.
  QTest::keyClicks(editor, QStringLiteral("1/12/2027"));
  // The grid already holds the typed date while the editor is still open, and that date is what
  // the export must write.
  EXPECT_EQ(g.Cella(TfrmExpMagazzino::colAccessori, 0), QStringLiteral("31/12/2027"));

  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  QTest::mouseClick(w->cmdEsporta, Qt::LeftButton);
  const QByteArray file = LeggiFile(Percorso("Magazzino.xls"));
  EXPECT_TRUE(file.contains("<x:Name>Magazzino Prodotti</x:Name>"));
  // Titles are bold cells whose widths are the export's own, not the grid's: the code title is 250
  // here against 150 in the grid.
  auto titolo = [](const char* t, int l) {
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(l) +
           ">" + t + "</td>";
  };
  const QByteArray titoli =
      "<tr>" + titolo("Codice articolo", 250) + titolo("Tipologia", 250) +
      titolo("Nome prodotto", 250) + titolo("Produttore", 250) + titolo("Descrizione", 400) +
      titolo("Data scadenza", 200) + titolo("Fornitore", 250) +
      titolo("Recapito preferenziale", 250) + titolo("Data acquisto", 200) +
      titolo("Estremi documento acquisto", 350) + titolo("Modalit\xE0 ordine merce", 350) +
      titolo("Giacenza", 200) + titolo("Costo", 220) + titolo("Valore", 220) +
      titolo("Prezzo senza IVA", 220) + titolo("Perc. IVA", 150) + titolo("Prezzo con IVA", 220) +
      titolo("Collocazione in magazzino", 350) + titolo("Altezza", 220) + titolo("Larghezza", 220) +
      titolo("Lunghezza", 220) + titolo("Confezione", 250) + titolo("Note", 400) + "</tr>";
  // Stock, cost, value, the prices and the VAT rate are numbers; the rest is
  // marked as text.
  QByteArray riga = "<tr>";
  // Eleven text cells, the date included, then six numbers, then Collocazione, the four fields p
  // never set as empty cells, and Note; Sottoscorta's "3" has no cell.
  for (const char* c : {"A1", "Tipo", "Nome", "Prod", "Descr", "31/12/2027", "Forn", "Rec",
                        "01/01/2026", "Doc", "Ordine"})
    riga += Excel::Dato(c);
  for (const char* c : {"5", "1,00", "5,00", "2,00", "22", "2,44"}) riga += Excel::Numero(c);
  for (const char* c : {"Scaffale", "", "", "", "", "Nota"}) riga += Excel::Dato(c);
  riga += "</tr>";
  // Only the table's tail and the sheet name are checked here; the header before them is not
  // compared byte for byte.
  EXPECT_TRUE(file.endsWith("<table x:str>" + titoli + riga + "</table></body></html>"))
      << file.toStdString();
  EXPECT_TRUE(aperture.empty());
  // The export reads the product file but leaves it the same, byte for byte.
  EXPECT_EQ(LeggiFile(Percorso("Magazzino.pro")), archivio);
}
