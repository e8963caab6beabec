// The password change: the ring of Return, OK following the three edits,
// the checks in their order, the rewritten store and its failures.

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "tests/harness/Harness.h"
#include "tests/shell/Supporto.h"

namespace {

// The four messages the change shows. kReinstallare is followed by kLfCrLfCr and the store's name
// and cause.
const QString kVecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNonConfermata = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
const QString kCompletata = QStringLiteral("Modifica della password completata con successo.");
const QString kReinstallare = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
// The message with the store's name and the cause.
QString Reinstallare(const QString& motivo) {
  // For example, Reinstallare("file vuoto") is kReinstallare, then kLfCrLfCr, then File
  // "unins000.dll": file vuoto.
  return kReinstallare + kLfCrLfCr + QStringLiteral("File \"unins000.dll\": %1.").arg(motivo);
}

}  // namespace

class Cambio : public FinestreTest {
 protected:
  // Shows the gate, then opens the change window from it; w points at that window for every test.
  void SetUp() override {
    FinestreTest::SetUp();
    frmPassword->Show();
    frmPassword->btnCambiaPasswordClick();
    w = frmCambiaPassword;
  }
  // Sets the three texts directly, without key presses.
  void Compila(const QString& vecchia, const QString& nuova, const QString& conferma) {
    w->txtPasswordOld->setText(vecchia);
    w->txtPasswordNew->setText(nuova);
    w->txtConferma->setText(conferma);
  }
  QStringList Testi() const {
    return {w->txtPasswordOld->text(), w->txtPasswordNew->text(), w->txtConferma->text()};
  }
  // The gate accepts the password?
  bool Accetta(const QString& password) {
    frmAvvio->Hide();
    frmPassword->Show();
    messaggi.mostrati.clear();
    frmPassword->txtPassword->setText(password);
    frmPassword->cmdOKClick();
    return frmAvvio->isVisible();
  }
  TfrmCambiaPassword* w = nullptr;
};

TEST_F(Cambio, ReturnGoesRoundTheThreeEditsAndNeverSubmits) {
  ImpostaStore(QStringLiteral("ABC"));
  // The store's bytes are kept to show that Return never writes.
  const QByteArray store = LeggiFile(Percorso(QStringLiteral("unins000.dll")));
  EXPECT_EQ(w->focusWidget(), w->txtPasswordOld);
  QTest::keyClicks(w->txtPasswordOld, QStringLiteral("abc"));
  // Return moves the focus old, new, confirm, old, new. An "x" is typed at each stop so all three
  // edits hold text before the last Return.
  const std::vector<QLineEdit*> giro = {w->txtPasswordNew, w->txtConferma, w->txtPasswordOld,
                                        w->txtPasswordNew};
  for (QLineEdit* prossimo : giro) {
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), prossimo);
    QTest::keyClicks(prossimo, QStringLiteral("x"));
  }
  // OK is enabled, so if the next Return submitted nothing, that is not because OK was off.
  EXPECT_TRUE(w->cmdOK->isEnabled());
  QTest::keyClick(w->focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), store);
}

TEST_F(Cambio, OkNeedsThreeTextsThatAreNotBlank) {
  QTest::keyClicks(w->txtPasswordOld, QStringLiteral("a"));
  QTest::keyClicks(w->txtPasswordNew, QStringLiteral("b"));
  EXPECT_FALSE(w->cmdOK->isEnabled());
  // A confirmation of blanks alone still leaves OK off.
  QTest::keyClicks(w->txtConferma, QStringLiteral("  "));
  EXPECT_FALSE(w->cmdOK->isEnabled());
  QTest::keyClicks(w->txtConferma, QStringLiteral("b"));
  EXPECT_TRUE(w->cmdOK->isEnabled());
  // Backspace empties the new password, which turns OK off again.
  QTest::keyClick(w->txtPasswordNew, Qt::Key_Backspace);
  EXPECT_FALSE(w->cmdOK->isEnabled());
  // The key release alone, for a text that came without a change notice.
  w->txtPasswordNew->blockSignals(true);
  w->txtPasswordNew->setText(QStringLiteral("b"));
  w->txtPasswordNew->blockSignals(false);
  EXPECT_FALSE(w->cmdOK->isEnabled());
  QTest::keyRelease(w->txtPasswordNew, Qt::Key_Left);
  EXPECT_TRUE(w->cmdOK->isEnabled());
}

