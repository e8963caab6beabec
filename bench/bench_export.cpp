// The product export with 100,000 generated products: the grid fill (from
// the show handler's start to the grid ready, offscreen), the export of the
// filled grid, both together, and, as the yardstick, writing the same bytes
// as the export in one write.

#include "bench/Generatori.h"
#include "bench/Griglie.h"
#include "common/core/Ambiente.h"
#include "common/core/SchedaProdotto.h"
#include "warehouse/ExpMagazzino.h"

int main(int argc, char** argv) {
  return BancoGriglie::Esegui<TfrmExpMagazzino>(
      argc, argv,
      {"products", 100000,
       [] { Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), 100000); },
       [](TfrmExpMagazzino& w) { w.Show(); },
       [](const TfrmExpMagazzino& w) { return w.Griglia().RowCount(); },
       [] { return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.xls")); }});
}
