// The card in a folder that can be read but not written: the arrows load
// the records, a save fails with M8 and changes nothing.

#include <QFileInfo>

#include "tests/card/Scheda.h"
#include "tests/harness/Limiti.h"

using SchedaSolaLettura = Scheda;

const QString kSolaLettura =
    QStringLiteral("File \"Magazzino.pro\": permessi insufficienti sulla cartella o sul file.");

TEST_F(SchedaSolaLettura, ArrowsLoadTheRecordsAndASaveShowsM8) {
  Archivia({Prodotto(1), Prodotto(2)});
  const QByteArray prima = LeggiFile(Percorso(QStringLiteral("Magazzino.pro")));
  CartellaSolaLettura solaLettura(cartella.path());

  Clic(frmMagazzino->cmdUltimo);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(2));
  Clic(frmMagazzino->cmdIndietro);
  EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(1));
  EXPECT_TRUE(messaggi.mostrati.empty());

  // Saving needs to write: the card's own failure message, and nothing written.
  frmMagazzino->txtNote->setText(QStringLiteral("modificata"));
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M8Per(kSolaLettura), TipoMessaggio::Avviso);
  frmMagazzino->cmdNuovoClick();
  frmMagazzino->txtCodice->setText(QStringLiteral("N"));
  frmMagazzino->txtMarca->setText(QStringLiteral("Nuovo"));
  frmMagazzino->cmdSalvaClick();
  UltimoMessaggio(testo::M8Per(kSolaLettura), TipoMessaggio::Avviso);
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("Magazzino.pro"))), prima);
}
