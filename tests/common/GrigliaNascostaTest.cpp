// A grid built and filled while its window is hidden lays itself out when
// shown: header, scroll bars and cells as in a grid that was always shown.

#include <QHeaderView>
#include <QScrollBar>

#include "common/ui/Griglia.h"
#include "tests/harness/Harness.h"

using GrigliaNascosta = QuorvelTest;

namespace {

struct Misure {
  int altezzaIntestazione;
  QRect viewport;
  int massimoVerticale;
  int massimoOrizzontale;
  QRect cella;
  bool operator==(const Misure&) const = default;
};

Misure MisureDi(TGriglia& g) {
  return {g.horizontalHeader()->height(), g.viewport()->geometry(),
          g.verticalScrollBar()->maximum(), g.horizontalScrollBar()->maximum(),
          g.visualRect(g.model()->index(40, 3))};
}

// Columns wider than the grid and more rows than it shows.
void Riempi(TGriglia& g) {
  QList<ColonnaGriglia> colonne;
  for (int c = 0; c < 8; ++c)
    colonne.append({QStringLiteral("col%1").arg(c), QStringLiteral("Colonna %1").arg(c), 90});
  g.ImpostaColonne(colonne);
  g.Modello()->SetRowCount(200);
  for (int r = 0; r < 200; ++r) g.Modello()->ImpostaRiga(r, {QStringLiteral("riga %1").arg(r)});
}

}  // namespace

TEST_F(GrigliaNascosta, ShownLaterItIsLaidOutAsAGridAlwaysShown) {
  for (const bool giaMostrata : {false, true}) {
    SCOPED_TRACE(giaMostrata ? "filled while hidden again" : "filled before its first showing");
    QWidget primaFinestra, secondaFinestra;
    auto* sempre = new TGriglia(&primaFinestra);
    auto* dopo = new TGriglia(&secondaFinestra);
    for (TGriglia* g : {sempre, dopo}) g->setGeometry(0, 0, 400, 300);
    primaFinestra.show();
    if (giaMostrata) {
      secondaFinestra.show();
      QApplication::processEvents();
      secondaFinestra.hide();
    }
    Riempi(*sempre);
    Riempi(*dopo);
    QApplication::processEvents();  // the views' delayed layout runs

    secondaFinestra.show();
    QApplication::processEvents();
    EXPECT_GT(MisureDi(*sempre).massimoVerticale, 0);
    EXPECT_GT(MisureDi(*sempre).massimoOrizzontale, 0);
    EXPECT_EQ(MisureDi(*dopo), MisureDi(*sempre));
  }
}
