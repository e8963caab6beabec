// The product export window in a folder that can be read but not written:
// the grid shows the products, and only the export itself fails.

#include <memory>

#include "common/core/SchedaProdotto.h"
#include "common/ui/Griglia.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"
#include "warehouse/ExpMagazzino.h"

using ExpSolaLettura = QuorvelTest;

TEST_F(ExpSolaLettura, TheGridReadsTheFileAndTheExportFailsWithItsMessage) {
  {
    TArchivio a = ApriArchivioProdotti();
    for (const char* codice : {"A1", "B2"}) {
      TSchedaProdotto p;
      p.Codice = QString::fromLatin1(codice);
      a.Aggiungi(p.Codifica());
    }
  }
  CartellaSolaLettura solaLettura(cartella.path());
  auto w = std::make_unique<TfrmExpMagazzino>();
  w->Show();
  TModelloGriglia& griglia = *w->grdRecords->Modello();
  ASSERT_EQ(griglia.rowCount(), 2);
  EXPECT_EQ(griglia.Cella(1, 0), QStringLiteral("A1"));
  EXPECT_EQ(griglia.Cella(1, 1), QStringLiteral("B2"));

  w->cmdEsportaClick();
  EXPECT_EQ(messaggi.Testi().value(1),
            QStringLiteral(
                "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il "
                "file di Excel non sia già aperto.\n\r\n\rFile \"Magazzino.xls\": permessi "
                "insufficienti sulla cartella o sul file."));
  EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("Magazzino.xls"))));
}
