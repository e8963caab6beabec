// The start menu: its nine application pictures, the corner commands, the
// help page and the web site band.

#include <QTest>

#include "common/ui/Applicazione.h"
#include "common/ui/Guida.h"
#include "inventory/MenuRiepilogo.h"
#include "schedule/Scadenzario.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "tests/harness/Harness.h"
#include "warehouse/Magazzino.h"

using MenuAvvio = FinestreTest;

// Each application can be opened from three widgets of its column: the picture, the button and the
// information picture.
TEST_F(MenuAvvio, EveryPictureOfAColumnOpensItsApplication) {
  struct Caso {
    TImmagine* immagine;
    TForm* applicazione;
  };
  const std::vector<Caso> casi = {
      {frmAvvio->imgMagazzino, frmMagazzino},      {frmAvvio->btnMagazzino, frmMagazzino},
      {frmAvvio->infMagazzino, frmMagazzino},      {frmAvvio->imgInventario, frmMenuRiepilogo},
      {frmAvvio->btnInventario, frmMenuRiepilogo}, {frmAvvio->infInventario, frmMenuRiepilogo},
      {frmAvvio->imgScadenzario, frmScadenzario},  {frmAvvio->btnScadenzario, frmScadenzario},
      {frmAvvio->infScadenzario, frmScadenzario},
  };
  for (const Caso& c : casi) {
    // The start menu is shown again for every case, because each case hides it and then restores
    // it through Close.
    frmAvvio->MostraComeProgettata();
    QTest::mouseClick(c.immagine, Qt::LeftButton);
    EXPECT_TRUE(c.applicazione->isVisible()) << c.immagine->objectName().toStdString();
    // Opening an application hides the start menu.
    EXPECT_FALSE(frmAvvio->isVisible()) << c.immagine->objectName().toStdString();
    EXPECT_EQ(c.immagine->cursor().shape(), Qt::PointingHandCursor);
    c.applicazione->Close();
    // Closing the application must bring the start menu back, or the next case would start from a
    // hidden menu.
    EXPECT_TRUE(frmAvvio->isVisible());
  }
}

TEST_F(MenuAvvio, TheHelpShowsTheStartMenuPageModally) {
  frmAvvio->MostraComeProgettata();
  bool vista = false;
  QuandoSiApre<TfrmGuida>([&](TfrmGuida* g) {
    vista = true;
    EXPECT_EQ(g->parentWidget(), frmAvvio);
    // A new help window is made for this call rather than reusing the global frmGuida.
    EXPECT_NE(g, frmGuida);
    EXPECT_TRUE(g->isModal());
    EXPECT_EQ(g->lblTitolo->text(), QStringLiteral("Uno sguardo a Quorvel."));
    // The text must be the avvio help page joined the same way MostraGuida joins paragraphs.
    EXPECT_EQ(g->txtGuida->Text(),
              LeggiGuida(QStringLiteral("avvio")).paragrafi.join(QStringLiteral("\r\n\r\n")));
    // The start menu cannot be used meanwhile.
    EXPECT_EQ(QApplication::activeModalWidget(), g);
    SalvaPng(g, QStringLiteral("guida-avvio"));
    QTest::mouseClick(g->btnChiudi, Qt::LeftButton);
  });
  // The click blocks until the callback closes the modal help, so vista is already set on the next
  // line.
  QTest::mouseClick(frmAvvio->imgGuida, Qt::LeftButton);
  EXPECT_TRUE(vista);
  // Freed when it closed.
  EXPECT_TRUE(frmAvvio->findChildren<TfrmGuida*>().isEmpty());
}

TEST_F(MenuAvvio, TheHelpTextHasItsThirtyOneParagraphs) {
  const QStringList paragrafi = LeggiGuida(QStringLiteral("avvio")).paragrafi;
  // The page must have exactly 31 paragraphs. The checks below use fixed positions, so inserting
  // or reordering paragraphs breaks them.
  ASSERT_EQ(paragrafi.size(), 31);
  for (const QString& p : paragrafi) {
    EXPECT_FALSE(p.trimmed().isEmpty());
    // Each paragraph must be a single line, because the viewer adds the line breaks itself when
    // joining.
    EXPECT_FALSE(p.contains('\r') || p.contains('\n')) << p.toStdString();
    EXPECT_TRUE(p.endsWith('.')) << p.toStdString();
  }
  for (int n : {0, 28, 30}) EXPECT_TRUE(paragrafi[n].contains(QStringLiteral("Quorvel"))) << n;
  EXPECT_TRUE(paragrafi[29].contains(QStringLiteral("\"pralinedoroste\"")));
  EXPECT_TRUE(paragrafi[2].contains(QStringLiteral("Magazzino Prodotti")));
  EXPECT_TRUE(paragrafi[16].contains(QStringLiteral("Inventario Merce")));
  EXPECT_TRUE(paragrafi[19].contains(QStringLiteral("Scadenze Articoli")));
}

TEST_F(MenuAvvio, AboutAndSplashOpenModallyOwnedByTheStartMenu) {
  frmAvvio->MostraComeProgettata();
  bool info = false, splash = false;
  QuandoSiApre<TfrmInfo>([&](TfrmInfo* w) {
    // This holds only if the window is owned by the start menu, is modal and is a fresh instance
    // rather than the global frmInfo.
    info = w->parentWidget() == frmAvvio && w->isModal() && w != frmInfo;
    QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
  });
  QTest::mouseClick(frmAvvio->imgInfo, Qt::LeftButton);
  QuandoSiApre<TfrmSplash>([&](TfrmSplash* w) {
    splash = w->parentWidget() == frmAvvio && w->isModal() && w != frmSplash;
    QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
  });
  QTest::mouseClick(frmAvvio->imgSplash, Qt::LeftButton);
  EXPECT_TRUE(info);
  EXPECT_TRUE(splash);
  // No TForm child is left once both windows close, so each one is freed on closing.
  EXPECT_TRUE(frmAvvio->findChildren<TForm*>().isEmpty());
  EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(MenuAvvio, TheBottomBandOpensTheWebSiteWithoutQuotes) {
  frmAvvio->MostraComeProgettata();
  QTest::mouseClick(frmAvvio->imgSito, Qt::LeftButton);
  ASSERT_EQ(aperture.size(), 1u);
  EXPECT_TRUE(aperture[0].target.startsWith(QStringLiteral("https://")));
  EXPECT_FALSE(aperture[0].target.contains('"'));
  EXPECT_EQ(aperture[0].indirizzo.toString(QUrl::FullyEncoded), aperture[0].target);
  // Opening the site must not end the program.
  EXPECT_EQ(terminazioni, 0);
}

TEST_F(MenuAvvio, EveryPictureOfTheShellWindowsIsDrawn) {
  // Every picture in the six shell windows must have loaded valid image data.
  for (QWidget* w : std::initializer_list<QWidget*>{frmPassword, frmCambiaPassword, frmAvvio,
                                                    frmGuida, frmInfo, frmSplash})
    for (TImmagine* i : w->findChildren<TImmagine*>())
      EXPECT_TRUE(i->valida()) << w->objectName().toStdString() << " "
                               << i->objectName().toStdString();
  frmAvvio->MostraComeProgettata();
  SalvaPng(frmAvvio, QStringLiteral("avvio"));
}