TEST_F(Cambio, TheChecksComeInOrderAndEachEmptiesOnlyItsOwnEdits) {
  ImpostaStore(QStringLiteral("ABC"));
  const QByteArray store = LeggiFile(Percorso(QStringLiteral("unins000.dll")));

  // A wrong old password is reported first, even with a confirmation that differs.
  Compila(QStringLiteral("abd"), QStringLiteral("nuova"), QStringLiteral("altra"));
  // The old password is checked first: the mismatched confirmation is not reported, and only the
  // old edit is emptied.
  w->cmdOKClick();
  EXPECT_EQ(messaggi.Testi(), QStringList{kVecchiaErrata});
  EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Semplice);
  EXPECT_EQ(Testi(), (QStringList{"", "nuova", "altra"}));
  EXPECT_EQ(w->focusWidget(), w->txtPasswordOld);

  // The confirmation is exact: abc and ABC differ although both would be kept alike.
  messaggi.mostrati.clear();
  // " aBc " passes as the old password, so blanks and case do not matter there. The confirmation
  // does not match, and only the two new edits are emptied.
  Compila(QStringLiteral(" aBc "), QStringLiteral("abc"), QStringLiteral("ABC"));
  w->cmdOKClick();
  EXPECT_EQ(messaggi.Testi(), QStringList{kNonConfermata});
  EXPECT_EQ(Testi(), (QStringList{" aBc ", "", ""}));
  EXPECT_EQ(w->focusWidget(), w->txtPasswordNew);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), store);
}

TEST_F(Cambio, TheNewPasswordIsStoredInUpperCaseAndTheGateThenAcceptsItInAnyCase) {
  ImpostaStore(QStringLiteral("PRALINEDOROSTE"));
  // The same text with other blanks around is a confirmation.
  Compila(QStringLiteral("PralineDoroste"), QStringLiteral("  abc"), QStringLiteral("abc "));
  QTest::mouseClick(w->cmdOK, Qt::LeftButton);
  EXPECT_EQ(messaggi.Testi(), QStringList{kCompletata});
  // The whole file equals what StoreCon("ABC") builds.
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), StoreCon(QStringLiteral("ABC")));
  // The change window closed and the gate is back, empty and focused.
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(frmPassword->isVisible());
  EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
  EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);

  // The gate accepts the new password with any case and with blanks around it.
  for (const char* p : {"abc", "Abc", "ABC", " abc "})
    EXPECT_TRUE(Accetta(QString::fromLatin1(p))) << p;
  // The former password no longer opens the gate.
  EXPECT_FALSE(Accetta(QStringLiteral("pralinedoroste")));
}

TEST_F(Cambio, TheSamePasswordAgainIsAcceptedAndOtherContentOfTheStoreSurvives) {
  // A store with other content: setting the same password again leaves every byte of it as it was.
  const QByteArray prima = StoreCondiviso(QStringLiteral("ABC"));
  ScriviFile(Percorso(QStringLiteral("unins000.dll")), prima);
  Compila(QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("abc"));
  w->cmdOKClick();
  EXPECT_EQ(messaggi.Testi(), QStringList{kCompletata});
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), prima);
}

