// The access gate: the password check against the store, the OK button
// following the typing, Return, the highlight and the failure messages.

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/Avvio.h"
#include "shell/Password.h"
#include "tests/harness/Harness.h"
#include "tests/shell/Supporto.h"

namespace {

// This is the warning for a password that does not match the store.
const QString kErrata = QStringLiteral("Attenzione: password errata.");
// This message is shown when the store cannot supply a password to compare with.
const QString kReinstallare = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

}  // namespace

// The fixture shows the gate before every test, so each test starts with the edit focused and OK
// disabled.
class Gate : public FinestreTest {
 protected:
  void SetUp() override {
    FinestreTest::SetUp();
    frmPassword->Show();
  }
  // Types into the gate's edit and presses OK.
  void Prova(const QString& testo) {
    // setText emits the change signal that enables OK, so the click below is not lost on a
    // disabled button.
    frmPassword->txtPassword->setText(testo);
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
  }
};

TEST_F(Gate, TheCaseOfAsciiLettersAndTheBlanksAroundDoNotMatter) {
  // Only ASCII letters ignore case. The uppercase À typed in lowercase form à counts as a
  // different character.
  ImpostaStore(QStringLiteral("CITTÀ NUOVA"));
  struct Caso {
    QString digitato;
    bool accettato;
  };
  const std::vector<Caso> casi = {
      {QStringLiteral("CITTÀ NUOVA"), true},
      {QStringLiteral("cittÀ nuova"), true},
      {QStringLiteral("  CiTtÀ NuOvA   "), true},
      // Accented letters are compared as typed.
      {QStringLiteral("città nuova"), false},
      // Blanks inside count.
      {QStringLiteral("CITTÀ  NUOVA"), false},
      {QStringLiteral("CITTÀNUOVA"), false},
      {QStringLiteral("CITTÀ NUOV"), false},
  };
  for (const Caso& c : casi) {
    // An accepted case swaps the two windows, so each case first clears the messages, hides the
    // start menu and shows the gate.
    messaggi.mostrati.clear();
    frmAvvio->Hide();
    frmPassword->Show();
    Prova(c.digitato);
    EXPECT_EQ(frmAvvio->isVisible(), c.accettato) << c.digitato.toStdString();
    EXPECT_EQ(frmPassword->isVisible(), !c.accettato) << c.digitato.toStdString();
    // A refusal shows exactly one warning, and an acceptance shows none.
    EXPECT_EQ(messaggi.Testi(), c.accettato ? QStringList() : QStringList{kErrata})
        << c.digitato.toStdString();
  }
}

TEST_F(Gate, TheRightPasswordHandsOverToTheStartMenuKeepingWhatWasTyped) {
  ImpostaStore(QStringLiteral("PRALINEDOROSTE"));
  Prova(QStringLiteral("pralinedoroste"));
  EXPECT_TRUE(frmAvvio->isVisible());
  EXPECT_FALSE(frmPassword->isVisible());
  // The typed text stays in the edit. The hidden label holds the password as read from the store.
  EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("pralinedoroste"));
  EXPECT_EQ(frmPassword->lblMemory->text(), QStringLiteral("PRALINEDOROSTE"));
}

TEST_F(Gate, AWrongPasswordEmptiesAndFocusesTheEditWhicheverButtonCloses) {
  ImpostaStore(QStringLiteral("ABC"));
  // The warning's answer does not matter: Ok and Annulla must both leave the gate in the same
  // state.
  for (Risposta r : {Risposta::Ok, Risposta::Annulla}) {
    messaggi.mostrati.clear();
    messaggi.Rispondi(r);
    // Focus is moved away first, so the focus check below proves the gate puts it back on the
    // edit.
    frmPassword->cmdOK->setFocus();
    Prova(QStringLiteral("abd"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, kErrata);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
    EXPECT_EQ(messaggi.mostrati[0].pulsanti, Pulsanti::OkAnnulla);
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
    EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);
    // The emptied edit disables OK again.
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_TRUE(frmPassword->isVisible());
  }
}

// Nothing is cached between attempts. A store changed after a failure is honoured on the next try.
TEST_F(Gate, TheStoreIsReadAgainAtEveryAttempt) {
  ImpostaStore(QStringLiteral("PRIMA"));
  Prova(QStringLiteral("dopo"));
  EXPECT_EQ(messaggi.Testi(), QStringList{kErrata});
  // Changed meanwhile on another workstation.
  ImpostaStore(QStringLiteral("DOPO"));
  Prova(QStringLiteral("dopo"));
  EXPECT_TRUE(frmAvvio->isVisible());
}

