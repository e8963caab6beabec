// The string grid of the export windows: cells kept per row, typing only in
// the columns that allow it, the view's fixed look.

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "common/ui/Griglia.h"
#include "tests/harness/Harness.h"

namespace {

QList<ColonnaGriglia> TreColonne() {
  return {{"colNum", "N.", 60, true}, {"colA", "Alfa", 150, false}, {"colB", "Beta", 90, true}};
}

QStringList Riga(const TModelloGriglia& m, int r) {
  QStringList celle;
  for (int c = 0; c < m.columnCount(); ++c) celle << m.Cella(c, r);
  return celle;
}

// Types into the current cell as a user does: the first key opens the
// editor (where the column allows it), the rest go to it, Return ends.
void Digita(TGriglia& vista, const QString& testo) {
  QTest::keyClicks(&vista, testo.left(1));
  auto* editor = vista.findChild<QLineEdit*>();
  QWidget* destinatario = editor && editor->isVisible() ? editor : static_cast<QWidget*>(&vista);
  QTest::keyClicks(destinatario, testo.mid(1));
  QTest::keyClick(destinatario, Qt::Key_Return);
  QApplication::processEvents();  // the editor hands its text over in a queued call
}

}  // namespace

using Griglia = QuorvelTest;

TEST_F(Griglia, CellsChangeAloneWhateverTheirLengths) {
  TModelloGriglia m(TreColonne());
  m.SetRowCount(2);
  EXPECT_EQ(Riga(m, 1), (QStringList{"", "", ""}));
  m.ImpostaRiga(0, {u"1", u"alfa", u"beta"});
  m.ImpostaCella(1, 0, u"a");
  EXPECT_EQ(Riga(m, 0), (QStringList{"1", "a", "beta"}));
  m.ImpostaCella(1, 0, u"un testo più lungo");
  m.ImpostaCella(0, 0, u"");
  m.ImpostaCella(2, 1, u"b");
  EXPECT_EQ(Riga(m, 0), (QStringList{"", "un testo più lungo", "beta"}));
  EXPECT_EQ(Riga(m, 1), (QStringList{"", "", "b"}));
  // A short row leaves its last cells empty.
  m.ImpostaRiga(0, {u"7"});
  EXPECT_EQ(Riga(m, 0), (QStringList{"7", "", ""}));

  // Fewer rows drop the last ones; more add empty rows.
  m.SetRowCount(3);
  m.ImpostaRiga(2, {u"3", u"c", u"c"});
  m.SetRowCount(1);
  m.SetRowCount(2);
  EXPECT_EQ(Riga(m, 0), (QStringList{"7", "", ""}));
  EXPECT_EQ(Riga(m, 1), (QStringList{"", "", ""}));
  EXPECT_THROW(m.Cella(0, 2), std::out_of_range);
  EXPECT_THROW(m.ImpostaCella(3, 0, u"x"), std::out_of_range);
}

TEST_F(Griglia, OnlyColumnsThatAreNotReadOnlyTakeTyping) {
  TGriglia vista;
  vista.ImpostaColonne(TreColonne());
  TModelloGriglia& m = *vista.Modello();
  m.SetRowCount(2);
  m.ImpostaRiga(0, {u"1", u"alfa", u"beta"});
  vista.resize(400, 200);
  vista.show();

  for (int c : {0, 1, 2}) {
    vista.setCurrentIndex(m.index(0, c));
    Digita(vista, QStringLiteral("zz"));
  }
  EXPECT_EQ(Riga(m, 0), (QStringList{"1", "zz", "beta"}));
  EXPECT_FALSE(m.setData(m.index(1, 2), "x", Qt::EditRole));
  EXPECT_TRUE(m.setData(m.index(1, 1), "y", Qt::EditRole));
  EXPECT_EQ(Riga(m, 1), (QStringList{"", "y", ""}));
}

// A letter typed in a read-only cell is not a search: the selection stays,
// and nothing typed after it reaches another row.
TEST_F(Griglia, TypingInAReadOnlyCellChangesNothing) {
  TGriglia vista;
  vista.ImpostaColonne(TreColonne());
  TModelloGriglia& m = *vista.Modello();
  m.SetRowCount(3);
  m.ImpostaRiga(0, {u"1", u"alfa", u"beta"});
  m.ImpostaRiga(1, {u"2", u"zeta", u"zucca"});
  m.ImpostaRiga(2, {u"3", u"zorro", u"zz"});
  vista.resize(400, 200);
  vista.show();
  QApplication::setActiveWindow(&vista);
  for (const QModelIndex cella : {m.index(0, 2), m.index(0, 0)}) {
    vista.setCurrentIndex(cella);
    QTest::keyClicks(&vista, QStringLiteral("zu2z"));
    QApplication::processEvents();
    EXPECT_EQ(vista.currentIndex(), cella);
    EXPECT_EQ(vista.selectionModel()->selectedIndexes(), QModelIndexList{cella});
  }
  EXPECT_EQ(Riga(m, 0), (QStringList{"1", "alfa", "beta"}));
  EXPECT_EQ(Riga(m, 1), (QStringList{"2", "zeta", "zucca"}));
  EXPECT_EQ(Riga(m, 2), (QStringList{"3", "zorro", "zz"}));
}

