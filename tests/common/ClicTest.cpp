/*
 * Runs five mouse gestures on a picture command, a text link and a plain QWidget, and checks that
 * all three report the same events in the same order. Gesti lists each gesture with its expected
 * log. Collega wires a control's premuto, rilasciato and clicked signals to a Registro, and the
 * plain widget gets the same through Eventi handlers. Each gesture gets a fresh window and fresh
 * logs, so nothing carries over between cases.
 */
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/ui/Controlli.h"
#include "common/ui/Eventi.h"
#include "tests/harness/Harness.h"

using Clic = QuorvelTest;

namespace {

// What a control reported: "giu", "su", "clic" in order.
struct Registro {
  QStringList eventi;
};

// One gesture of the mouse on a 40 x 20 control.
struct Gesto {
  const char* nome;
  std::function<void(QWidget*)> esegui;
  QStringList atteso;
};

std::vector<Gesto> Gesti() {
  return {
      {"left press and release inside",
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); },
       {"giu", "su", "clic"}},
      {"released outside",
       [](QWidget* w) {
         QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
         // x 60 lies past the 40-pixel width, so a press and release are reported but no click.
         QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(60, 10));
       },
       {"giu", "su"}},
      {"right button",
       [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(10, 10)); },
       {}},
      {"a release with no press before it",
       [](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(10, 10)); },
       {"su"}},
      {"two clicks",
       [](QWidget* w) {
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
         // (30, 15) is still inside 40 x 20, so each click logs its own giu, su, clic.
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 15));
       },
       {"giu", "su", "clic", "giu", "su", "clic"}},
  };
}

// Fits any control type that declares premuto, rilasciato and clicked.
template <class C>
void Collega(C* c, Registro& r) {
  QObject::connect(c, &C::premuto, [&r] { r.eventi << "giu"; });
  QObject::connect(c, &C::rilasciato, [&r] { r.eventi << "su"; });
  QObject::connect(c, &C::clicked, [&r] { r.eventi << "clic"; });
}

}  // namespace

// The picture commands, the text links and any control with OnMouseDown,
// OnMouseUp and OnClick tell a click from a press and a release alike.
TEST_F(Clic, PicturesLinksAndControlsTellAClickFromAPressAndARelease) {
  for (const Gesto& g : Gesti()) {
    SCOPED_TRACE(g.nome);
    QWidget finestra;
    finestra.resize(200, 100);
    auto* immagine = new TImmagine(&finestra);
    auto* link = new TLinkTesto(&finestra);
    auto* controllo = new QWidget(&finestra);
    // The same 40 x 20 rectangle for all three, so one gesture's coordinates mean the same on
    // each.
    for (QWidget* w : {static_cast<QWidget*>(immagine), static_cast<QWidget*>(link), controllo})
      w->setGeometry(0, 0, 40, 20);
    finestra.show();
    Registro rImmagine, rLink, rControllo;
    Collega(immagine, rImmagine);
    Collega(link, rLink);
    Eventi::OnMouseDown(controllo, [&] { rControllo.eventi << "giu"; });
    Eventi::OnMouseUp(controllo, [&] { rControllo.eventi << "su"; });
    Eventi::OnClick(controllo, [&] { rControllo.eventi << "clic"; });

    g.esegui(immagine);
    g.esegui(link);
    g.esegui(controllo);
    EXPECT_EQ(rImmagine.eventi, g.atteso);
    EXPECT_EQ(rLink.eventi, g.atteso);
    EXPECT_EQ(rControllo.eventi, g.atteso);
  }
}
