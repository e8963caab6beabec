// The product export with 100,000 generated products (--records=N for
// another size): the grid fill (from the show handler's start to the grid
// ready, offscreen), the export of the filled grid, both together, and, as
// the yardstick, writing the same bytes as the export in one write; also a
// writer that flushes after every piece of the same bytes.

#include "bench/Generatori.h"
#include "bench/Griglie.h"
#include "bench/Misure.h"
#include "common/core/Ambiente.h"
#include "common/core/SchedaProdotto.h"
#include "warehouse/ExpMagazzino.h"

int main(int argc, char** argv) {
  const int prodotti = Misure::Record(argc, argv, 100000);
  return BancoGriglie::Esegui<TfrmExpMagazzino>(
      argc, argv,
      {"products", prodotti,
       [prodotti] { Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), prodotti); },
       [](TfrmExpMagazzino& w) { w.Show(); },
       [](const TfrmExpMagazzino& w) { return w.Griglia().RowCount(); },
       [] { return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.xls")); }});
}
