/*
 * Registers three scenes of the warehouse export grid: two read a small product file written by
 * hand, and one runs with that file removed and shows the hint of the export button. Prodotto
 * turns a list of texts into a TSchedaProdotto in the order of CampiProdotto. ScriviProdotti
 * encodes three such records into the file that TfrmExpMagazzino reads when it is shown. The file
 * is rewritten or removed before each window is built, so the sixty products that other scenes
 * leave there are not shown.
 */
#include <QFile>
#include <QScrollBar>

#include "common/core/SchedaProdotto.h"
#include "tools/render/Render.h"
#include "warehouse/ExpMagazzino.h"

namespace {

// Walks CampiProdotto and the list side by side and assigns each text through the field's member
// pointer. It stops when the list runs out, so with three texts only the first three fields are
// set and the rest keep their defaults.
TSchedaProdotto Prodotto(std::initializer_list<QString> campi) {
  TSchedaProdotto p;
  auto c = campi.begin();
  for (const auto& campo : CampiProdotto) {
    if (c == campi.end()) break;
    p.*(campo.Membro) = *c++;
  }
  return p;
}

// A few products in the scratch program folder, as the grid fill reads them.
void ScriviProdotti() {
  QFile f(NomeArchivioProdotti());
  // Truncate drops whatever earlier scenes wrote. If the file cannot be opened, nothing is written
  // and the scene goes on with the file as it was.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // Each list follows the CampiProdotto order. The first record leaves the three sizes and the
  // last field empty, the second fills every one of the 24 texts, and the third also leaves the
  // expiry date empty.
  f.write(Prodotto({"LAT-001",
                    "Latticini",
                    "Mozzarella di bufala",
                    "Caseificio Sole",
                    "15/01/2027",
                    "Confezione da 250 g",
                    "Sole S.r.l.",
                    "0823 000111",
                    "02/01/2027",
                    "2,10",
                    "84,00",
                    "DDT 12/2027",
                    "Telefono",
                    "3,20",
                    "4",
                    "3,33",
                    "Frigo 2",
                    "40",
                    "10",
                    "",
                    "",
                    "",
                    "Vaschetta",
                    ""})
              .Codifica());
  f.write(Prodotto({"PAN-014",     "Panetteria",    "Pane di Altamura",
                    "Forno Rossi", "05/01/2027",    "Pagnotta da 1 kg",
                    "Forno Rossi", "info@forno.it", "04/01/2027",
                    "1,80",        "21,60",         "Fattura 7",
                    "E-mail",      "2,90",          "4",
                    "3,02",        "Scaffale A",    "12",
                    "5",           "12 cm",         "25 cm",
                    "30 cm",       "Sacchetto",     "Consegna al mattino"})
              .Codifica());
  f.write(Prodotto({"ORT-220",
                    "Ortofrutta",
                    "Pomodori ciliegino",
                    "Az. Agricola Verdi",
                    "",
                    "Cassetta da 5 kg",
                    "Verdi & figli",
                    "333 1234567",
                    "03/01/2027",
                    "6,50",
                    "52,00",
                    "DDT 3",
                    "Telefono",
                    "9,00",
                    "4",
                    "9,36",
                    "Cella 1",
                    "8",
                    "2",
                    "",
                    "",
                    "",
                    "Cassetta",
                    "Bio"})
              .Codifica());
}

}  // namespace

REGISTRA_SCENA("warehouse-export", [] {
  ScriviProdotti();
  auto* w = new TfrmExpMagazzino();
  Mostra(w);
  return w;
});

REGISTRA_SCENA("warehouse-export-hint", [] {
  // With the file gone the grid has no records to read.
  QFile::remove(NomeArchivioProdotti());
  auto* w = new TfrmExpMagazzino();
  Mostra(w);
  // This runs after Mostra, so the hint is drawn on the window as shown.
  w->cmdEsportaMouseMove();
  return w;
});

REGISTRA_SCENA("warehouse-export-right", [] {
  ScriviProdotti();
  auto* w = new TfrmExpMagazzino();
  Mostra(w);
  // The window is shown first, so the scroll bar's maximum matches the laid-out grid. Scrolling to
  // it brings the last columns into view.
  w->grdRecords->horizontalScrollBar()->setValue(w->grdRecords->horizontalScrollBar()->maximum());
  return w;
});