// A text longer than its cell is cut at the cell's edge: what the narrow
// cell shows is the beginning of what a wide one shows, with no "..." drawn.
TEST_F(Griglia, ALongTextIsCutAtTheCellsEdge) {
  const QString lungo = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
  auto disegna = [&](int larghezza) {
    TGriglia vista;
    vista.ImpostaColonne({{"colA", "Alfa", larghezza, true}});
    vista.Modello()->SetRowCount(1);
    vista.Modello()->ImpostaCella(0, 0, lungo);
    vista.resize(600, 100);
    vista.show();
    vista.clearSelection();
    vista.setCurrentIndex(QModelIndex());
    const QRect cella = vista.visualRect(vista.Modello()->index(0, 0));
    return vista.viewport()->grab(QRect(cella.left(), cella.top(), 80, cella.height())).toImage();
  };
  const QImage stretta = disegna(80);
  const QImage larga = disegna(500);
  ASSERT_EQ(stretta.size(), larga.size());
  // The last pixels hold the cell's border and margin.
  const int fino = stretta.width() - 6;
  int diversi = 0;
  for (int y = 0; y < stretta.height(); ++y)
    for (int x = 0; x < fino; ++x) diversi += stretta.pixel(x, y) != larga.pixel(x, y);
  EXPECT_EQ(diversi, 0);
}

// A control character met in a stored cell is drawn as one blank: the cell
// shows one line cut at its edge, as the same text with blanks would, with
// no first line and "..."; the cell itself keeps its characters.
TEST_F(Griglia, StoredControlCharactersAreDrawnAsBlanks) {
  const QString conControlli = QStringLiteral("Reso\nal fornitore\r\nlotto\t318\u007Fbis, vasetti");
  QString bianchi = conControlli;
  for (QChar& c : bianchi)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  auto disegna = [&](const QString& testo) {
    TGriglia vista;
    vista.ImpostaColonne({{"colA", "Alfa", 120, true}, {"colB", "Beta", 120, false}});
    vista.Modello()->SetRowCount(2);
    vista.Modello()->ImpostaRiga(0, {testo, testo});
    vista.Modello()->ImpostaRiga(1, {QStringLiteral("Reso"), QStringLiteral("Reso")});
    vista.resize(400, 120);
    vista.show();
    vista.clearSelection();
    vista.setCurrentIndex(QModelIndex());
    EXPECT_EQ(vista.rowHeight(0), vista.rowHeight(1));
    return vista.viewport()->grab().toImage();
  };
  EXPECT_EQ(disegna(conControlli), disegna(bianchi));

  TModelloGriglia m({{"colA", "Alfa", 120, true}, {"colB", "Beta", 120, false}});
  m.SetRowCount(1);
  m.ImpostaRiga(0, {conControlli, conControlli});
  EXPECT_EQ(m.data(m.index(0, 1), Qt::DisplayRole).toString(), bianchi);
  EXPECT_EQ(m.data(m.index(0, 1), Qt::EditRole).toString(), conControlli);
  EXPECT_EQ(m.Cella(0, 0), conControlli);
}

TEST_F(Griglia, TheViewHasFixedRowsAlternatingBackgroundHeadersAndWidths) {
  TGriglia vista;
  vista.ImpostaColonne(TreColonne());
  vista.Modello()->SetRowCount(100000);
  EXPECT_EQ(vista.rowHeight(0), 21);
  EXPECT_EQ(vista.rowHeight(99999), 21);
  EXPECT_TRUE(vista.alternatingRowColors());
  EXPECT_FALSE(vista.verticalHeader()->isVisible());
  EXPECT_EQ(vista.columnWidth(0), 60);
  EXPECT_EQ(vista.columnWidth(1), 150);
  EXPECT_EQ(vista.columnWidth(2), 90);
  EXPECT_EQ(vista.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Alfa"));
}

TEST_F(Griglia, ManyChangesWhileSuspendedReachTheViewsOnce) {
  TModelloGriglia m(TreColonne());
  QSignalSpy cambi(&m, &QAbstractItemModel::dataChanged);
  QSignalSpy azzeramenti(&m, &QAbstractItemModel::modelReset);
  {
    SospensioneGriglia s(m);
    m.SetRowCount(1000);
    for (int r = 0; r < 1000; ++r) m.ImpostaRiga(r, {QString::number(r + 1), u"a"});
  }
  EXPECT_EQ(cambi.count(), 0);
  EXPECT_EQ(azzeramenti.count(), 1);
  EXPECT_EQ(m.rowCount(), 1000);
  EXPECT_EQ(m.data(m.index(999, 0), Qt::DisplayRole).toString(), QStringLiteral("1000"));
  m.ImpostaCella(2, 5, u"b");
  EXPECT_EQ(cambi.count(), 1);
}

// A grid given new columns keeps its view and model: the rows go, the view
// shows the new headers and widths, and new rows take the new columns.
TEST_F(Griglia, NewColumnsEmptyTheGridAndTheViewFollows) {
  TGriglia vista;
  vista.ImpostaColonne(TreColonne());
  TModelloGriglia* m = vista.Modello();
  m->SetRowCount(3);
  m->ImpostaRiga(2, {u"3", u"gamma", u"delta"});
  vista.resize(400, 200);
  vista.show();
  QSignalSpy azzeramenti(m, &QAbstractItemModel::modelReset);

  vista.ImpostaColonne({{"colX", "Ics", 70, false}, {"colY", "Ipsilon", 110, true}});
  EXPECT_EQ(vista.Modello(), m);
  EXPECT_EQ(vista.model(), m);
  EXPECT_EQ(azzeramenti.count(), 1);
  EXPECT_EQ(m->rowCount(), 0);
  EXPECT_EQ(m->columnCount(), 2);
  EXPECT_EQ(vista.horizontalHeader()->count(), 2);
  EXPECT_EQ(vista.columnWidth(0), 70);
  EXPECT_EQ(vista.columnWidth(1), 110);
  EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Ipsilon"));
  m->SetRowCount(1);
  m->ImpostaRiga(0, {u"x", u"y"});
  EXPECT_EQ(Riga(*m, 0), (QStringList{"x", "y"}));
  EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
}
