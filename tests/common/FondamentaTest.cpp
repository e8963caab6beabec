// The pieces every window builds on: key handlers that refuse keys, the
// modal run of a window, the form's fonts and centred panels, the message
// box seam.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Guida.h"
#include "tests/harness/Harness.h"
#include "warehouse/Magazzino.h"

using Fondamenta = QuorvelTest;

TEST_F(Fondamenta, AKeyHandlerRefusesKeysByClearingCodeAndCharacter) {
  QWidget finestra;
  auto* edit = new QLineEdit(&finestra);
  auto* altro = new QLineEdit(&finestra);
  QStringList visti;
  Eventi::OnKeyDown(edit, [&](TTasto& t) {
    visti << (t.KeyChar.isNull() ? QString::number(t.Key) : QString(t.KeyChar));
    if (t.Key == vk::Return) {
      altro->setFocus();
      return;
    }
    if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
    if (t.KeyChar.isDigit()) return;
    t.Key = 0;
    t.KeyChar = QChar();
  });
  finestra.show();
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("1a,2.-3 "));
  EXPECT_EQ(edit->text(), QStringLiteral("123"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Delete);
  EXPECT_EQ(edit->text(), QStringLiteral("1"));
  // Shortcuts arrive as the letter's code without a character.
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(visti.contains(QString::number(Qt::Key_V)));
  // Tab never reaches the handler; Return does, with its code.
  visti.clear();
  QTest::keyClick(edit, Qt::Key_Tab);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(visti, QStringList{"13"});
  EXPECT_EQ(finestra.focusWidget(), altro);
}

TEST_F(Fondamenta, FocusHandlersFollowTheFocus) {
  QWidget finestra;
  auto* a = new QLineEdit(&finestra);
  auto* b = new QLineEdit(&finestra);
  QStringList cronaca;
  Eventi::OnEnter(a, [&] { cronaca << "enter a"; });
  Eventi::OnExit(a, [&] { cronaca << "exit a"; });
  finestra.show();
  QApplication::setActiveWindow(&finestra);
  a->setFocus();
  b->setFocus();
  EXPECT_EQ(cronaca, (QStringList{"enter a", "exit a"}));
}

TEST_F(Fondamenta, ShowModalRunsUntilTheWindowClosesAndQuandoSiApreActsOnIt) {
  auto guida = std::make_unique<TfrmGuida>();
  bool vista = false;
  QuandoSiApre<TfrmGuida>([&](TfrmGuida* w) {
    vista = w->isVisible() && w->isModal();
    QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
  });
  guida->ShowModal();
  EXPECT_TRUE(vista);
  EXPECT_FALSE(guida->isVisible());
  EXPECT_FALSE(guida->InEsecuzioneModale());
}

TEST_F(Fondamenta, FontSizesOfTheFormsAreLayoutUnitsAndPanelsStayCentred) {
  TfrmMagazzino card;
  EXPECT_EQ(card.font().family(), QStringLiteral("Verdana"));
  EXPECT_EQ(card.font().pixelSize(), 12);
  card.show();
  card.resize(1200, 900);
  EXPECT_EQ(card.panContainer->geometry(), QRect((1200 - 995) / 2, (900 - 692) / 2, 995, 692));
}

TEST_F(Fondamenta, MessageBoxesGoThroughTheSeam) {
  messaggi.Rispondi(Risposta::No);
  EXPECT_EQ(MessageDlg(QStringLiteral("Domanda?"), TipoMessaggio::Conferma, Pulsanti::SiNo),
            Risposta::No);
  EXPECT_EQ(MessageDlg(QStringLiteral("Ancora?"), TipoMessaggio::Conferma, Pulsanti::SiNo),
            Risposta::Si);
  ShowMessage(QStringLiteral("Fatto."));
  ASSERT_EQ(messaggi.mostrati.size(), 3u);
  EXPECT_EQ(messaggi.mostrati[2].tipo, TipoMessaggio::Semplice);
  EXPECT_EQ(messaggi.mostrati[2].pulsanti, Pulsanti::Ok);
  EXPECT_EQ(messaggi.Testi().last(), QStringLiteral("Fatto."));
}
