// A program folder that can be read but not written (a write-protected
// stick, a share mounted read-only): the lists still show the products.

#include <memory>

#include "common/core/SchedaProdotto.h"
#include "common/ui/ListaElenco.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {
// Every record gets an under-stock threshold of 2 and a value of 1,00. The three records written
// below therefore give two under-stock rows, for stock 1 and stock 2 but not 5, and an inventory
// total of € 3,00.
TSchedaProdotto Prodotto(const QString& codice, const QString& giacenza) {
  TSchedaProdotto s;
  s.Codice = codice;
  s.NomeProdotto = QStringLiteral("Prodotto ") + codice;
  s.Giacenza = giacenza;
  s.Sottoscorta = QStringLiteral("2");
  s.Valore = QStringLiteral("1,00");
  return s;
}

int Righe(TListaElenco* l) { return l->count(); }
}  // namespace

using ElencoSolaLettura = FinestreTest;

TEST_F(ElencoSolaLettura, SearchUnderStockListInventoryAndDoubleClickReadTheFile) {
  {
    // The archive lives only inside this block, so it is destroyed before the folder is made
    // read-only on the next line.
    TArchivio a = ApriArchivioProdotti();
    for (const auto& p : {Prodotto("A1", "1"), Prodotto("B2", "5"), Prodotto("C3", "2")})
      a.Aggiungi(p.Codifica());
  }
  CartellaSolaLettura solaLettura(cartella.path());

  auto ricerca = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
  // A double click hands the chosen record and its number to the card window, and the position
  // label then shows that number.
  ricerca->Destinazione = [](const TSchedaProdotto& scheda, int numero) {
    frmMagazzino->CaricaSchedaProdotto(scheda, numero);
  };
  ricerca->Show();
  ricerca->btnCercaClick();
  EXPECT_TRUE(messaggi.mostrati.empty());
  ASSERT_EQ(Righe(ricerca->lstRecords), 3);
  // Row 1 is the second line, B2, which is record 2 in the file.
  ricerca->lstRecords->setCurrentRow(1);
  ricerca->lstRecordsDblClick();
  EXPECT_EQ(frmMagazzino->txtCodice->text(), QStringLiteral("B2"));
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));

  auto sottoscorta = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  sottoscorta->Show();
  // Only A1 (stock 1) and C3 (stock 2) are at or under the threshold of 2.
  EXPECT_EQ(Righe(sottoscorta->lstRecords), 2);

  auto inventario = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
  inventario->Show();
  EXPECT_EQ(Righe(inventario->lstRecords), 3);
  EXPECT_EQ(inventario->lblTotale->text(), QStringLiteral("\u20AC 3,00"));
}
