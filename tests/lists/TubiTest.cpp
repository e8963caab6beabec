// A pipe where the product file should be (another program put it there):
// every window that reads the file says what it is, and none waits for a
// writer that never comes.

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

#include "common/core/SchedaProdotto.h"
#include "common/ui/ListaElenco.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "tests/harness/Harness.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

using ProdottiTubo = FinestreTest;

TEST_F(ProdottiTubo, EachWindowNamesThePipeAndShowsNothing) {
  // The pipe can be read and written only by its owner. Opening a pipe for reading blocks until
  // some writer opens it, so a window that waited on it would hang the test here.
  ASSERT_EQ(mkfifo(QFile::encodeName(NomeArchivioProdotti()).constData(), 0600), 0);
  const QString causa = QStringLiteral("File \"Magazzino.pro\": non è un file di dati.");
  const auto detto = [&](const char* finestra) {
    // Lets any message posted through the event loop be shown before the count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << finestra;
    EXPECT_TRUE(messaggi.mostrati[0].testo.endsWith(causa))
        << finestra << ": " << messaggi.mostrati[0].testo.toStdString();
    // Cleared so that each window is checked for exactly one message of its own.
    messaggi.mostrati.clear();
  };

  frmMagazzino->Show();
  // Moving to the first record is what makes the card window read the file.
  frmMagazzino->cmdPrimoClick();
  detto("card");
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());

  auto ricerca = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
  ricerca->Show();
  ricerca->btnCercaClick();
  detto("search");
  EXPECT_EQ(ricerca->lstRecords->count(), 0);

  auto sottoscorta = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  sottoscorta->Show();
  detto("under-stock list");

  auto inventario = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
  inventario->Show();
  detto("inventory");
  EXPECT_EQ(inventario->lstRecords->count(), 0);

  auto esporta = std::make_unique<TfrmExpMagazzino>(frmMagazzino);
  esporta->Show();
  detto("export grid");

  // The pipe is still there and still not a regular file, so no window removed or replaced it.
  EXPECT_TRUE(QFileInfo(NomeArchivioProdotti()).exists() &&
              !QFileInfo(NomeArchivioProdotti()).isFile());
}
