// The product export with 100,000 generated products (--records=N for
// another size): the grid fill and the export, against the same scan of the
// product file on the same threads, one write of the export's bytes and
// ordinary buffered writers that write one row per call (see Griglie.h).

#include "bench/Griglie.h"
#include "bench/Misure.h"
#include "bench/Scansioni.h"
#include "common/core/Ambiente.h"
#include "common/core/SchedaProdotto.h"
#include "tools/generatori/Generatori.h"
#include "warehouse/ExpMagazzino.h"

int main(int argc, char** argv) {
  const int prodotti = Misure::Record(argc, argv, 100000);
  return BancoGriglie::Esegui<TfrmExpMagazzino>(
      argc, argv,
      {"products", prodotti,
       [prodotti] { Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), prodotti); },
       [](TfrmExpMagazzino& w) { w.Show(); },
       [](const TfrmExpMagazzino& w) { return w.Griglia().rowCount(); },
       [] { return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.xls")); },
       [] { return NomeArchivioProdotti(); },
       [] {
         TArchivio a = ApriArchivioProdotti();
         return Scansioni::InTrattiDecodificando<TSchedaProdotto>(a);
       }});
}