// A store that holds no password would turn the right one away as wrong and
// lock everybody out: each such store asks to reinstall instead.
TEST_F(Gate, AStoreWithNoPasswordToCheckAsksToReinstallAndKeepsTheTypedText) {
  // Each broken store is prepared in turn, with the messages cleared so that only its own single
  // message is counted.
  for (const StoreGuasto& g : StoriGuasti()) {
    messaggi.mostrati.clear();
    g.prepara();
    // Whether the store path existed is noted here, so the later check proves the attempt neither
    // created nor removed it.
    const bool cera = QFileInfo::exists(Percorso(QStringLiteral("unins000.dll")));
    Prova(QStringLiteral("pralinedoroste"));
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << g.nome;
    // The file and the cause follow.
    EXPECT_TRUE(messaggi.mostrati[0].testo.startsWith(kReinstallare + kLfCrLfCr +
                                                      QStringLiteral("File \"unins000.dll\": ")))
        << g.nome << ": " << messaggi.mostrati[0].testo.toStdString();
    // This is a plain message, unlike the wrong-password warning with Ok and Annulla buttons.
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Semplice) << g.nome;
    // Unlike a wrong password, the typed text is kept, so the user need not type it again after a
    // repair.
    EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("pralinedoroste")) << g.nome;
    EXPECT_TRUE(frmPassword->isVisible()) << g.nome;
    EXPECT_FALSE(frmAvvio->isVisible()) << g.nome;
    // The gate only reads: a missing store is not created.
    EXPECT_EQ(QFileInfo::exists(Percorso(QStringLiteral("unins000.dll"))), cera) << g.nome;
  }
  // Mended, the store lets the password in.
  QDir().rmdir(Percorso(QStringLiteral("unins000.dll")));
  // The directory removed above may have been left by one of the broken stores. It is cleared
  // before writing a good store.
  ImpostaStore(QStringLiteral("PRALINEDOROSTE"));
  Prova(QStringLiteral("pralinedoroste"));
  EXPECT_TRUE(frmAvvio->isVisible());
}

// OK is enabled only when the trimmed text is not empty, and Return does nothing while it is
// blank.
TEST_F(Gate, OkFollowsTheTypingAndReturnActsOnlyOnAPasswordThatIsNotBlank) {
  ImpostaStore(QStringLiteral("ABC"));
  QLineEdit* edit = frmPassword->txtPassword;
  EXPECT_EQ(frmPassword->focusWidget(), edit);
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
  QTest::keyClicks(edit, QStringLiteral("   "));
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
  // On blank text Return shows no message and leaves the focus on the edit.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(frmPassword->focusWidget(), edit);

  QTest::keyClicks(edit, QStringLiteral("ab"));
  EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
  QTest::keyClick(edit, Qt::Key_Backspace);
  // Two backspaces remove "ab" and leave only the three blanks, so OK is disabled again.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());

  // The edit now holds three blanks and then "abc". Trimmed and compared without case, this
  // matches the stored ABC.
  QTest::keyClicks(edit, QStringLiteral("abc"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(frmAvvio->isVisible());
}

// A key release alone must re-check the text, even when no change signal came before it.
TEST_F(Gate, TheKeyReleaseAloneUpdatesOk) {
  QLineEdit* edit = frmPassword->txtPassword;
  // A text that arrives without a change notice.
  edit->blockSignals(true);
  edit->setText(QStringLiteral("x"));
  edit->blockSignals(false);
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
  QTest::keyRelease(edit, Qt::Key_Right);
  EXPECT_TRUE(frmPassword->cmdOK->isEnabled());

  edit->blockSignals(true);
  // A tab counts as a blank too, so this text still disables OK.
  edit->setText(QStringLiteral(" \t"));
  edit->blockSignals(false);
  QTest::keyRelease(edit, Qt::Key_Left);
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
}

TEST_F(Gate, TheHighlightFollowsTheFocusOfTheEdit) {
  // Focus events reach the edit only while its window is active. Without this the highlight would
  // never change.
  QApplication::setActiveWindow(frmPassword);
  frmPassword->txtPassword->setFocus();
  // The highlight is visible only while the edit has focus.
  EXPECT_TRUE(frmPassword->effPassword->isVisible());
  frmPassword->cmdEsci->setFocus();
  EXPECT_FALSE(frmPassword->effPassword->isVisible());
  frmPassword->txtPassword->setFocus();
  EXPECT_TRUE(frmPassword->effPassword->isVisible());
}

TEST_F(Gate, HidesWhatIsTypedAndTabsInItsOrder) {
  EXPECT_EQ(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
  // The label holding the stored password is never shown.
  EXPECT_FALSE(frmPassword->lblMemory->isVisible());
  // Tab order: the edit, OK, Esci, Cambia Password.
  EXPECT_EQ(OrdineTab(frmPassword->txtPassword),
            (std::vector<QWidget*>{frmPassword->txtPassword, frmPassword->cmdOK,
                                   frmPassword->cmdEsci, frmPassword->btnCambiaPassword}));
  // All three buttons show the pointing hand cursor.
  for (QPushButton* b : {frmPassword->cmdOK, frmPassword->cmdEsci, frmPassword->btnCambiaPassword})
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
  SalvaPng(frmPassword, QStringLiteral("gate"));
}
