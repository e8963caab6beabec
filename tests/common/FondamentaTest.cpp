// The pieces every window builds on: key handlers that refuse keys, the
// modal run of a window, the form's fonts and centred panels, the message
// box seam.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "common/ui/Guida.h"
#include "common/ui/Messaggi.h"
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

// The focus moved by the program while the window is not active (a message
// box has just closed and the window is not yet active again) sends no focus
// events; the control left runs its leave handlers all the same, at once and
// once. A window on top is not leaving.
TEST_F(Fondamenta, TheControlLeftRunsItsLeaveHandlersWhoeverMovesTheFocus) {
  QWidget finestra;
  auto* a = new QLineEdit(&finestra);
  auto* b = new QLineEdit(&finestra);
  auto* c = new QPushButton(&finestra);
  QStringList cronaca;
  for (auto [edit, nome] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
    Eventi::OnEnter(edit, [&cronaca, n = QString(nome)] { cronaca << "enter " + n; });
    Eventi::OnExit(edit, [&cronaca, n = QString(nome)] { cronaca << "exit " + n; });
  }
  finestra.show();
  QApplication::setActiveWindow(&finestra);
  QApplication::processEvents();
  a->setFocus();
  EXPECT_EQ(cronaca, QStringList{"enter a"});

  QWidget sopra;  // a message box
  sopra.show();
  QApplication::setActiveWindow(&sopra);
  QApplication::processEvents();
  EXPECT_EQ(cronaca, QStringList{"enter a"}) << "a window on top is not leaving";
  sopra.hide();
  ASSERT_FALSE(finestra.isActiveWindow());

  b->setFocus();  // by the program, the window still inactive
  EXPECT_EQ(cronaca, (QStringList{"enter a", "exit a", "enter b"}));
  QApplication::setActiveWindow(&finestra);
  QApplication::processEvents();
  EXPECT_EQ(finestra.focusWidget(), b);
  EXPECT_EQ(cronaca.count("exit a"), 1);

  // To a control without handlers, by the program and then by the user.
  cronaca.clear();
  QApplication::setActiveWindow(&sopra);
  c->setFocus();
  EXPECT_EQ(cronaca, QStringList{"exit b"});
  QApplication::setActiveWindow(&finestra);
  QTest::mouseClick(a, Qt::LeftButton);
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(cronaca, (QStringList{"exit b", "enter a", "exit a", "enter b"}));
}

// A window deleted while one of its edits has the focus takes the focus from
// that edit as it goes: no handler runs then, so none touches a control
// already deleted (the highlight goes before its edit).
TEST_F(Fondamenta, NoHandlerRunsWhileAWindowIsDeleted) {
  QWidget proprietaria;
  proprietaria.show();
  for (const bool forma : {true, false}) {
    QWidget* finestra = forma ? new TForm(&proprietaria) : new QWidget(&proprietaria, Qt::Dialog);
    auto* eff = new QWidget(finestra);
    auto* edit = new QLineEdit(finestra);
    int uscite = 0;
    Eventi::Evidenzia(edit, eff);
    Eventi::OnExit(edit, [&] { ++uscite; });
    finestra->show();
    QApplication::setActiveWindow(finestra);
    edit->setFocus();
    ASSERT_TRUE(eff->isVisible());
    finestra->hide();
    delete finestra;
    EXPECT_EQ(uscite, 0) << (forma ? "TForm" : "QWidget");
  }
}
