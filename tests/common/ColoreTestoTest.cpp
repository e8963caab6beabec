// A form's text colours (coloreTesto): each control gets its colour in every
// state over the palette it inherits or has, also where controls share a
// colour and sit on panels with palettes of their own.

#include <QLabel>
#include <QPalette>

#include "common/ui/Form.h"
#include "tests/harness/Harness.h"

using ColoreTesto = QuorvelTest;

TEST_F(ColoreTesto, EachControlGetsItsColourOverThePaletteItInherits) {
  const QColor blu(0x1F, 0x35, 0x50), verde(0x00, 0x80, 0x00), rosso(0xC0, 0x00, 0x00);
  QWidget radice;
  auto* pannello = new QWidget(&radice);
  QPalette p = pannello->palette();
  p.setColor(QPalette::Window, rosso);
  pannello->setPalette(p);
  auto* sullaRadice = new QLabel(&radice);
  auto* sulPannello = new QLabel(pannello);
  auto* altroColore = new QLabel(pannello);
  auto* senzaColore = new QLabel(pannello);
  auto* conSfondo = new QLabel(&radice);  // a palette of its own before the colour
  QPalette propria = conSfondo->palette();
  propria.setColor(QPalette::Base, verde);
  conSfondo->setPalette(propria);
  for (QLabel* l : {sullaRadice, sulPannello, conSfondo}) l->setProperty("coloreTesto", blu);
  altroColore->setProperty("coloreTesto", verde);

  ApplicaProgetto(&radice);

  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QLabel* l : {sullaRadice, sulPannello, conSfondo}) {
      EXPECT_EQ(l->palette().color(g, QPalette::WindowText), blu);
      EXPECT_EQ(l->palette().color(g, QPalette::Text), blu);
      EXPECT_EQ(l->palette().color(g, QPalette::ButtonText), blu);
    }
    EXPECT_EQ(altroColore->palette().color(g, QPalette::WindowText), verde);
  }
  QColor segnaposto = blu;
  segnaposto.setAlpha(128);
  EXPECT_EQ(sulPannello->palette().color(QPalette::PlaceholderText), segnaposto);
  // The panel's own roles stay under its controls, whatever their colour.
  for (QLabel* l : {sulPannello, altroColore, senzaColore})
    EXPECT_EQ(l->palette().color(QPalette::Window), rosso);
  EXPECT_NE(sullaRadice->palette().color(QPalette::Window), rosso);
  EXPECT_EQ(conSfondo->palette().color(QPalette::Base), verde);
  EXPECT_NE(sullaRadice->palette().color(QPalette::Base), verde);
  EXPECT_EQ(senzaColore->palette().color(QPalette::WindowText),
            pannello->palette().color(QPalette::WindowText));
}
