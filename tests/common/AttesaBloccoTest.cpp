// The wait for a lock held elsewhere, on the user's side: busy cursor, input
// dropped, windows left open; a window that opens meanwhile with a loop of
// its own (a message) still takes the user's input.

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include "common/ui/AttesaBlocco.h"
#include "tests/harness/Harness.h"

using AttesaBlocco = QuorvelTest;

namespace {
void TastoInCoda(QWidget* w, Qt::Key tasto, const QString& testo) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, tasto, Qt::NoModifier, testo));
}
}  // namespace

TEST_F(AttesaBlocco, DropsInputKeepsWindowsOpenAndLeavesNoCursorBehind) {
  QLineEdit finestra;
  finestra.show();
  {
    TAttesaBlocco attesa;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    TastoInCoda(&finestra, Qt::Key_A, QStringLiteral("a"));
    // The title bar's close button.
    QCoreApplication::postEvent(finestra.windowHandle(), new QCloseEvent);
    attesa.Ancora();
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_TRUE(finestra.text().isEmpty());
    // Given between the last poll and the end of the wait: dropped too.
    TastoInCoda(&finestra, Qt::Key_B, QStringLiteral("b"));
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(finestra.text().isEmpty());
  EXPECT_TRUE(finestra.isVisible());
  TastoInCoda(&finestra, Qt::Key_C, QStringLiteral("c"));
  QCoreApplication::processEvents();
  EXPECT_EQ(finestra.text(), QStringLiteral("c"));
}

TEST_F(AttesaBlocco, AWindowWithALoopOfItsOwnStillTakesInput) {
  QLineEdit messaggio;
  messaggio.show();
  TAttesaBlocco attesa;
  QEventLoop ciclo;
  QTimer::singleShot(0, &messaggio, [&] {
    TastoInCoda(&messaggio, Qt::Key_O, QStringLiteral("o"));
    QTimer::singleShot(0, &ciclo, &QEventLoop::quit);
  });
  // As a message box opened by a queued call during a poll would run it.
  QTimer::singleShot(0, &messaggio, [&] { ciclo.exec(); });
  attesa.Ancora();
  EXPECT_EQ(messaggio.text(), QStringLiteral("o"));
}