TEST_F(Cambio, ANewPasswordBeyondEightBitsIsRefused) {
  ImpostaStore(QStringLiteral("ABC"));
  const QByteArray store = LeggiFile(Percorso(QStringLiteral("unins000.dll")));
  // The euro sign cannot be stored in eight bits. The change is refused before the store is
  // touched, and the two new edits are emptied.
  const QString nuova = QStringLiteral("ciao€");  // the euro sign is U+20AC
  Compila(QStringLiteral("abc"), nuova, nuova);
  w->cmdOKClick();
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.startsWith(QStringLiteral("Attenzione: ")));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Semplice);
  EXPECT_EQ(Testi(), (QStringList{"abc", "", ""}));
  EXPECT_EQ(w->focusWidget(), w->txtPasswordNew);
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), store);

  // Accented Latin letters fit and are kept as typed.
  messaggi.mostrati.clear();
  // "é" fits in eight bits, so the change succeeds.
  Compila(QStringLiteral("abc"), QStringLiteral("perché"), QStringLiteral("perché"));
  w->cmdOKClick();
  EXPECT_EQ(messaggi.Testi(), QStringList{kCompletata});
  // Only the unaccented letters are raised: "é" stays as typed, so "PERCHé" opens the gate and
  // "PERCHÉ" does not.
  EXPECT_TRUE(Accetta(QStringLiteral("PERCHé")));
  EXPECT_FALSE(Accetta(QStringLiteral("PERCHÉ")));
}

TEST_F(Cambio, AStoreThatCannotBeWrittenKeepsTheFormerPassword) {
  const QByteArray prima = StoreCondiviso(QStringLiteral("ABC"), 60);
  ScriviFile(Percorso(QStringLiteral("unins000.dll")), prima);
  Compila(QStringLiteral("abc"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  {
    // The store is over 2048 bytes and the limit is 1024, so the rewrite fails as a full disk
    // would. The three texts are kept, and "abc" still opens the gate.
    LimiteDimensioneFile limite(1024);
    w->cmdOKClick();
  }
  EXPECT_EQ(
      messaggi.Testi(),
      QStringList{Reinstallare(QStringLiteral("spazio esaurito sul disco o file troppo grande"))});
  EXPECT_EQ(Testi(), (QStringList{"abc", "nuova", "nuova"}));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), prima);
  EXPECT_TRUE(Accetta(QStringLiteral("abc")));
}

