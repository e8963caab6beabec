// A save that meets the product file's lock held by another workstation: it
// waits with the busy cursor, drops what the user clicks or types meanwhile,
// and says why it could not save. A full disk is named too.

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <memory>
#include <optional>

#include "tests/card/Scheda.h"
#include "tests/harness/Limiti.h"

namespace {

// A left click on `w` and the key "x" for `edit`, as the user gives them now:
// they wait in the queue for whoever takes the events next.
void ClicETastoInCoda(QWidget* w, QWidget* edit) {
  const QPointF centro = QRectF(w->rect()).center();
  const QPointF schermo = w->mapToGlobal(centro);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, centro, schermo,
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, centro, schermo,
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
}

std::optional<Qt::CursorShape> Cursore() {
  if (const QCursor* c = QApplication::overrideCursor()) return c->shape();
  return std::nullopt;
}

}  // namespace

using Occupato = Scheda;

TEST_F(Occupato, ASaveWaitsWithTheBusyCursorDropsTheInputAndNamesTheCause) {
  Archivia({Prodotto(1)});
  frmMagazzino->CaricaSchedaProdotto(Prodotto(1), 1);
  frmMagazzino->txtNote->setText(QStringLiteral("cambiata"));
  const QByteArray prima = LeggiFile(Percorso(QStringLiteral("Magazzino.pro")));
  FileOccupato occupato(Percorso(QStringLiteral("Magazzino.pro")));
  ASSERT_TRUE(occupato.Preso());

  // While the save waits: the cursor, and a click on "Nuovo" and a key, which
  // would empty the card and type into the notes.
  std::optional<Qt::CursorShape> durante;
  QTimer::singleShot(50, frmMagazzino, [&] {
    durante = Cursore();
    ClicETastoInCoda(frmMagazzino->cmdNuovo, frmMagazzino->txtNote);
  });
  Clic(frmMagazzino->cmdSalva);
  EXPECT_EQ(durante, Qt::WaitCursor);
  EXPECT_EQ(Cursore(), std::nullopt);
  UltimoMessaggio(testo::M8Per(QStringLiteral(
                      "File \"Magazzino.pro\": archivio occupato da un'altra postazione.")),
                  TipoMessaggio::Avviso);

  // Nothing of what was given during the wait runs after it either.
  QCoreApplication::processEvents();
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(frmMagazzino->txtCodice->text(), Prodotto(1).Codice);
  EXPECT_EQ(frmMagazzino->txtNote->text(), QStringLiteral("cambiata"));
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("Magazzino.pro"))), prima);

  // The card takes input again.
  Clic(frmMagazzino->cmdNuovo);
  EXPECT_TRUE(frmMagazzino->txtCodice->text().isEmpty());
}

TEST_F(Occupato, TheSaveGoesThroughOnceTheOtherWorkstationLetsGo) {
  Archivia({Prodotto(1)});
  frmMagazzino->CaricaSchedaProdotto(Prodotto(1), 1);
  frmMagazzino->txtNote->setText(QStringLiteral("cambiata"));
  auto occupato = std::make_unique<FileOccupato>(Percorso(QStringLiteral("Magazzino.pro")));
  ASSERT_TRUE(occupato->Preso());
  const AttesaBlocco attesa(5000);
  QTimer::singleShot(100, frmMagazzino, [&] { occupato.reset(); });
  Clic(frmMagazzino->cmdSalva);
  EXPECT_EQ(occupato, nullptr);  // it did wait
  EXPECT_EQ(Cursore(), std::nullopt);
  UltimoMessaggio(testo::M3, TipoMessaggio::Informazione);
  EXPECT_EQ(Archiviate()[0].Note, QStringLiteral("cambiata"));
}

TEST_F(Occupato, ASaveOnAFullDiskSaysSoAndWritesNothing) {
  Archivia({Prodotto(1)});
  const QByteArray prima = LeggiFile(Percorso(QStringLiteral("Magazzino.pro")));
  frmMagazzino->txtCodice->setText(QStringLiteral("N"));
  frmMagazzino->txtMarca->setText(QStringLiteral("Nuovo"));
  {
    LimiteDimensioneFile pieno(prima.size() + 100);
    Clic(frmMagazzino->cmdSalva);
  }
  UltimoMessaggio(testo::M8Per(QStringLiteral(
                      "File \"Magazzino.pro\": spazio esaurito sul disco o file troppo grande.")),
                  TipoMessaggio::Avviso);
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("Magazzino.pro"))), prima);
}
