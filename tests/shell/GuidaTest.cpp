// The help viewer, the about and splash windows: their texts, their links
// and the link colours while the mouse button is held.

#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

#include "common/core/Ambiente.h"
#include "common/ui/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "tests/harness/Harness.h"

using Guida = QuorvelTest;

// The title and the paragraphs come from the caller, not from a stored help page, so the window
// must show exactly what MostraGuida is given.
TEST_F(Guida, ShowsTheCallersTitleAndParagraphsReadOnly) {
  const QStringList paragrafi = {QStringLiteral("Primo paragrafo."),
                                 QStringLiteral("Secondo, con una riga piuttosto lunga ") +
                                     QString(40, 'x') + QStringLiteral(" che va a capo da sola."),
                                 QStringLiteral("Terzo.")};
  // This is set only inside the callback, so the final check fails if MostraGuida returns without
  // the help window ever opening.
  bool vista = false;
  QuandoSiApre<TfrmGuida>([&](TfrmGuida* g) {
    vista = true;
    EXPECT_EQ(g->lblTitolo->text(), QStringLiteral("Applicazione Magazzino Prodotti."));
    // Paragraphs are joined with an empty CR LF line between them. The long paragraph stays one
    // line of text and is only wrapped on screen.
    EXPECT_EQ(
        g->txtGuida->Text(),
        QStringLiteral(
            "Primo paragrafo.\r\n\r\nSecondo, con una riga piuttosto lunga xxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxx che va a capo da sola.\r\n\r\nTerzo."));
    // Three paragraphs and the two empty separator lines give five blocks. Wrapping the long
    // paragraph adds no block.
    EXPECT_EQ(g->txtGuida->document()->blockCount(), 5);
    EXPECT_TRUE(g->txtGuida->isReadOnly());
    EXPECT_EQ(g->txtGuida->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The title label takes the width of its text.
    EXPECT_GE(g->lblTitolo->width(), g->lblTitolo->sizeHint().width());
    // The leading blank is part of the expected window title.
    EXPECT_EQ(g->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
    // Closing from inside the callback is what lets MostraGuida return, so the test can go on.
    QTest::mouseClick(g->btnChiudi, Qt::LeftButton);
  });
  // The help is shown with a null parent, so no owner window is needed.
  MostraGuida(nullptr, {QStringLiteral("Applicazione Magazzino Prodotti."), paragrafi});
  EXPECT_TRUE(vista);
}

TEST_F(Guida, KeepsItsSizeAndALongTextScrollsInside) {
  TfrmGuida g;
  // The title is longer than the designed one, yet the window size below must not change.
  g.lblTitolo->setText(QStringLiteral("Un titolo molto più lungo di quello scritto nel progetto."));
  QStringList molti;
  for (int i = 0; i < 60; ++i) molti << QStringLiteral("Paragrafo %1 della guida.").arg(i);
  // Sixty paragraphs are more than the edit can show, which forces the vertical scroll bar to get
  // a positive maximum.
  g.txtGuida->SetText(molti.join(QStringLiteral("\r\n\r\n")));
  g.Show();
  // The size is fixed at 670 by 572 whatever the content, and an equal minimum and maximum mean
  // the user cannot resize it.
  EXPECT_EQ(g.size(), QSize(670, 572));
  EXPECT_EQ(g.minimumSize(), g.maximumSize());
  EXPECT_GE(g.lblTitolo->width(), g.lblTitolo->sizeHint().width());
  EXPECT_GT(g.txtGuida->verticalScrollBar()->maximum(), 0);
  // Typing changes nothing.
  g.txtGuida->setFocus();
  // The edit is read-only, so these keys leave the text exactly as it was set.
  QTest::keyClicks(g.txtGuida, QStringLiteral("abc"));
  EXPECT_EQ(g.txtGuida->Text(), molti.join(QStringLiteral("\r\n\r\n")));
  g.Close();
}

TEST_F(Guida, ThePdfLinkAndItsSignOpenTheGuideOfTheProgramFolder) {
  TfrmGuida g;
  g.Show();
  // The text link and the PDF picture are expected to record the same opening, one per click.
  QTest::mouseClick(g.lnkWeb, Qt::LeftButton);
  QTest::mouseClick(g.imgPDF, Qt::LeftButton);
  const QString percorso = Ambiente::CartellaProgramma() + QStringLiteral("Guida.pdf");
  // Each click adds one entry to aperture, so two clicks must give exactly two recorded openings.
  ASSERT_EQ(aperture.size(), 2u);
  for (const Apertura& a : aperture) {
    // The target keeps the quotes around the path, while the recorded address is the plain file
    // URL without them.
    EXPECT_EQ(a.target, QLatin1Char('"') + percorso + QLatin1Char('"'));
    EXPECT_EQ(a.indirizzo, QUrl::fromLocalFile(percorso));
  }
  // The file need not exist, and nothing is said.
  EXPECT_TRUE(messaggi.mostrati.empty());
  g.Close();
}

// The three windows share the link look: orange while the button is held on
// the link or on its picture, dark blue again on release.
TEST_F(Guida, TheLinkTurnsOrangeWhileTheButtonIsHeldOnItOrOnItsPicture) {
  TfrmGuida guida;
  TfrmInfo info;
  TfrmSplash splash;
  // Each window pairs its text link with the picture that acts as the same link.
  const std::vector<std::pair<TLinkTesto*, TImmagine*>> link = {
      {guida.lnkWeb, guida.imgPDF}, {info.lnkWeb, info.imgEmail}, {splash.lnkWeb, splash.imgWeb}};
  for (const auto& [testo, immagine] : link) {
    // Pressing either the text or the picture must recolour the text, so the picture's press
    // reaches the text link too.
    for (QWidget* premuto : {static_cast<QWidget*>(testo), static_cast<QWidget*>(immagine)}) {
      EXPECT_EQ(testo->Colore(), TLinkTesto::ColoreNormale());
      EXPECT_EQ(premuto->cursor().shape(), Qt::PointingHandCursor);
      QTest::mousePress(premuto, Qt::LeftButton);
      EXPECT_EQ(testo->Colore(), TLinkTesto::ColorePremuto());
      // Released outside: no click, the colour comes back all the same.
      QTest::mouseRelease(premuto, Qt::LeftButton, {}, QPoint(-5, -5));
      EXPECT_EQ(testo->Colore(), TLinkTesto::ColoreNormale());
    }
    EXPECT_EQ(testo->font().pixelSize(), 14);
    EXPECT_TRUE(testo->font().underline());
  }
  // Every release was outside, so none of the six presses opened anything.
  EXPECT_TRUE(aperture.empty());
  EXPECT_EQ(TLinkTesto::ColoreNormale(), QColor("#00008B"));
  EXPECT_EQ(TLinkTesto::ColorePremuto(), QColor("#FFA500"));
}

// The mail target built by the about window must survive encoding, so a mail program would get the
// subject and body back unchanged.
TEST_F(Guida, TheAboutMailLinkArrivesWithItsSubjectAndBodyIntact) {
  TfrmInfo info;
  info.Show();
  QTest::mouseClick(info.imgEmail, Qt::LeftButton);
  ASSERT_EQ(aperture.size(), 1u);
  const QString indirizzo = info.lnkWeb->text();
  EXPECT_TRUE(indirizzo.contains('@'));
  // Spaces become %20, the comma becomes %2C and the colon becomes %3A. Unreserved letters stay as
  // they are.
  const QString atteso = QStringLiteral("mailto:") + indirizzo +
                         QStringLiteral(
                             "?subject=Software%20Quorvel&body=Salve%2C%20desidererei%20"
                             "avere%20le%20seguenti%20informazioni%20sul%20software%20in%20"
                             "oggetto%3A");
  EXPECT_EQ(aperture[0].target, QLatin1Char('"') + atteso + QLatin1Char('"'));
  EXPECT_EQ(aperture[0].indirizzo.toString(QUrl::FullyEncoded), atteso);
  // Parsing in strict mode and decoding the query proves the encoded address gives back the
  // readable subject and body.
  const QUrl url(atteso, QUrl::StrictMode);
  EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(url.path(), indirizzo);
  const QUrlQuery domanda(url);
  EXPECT_EQ(domanda.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
            QStringLiteral("Software Quorvel"));
  EXPECT_EQ(
      domanda.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
      QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
  EXPECT_EQ(info.lnkWeb->Colore(), TLinkTesto::ColoreNormale());
  SalvaPng(&info, QStringLiteral("info"));
  QTest::mouseClick(info.btnChiudi, Qt::LeftButton);
  // Clicking Chiudi hides the about window.
  EXPECT_FALSE(info.isVisible());
}

TEST_F(Guida, TheSplashLinkOpensTheWebSiteItShows) {
  TfrmSplash splash;
  splash.Show();
  QTest::mouseClick(splash.lnkWeb, Qt::LeftButton);
  ASSERT_EQ(aperture.size(), 1u);
  EXPECT_EQ(aperture[0].target, QStringLiteral("https://") + splash.lnkWeb->text());
  EXPECT_EQ(aperture[0].indirizzo.toString(QUrl::FullyEncoded), aperture[0].target);
  SalvaPng(&splash, QStringLiteral("splash"));
  QTest::mouseClick(splash.btnChiudi, Qt::LeftButton);
  EXPECT_FALSE(splash.isVisible());
}