// No old password can be checked against a store that holds none: the change
// asks to reinstall rather than calling the old password wrong, and neither
// creates nor rewrites the store.
TEST_F(Cambio, AStoreWithNoPasswordToCheckAsksToReinstallAndKeepsTheThreeTexts) {
  // Each case from StoriGuasti leaves a store with no password to check. Whether the path existed,
  // and its bytes when it is a regular file, are taken after it is prepared.
  for (const StoreGuasto& g : StoriGuasti()) {
    messaggi.mostrati.clear();
    g.prepara();
    const QFileInfo info(Percorso(QStringLiteral("unins000.dll")));
    // Only a regular file is read. For a missing path or one that is not a file, an empty array
    // stands in.
    const QByteArray prima = info.isFile() ? LeggiFile(info.filePath()) : QByteArray();
    const bool cera = info.exists();
    Compila(QStringLiteral("pralinedoroste"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    w->cmdOKClick();
    ASSERT_EQ(messaggi.Testi().size(), 1) << g.nome;
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(kReinstallare + kLfCrLfCr +
                                               QStringLiteral("File \"unins000.dll\": ")))
        << g.nome << ": " << messaggi.Testi()[0].toStdString();
    EXPECT_EQ(Testi(), (QStringList{"pralinedoroste", "nuova", "nuova"})) << g.nome;
    EXPECT_TRUE(w->isVisible()) << g.nome;
    // The change neither creates nor removes what is at the path.
    EXPECT_EQ(QFileInfo::exists(info.filePath()), cera) << g.nome;
    if (QFileInfo(info.filePath()).isFile()) {
      EXPECT_EQ(LeggiFile(info.filePath()), prima) << g.nome;
    }
  }
}

TEST_F(Cambio, EachShowingStartsEmptyWithTheFocusOnTheOldPassword) {
  Compila(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
  // lblMemory is filled so the test can show that reopening the window clears it too.
  w->lblMemory->setText(QStringLiteral("m"));
  w->txtConferma->setFocus();
  // Chiudi closes the window. It is reopened from the gate, as a user would.
  QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
  frmPassword->btnCambiaPasswordClick();
  EXPECT_EQ(Testi(), (QStringList{"", "", ""}));
  EXPECT_TRUE(w->lblMemory->text().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->txtPasswordOld);
  EXPECT_FALSE(w->cmdOK->isEnabled());
}

TEST_F(Cambio, EachEditHasItsHighlightWhileFocused) {
  // Focus given to an inactive window is only deferred, so the window is made active first for
  // each highlight to follow the focus.
  QApplication::setActiveWindow(w);
  const std::vector<std::pair<QLineEdit*, QWidget*>> coppie = {
      {w->txtPasswordOld, w->effPasswordOld},
      {w->txtPasswordNew, w->effPasswordNew},
      {w->txtConferma, w->effConferma}};
  for (const auto& [edit, evidenziatore] : coppie) {
    edit->setFocus();
    // Exactly the focused edit's highlight is visible.
    for (const auto& [altro, suo] : coppie) EXPECT_EQ(suo->isVisible(), altro == edit);
  }
  w->cmdEsci->setFocus();
  // With the focus on a button, no highlight is shown.
  for (const auto& [edit, evidenziatore] : coppie) EXPECT_FALSE(evidenziatore->isVisible());
  // Tab order: the three edits, Chiudi, OK.
  EXPECT_EQ(OrdineTab(w->txtPasswordOld),
            (std::vector<QWidget*>{w->txtPasswordOld, w->txtPasswordNew, w->txtConferma, w->cmdEsci,
                                   w->cmdOK}));
  // Saves a picture of the window under the name cambio.
  SalvaPng(w, QStringLiteral("cambio"));
}

TEST_F(Cambio, AReadOnlyFolderOrABusyStoreAlsoAsksToReinstallAndKeepsThePassword) {
  const QByteArray prima = StoreCon(QStringLiteral("ABC"));
  struct Caso {
    const char* nome;
    std::function<std::shared_ptr<void>()> condizione;
    QString motivo;
  };
  // A lock file that cannot be created and a store held by another workstation, each with the
  // message that names its cause.
  const std::vector<Caso> casi = {
      {"read-only folder",
       [this] { return std::make_shared<CartellaSolaLettura>(cartella.path()); },
       QStringLiteral("cartella in sola lettura (non si può creare il file di blocco)")},
      {"another workstation writing",
       [] {
         auto o = std::make_shared<FileOccupato>(ArchivioPassword::Percorso());
         EXPECT_TRUE(o->Preso());
         return o;
       },
       QStringLiteral("archivio occupato da un'altra postazione")},
  };
  for (const Caso& c : casi) {
    ScriviFile(Percorso(QStringLiteral("unins000.dll")), prima);
    messaggi.mostrati.clear();
    Compila(QStringLiteral("abc"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    {
      // The condition lasts until the end of this block, so it covers the click.
      const auto condizione = c.condizione();
      w->cmdOKClick();
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{Reinstallare(c.motivo)}) << c.nome;
    EXPECT_EQ(Testi(), (QStringList{"abc", "nuova", "nuova"})) << c.nome;
    EXPECT_EQ(LeggiFile(Percorso(QStringLiteral("unins000.dll"))), prima) << c.nome;
  }
  // After both cases the former password still opens the gate.
  EXPECT_TRUE(Accetta(QStringLiteral("abc")));
}

TEST_F(Cambio, AStoreWhoseLinesEndInABareCrTakesTheNewPassword) {
  // Every line of this store ends in a bare CR with no LF. The change still succeeds, and only the
  // new password is accepted afterwards.
  ScriviFile(Percorso(QStringLiteral("unins000.dll")),
             "[Accesso]\rValore=" + TCrypt::Encripta(QStringLiteral("ABC")).toLatin1() + "\r");
  Compila(QStringLiteral("abc"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  w->cmdOKClick();
  EXPECT_EQ(messaggi.Testi(), QStringList{kCompletata});
  EXPECT_TRUE(Accetta(QStringLiteral("nuova")));
  EXPECT_FALSE(Accetta(QStringLiteral("abc")));
}
