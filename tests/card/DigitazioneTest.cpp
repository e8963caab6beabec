// Typing as people do: clicking into the middle of a filled field, Delete and
// Backspace there, replacing a selection, pasting; and the field left when
// the program moves the focus after a message box.

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <functional>
#include <memory>

#include "tests/card/Scheda.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"

namespace {

const QString kCalcolaNonValido = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima "
    "di "
    "premere il pulsante Calcola.");

// One edit of a case: the field holds `iniziale`; the user clicks before
// character `posizione`, selects `selezionati` characters with Shift+Right,
// presses `tasto` and types `digitato`.
struct Modifica {
  QString iniziale;
  int posizione;
  int selezionati;
  Qt::Key tasto;  // Qt::Key_unknown: none
  QString digitato;
  QString atteso;
  int cursore;  // where the cursor is afterwards
};

// Clicks where character `posizione` begins, as the user does with the mouse.
void ClicPrima(QLineEdit* e, int posizione) {
  e->setCursorPosition(posizione);
  const QPoint punto = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  e->end(false);
  QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, punto);
}

void Esegui(QLineEdit* e, const Modifica& m) {
  ScriviTesto(e, m.iniziale);
  ClicPrima(e, m.posizione);
  ASSERT_EQ(e->cursorPosition(), m.posizione) << e->objectName().toStdString();
  for (int i = 0; i < m.selezionati; ++i) QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
  if (m.tasto != Qt::Key_unknown) {
    const Qt::KeyboardModifiers mod = m.tasto == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(e, m.tasto, mod);
  }
  QTest::keyClicks(e, m.digitato);
  EXPECT_EQ(e->text(), m.atteso) << e->objectName().toStdString() << " from "
                                 << m.iniziale.toStdString();
  EXPECT_EQ(e->cursorPosition(), m.cursore)
      << e->objectName().toStdString() << " from " << m.iniziale.toStdString();
}

}  // namespace

class Digitazione : public Scheda {
 protected:
  static QWidget* Evidenziatore(QLineEdit* e) {
    return frmMagazzino->findChild<QWidget*>(QStringLiteral("eff") + e->objectName().mid(3));
  }
};

TEST_F(Digitazione, EditingInsideAFilledFieldOfTheCardKeepsTheCursorWhereTheUserPutsIt) {
  QGuiApplication::clipboard()->setText(QStringLiteral("subito "));
  const QString codice30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  struct Caso {
    QLineEdit* edit;
    Modifica m;
  };
  const auto nessuno = Qt::Key_unknown;
  const std::vector<Caso> casi = {
      {frmMagazzino->txtCollocazione, {"Scaffale B3", 0, 0, nessuno, "AB", "ABScaffale B3", 2}},
      {frmMagazzino->txtCollocazione, {"Scaffale B3", 8, 0, Qt::Key_Delete, "-", "Scaffale-B3", 9}},
      {frmMagazzino->txtMarca, {"Latte intero", 6, 6, nessuno, "scremato", "Latte scremato", 14}},
      {frmMagazzino->txtCodice, {"ART-003", 5, 0, Qt::Key_Backspace, "1", "ART-103", 5}},
      {frmMagazzino->txtNote, {"Da ordinare", 3, 0, Qt::Key_V, "", "Da subito ordinare", 10}},
      {frmMagazzino->txtCosto, {"12,50", 2, 0, Qt::Key_Backspace, "3", "13,50", 2}},
      {frmMagazzino->txtCosto, {"12,50", 0, 2, nessuno, "7", "7,50", 1}},
      {frmMagazzino->txtGiacenza, {"120", 1, 0, Qt::Key_Delete, "5", "150", 2}},
      // The typing limit holds in the middle too.
      {frmMagazzino->txtPercIva, {"22", 1, 0, nessuno, "5", "22", 1}},
      {frmMagazzino->txtCodice, {codice30, 10, 0, nessuno, "x", codice30, 10}},
      {frmMagazzino->txtCodice,
       {codice30, 10, 2, nessuno, "xyz", "ABCDEFGHIJxyMNOPQRSTUVWXYZ1234", 12}},
      // A loaded text longer than the limit is never cut; shortened, the limit
      // closes in behind it.
      {frmMagazzino->txtGiacenza, {"123456789012", 3, 0, Qt::Key_Backspace, "9", "12456789012", 2}},
      {frmMagazzino->txtGiacenza, {"123456789012", 3, 2, Qt::Key_Delete, "", "1236789012", 3}},
  };
  for (const Caso& c : casi) Esegui(c.edit, c.m);
}

TEST_F(Digitazione, EditingInsideAFilledFieldOfADialog) {
  bool aperto = false;
  QuandoSiApre<TfrmDatiPneumatici>([&](TfrmDatiPneumatici* w) {
    aperto = true;
    Attiva(w);
    Esegui(w->txtConsumo, {"Classe B, 7 l", 7, 1, Qt::Key_unknown, "A", "Classe A, 7 l", 8});
    Esegui(w->txtRumore, {"72 dB", 2, 0, Qt::Key_Backspace, "1", "71 dB", 2});
    Esegui(w->txtOnde, {"Cartone", 3, 0, Qt::Key_Delete, "", "Carone", 3});
    Clic(w->btnApplica);
  });
  Clic(frmMagazzino->btnPneumatici);
  EXPECT_TRUE(aperto);
  EXPECT_EQ(frmMagazzino->memConsumo->text(), QStringLiteral("Classe A, 7 l"));
  EXPECT_EQ(frmMagazzino->memRumore->text(), QStringLiteral("71 dB"));
  EXPECT_EQ(frmMagazzino->memOnde->text(), QStringLiteral("Carone"));
}

// After each warning the program puts the focus on the field to correct,
// while the card is not yet active again: the field the user was typing in
// is left, and tidied, then; not while the box is open.
TEST_F(Digitazione, TheFieldLeftWhenTheProgramMovesTheFocusAfterAWarningIsTidied) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    QLineEdit* campo;
    QString digitato, atteso;
    QWidget* comando;
    QString messaggio;
    QLineEdit* fuoco;
  };
  auto* c = frmMagazzino;
  const std::vector<Caso> casi = {
      {"M1", [c] { c->txtMarca->setText("Latte"); }, c->txtPrezzo, "7", "7,00", c->cmdSalva,
       testo::M1, c->txtCodice},
      {"M2", [c] { c->txtCodice->setText("ART-003"); }, c->txtCosto, "5", "5,00", c->cmdSalva,
       testo::M2, c->txtMarca},
      {"Calcola", [c] { c->txtPrezzo->setText("1,2,3"); }, c->txtGiacenza, "0042", "42",
       c->btnCalcola, kCalcolaNonValido, c->txtPrezzo_con_Iva},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    messaggi.mostrati.clear();
    frmMagazzino->cmdNuovoClick();
    Attiva();
    k.prepara();
    Scrivi(k.campo, k.digitato);
    QString duranteTesto;
    bool duranteEvidenziato = false;
    messaggi.ComeFinestre([&] {
      duranteTesto = k.campo->text();
      duranteEvidenziato = Evidenziatore(k.campo)->isVisible();
    });
    Clic(k.comando);
    UltimoMessaggio(k.messaggio, TipoMessaggio::Avviso);
    EXPECT_EQ(duranteTesto, k.digitato) << "a message box is not leaving";
    EXPECT_TRUE(duranteEvidenziato);
    ASSERT_FALSE(frmMagazzino->isActiveWindow());
    EXPECT_EQ(frmMagazzino->focusWidget(), k.fuoco);
    EXPECT_EQ(k.campo->text(), k.atteso);
    EXPECT_FALSE(Evidenziatore(k.campo)->isVisible());
    EXPECT_TRUE(Evidenziatore(k.fuoco)->isVisible());
    Attiva();
    EXPECT_EQ(frmMagazzino->focusWidget(), k.fuoco);
    EXPECT_EQ(k.campo->text(), k.atteso);
    messaggi.alMostrare = nullptr;
  }
  // The walk that found it: after M2 the user types the name straight away
  // and saves again; the cost is stored tidied.
  frmMagazzino->cmdNuovoClick();
  Attiva();
  Scrivi(frmMagazzino->txtCodice, QStringLiteral("ART-003"));
  Scrivi(frmMagazzino->txtCosto, QStringLiteral("5"));
  messaggi.ComeFinestre();
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M2, TipoMessaggio::Avviso);
  Attiva();
  QTest::keyClicks(frmMagazzino->focusWidget(), QStringLiteral("Latte"));
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M4, TipoMessaggio::Informazione);
  const TSchedaProdotto s = Archiviate().at(0);
  EXPECT_EQ(s.NomeProdotto, QStringLiteral("Latte"));
  EXPECT_EQ(s.Costo, QStringLiteral("5,00"));
}

// After a warning the user types the right value straight away into the
// field the program put the focus on: it replaces what the field held.
TEST_F(Digitazione, WhatIsTypedAfterAWarningReplacesTheFieldTheFocusWasPutOn) {
  Scrivi(frmMagazzino->txtPrezzo, QStringLiteral("1,,5"));
  messaggi.ComeFinestre();
  Clic(frmMagazzino->btnCalcola);
  UltimoMessaggio(kCalcolaNonValido, TipoMessaggio::Avviso);
  Attiva();
  ASSERT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtPrezzo_con_Iva);
  QTest::keyClicks(frmMagazzino->focusWidget(), QStringLiteral("2,5"));
  EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("2,5"));
  Clic(frmMagazzino->txtNote);
  EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("2,50"));
}

// Salva takes no focus: the number typed last, its field not left, is stored
// as leaving the field would have made it; a loaded record keeps its texts.
TEST_F(Digitazione, TheNumberStillBeingTypedIsStoredInItsStoredForm) {
  struct Caso {
    QLineEdit* campo;
    QString digitato, atteso;
    QString TSchedaProdotto::*membro;
  };
  const std::vector<Caso> casi = {
      {frmMagazzino->txtCosto, "5", "5,00", &TSchedaProdotto::Costo},
      {frmMagazzino->txtCosto, ",125", "0,125", &TSchedaProdotto::Costo},
      {frmMagazzino->txtPrezzo, "10", "10,00", &TSchedaProdotto::Prezzo},
      {frmMagazzino->txtPercIva, "07", "7", &TSchedaProdotto::PercIva},
  };
  for (const Caso& k : casi) {
    frmMagazzino->cmdNuovoClick();
    Scrivi(frmMagazzino->txtCodice, QStringLiteral("A1"));
    Scrivi(frmMagazzino->txtMarca, QStringLiteral("Latte"));
    Scrivi(k.campo, k.digitato);
    Clic(frmMagazzino->cmdSalva);
    UltimoMessaggio(testo::M4, TipoMessaggio::Informazione);
    EXPECT_EQ(Archiviate().back().*k.membro, k.atteso) << k.digitato.toStdString();
    EXPECT_EQ(k.campo->text(), k.atteso);
  }
}

// Pasted text goes through the same rule as the keys: a number field keeps
// the digits (and the comma where it takes one) of what is pasted, wherever
// the cursor is; what the program wrote there stays. The typing limit cuts
// the pasted text first, as in every edit. The menu's "Incolla", Ctrl+V and
// Shift+Insert paste alike; a text field's paste is one line.
TEST_F(Digitazione, PastingIntoANumberFieldKeepsOnlyWhatItsKeysWouldTake) {
  struct Caso {
    QLineEdit* edit;
    QString prima;
    int cursore;
    QString incollato, dopo;
    int cursoreDopo;
  };
  const std::vector<Caso> casi = {
      {frmMagazzino->txtCosto, "12,50", 2, "3 euro", "123,50", 3},
      {frmMagazzino->txtCosto, "", 0, "1.234,5 EUR", "1234,5", 6},
      {frmMagazzino->txtGiacenza, "10", 1, "5 pz,2", "1520", 3},
      {frmMagazzino->txtGiacenza, "10", 2, "dodici", "10", 2},
      {frmMagazzino->txtGiacenza, "-8", 2, "x1", "-81", 3},  // a stored sign stays
      {frmMagazzino->txtPercIva, "", 0, "22%", "22",
       2},  // the typing limit first, as for any paste
      {frmMagazzino->txtPrezzo_con_Iva, "", 0, "€ 2,08", "2,08", 4},
      {frmMagazzino->txtCosto, "1", 1, "0,\r\n5\t", "10,5", 4},
      // A text field takes what is pasted, on one line.
      {frmMagazzino->txtNote, "Da ordinare", 3, "subito ", "Da subito ordinare", 10},
      {frmMagazzino->txtCodice, "", 0, "Riga1\r\nRiga2\tT", "Riga1  Riga2 T", 14},
  };
  const std::pair<const char*, std::function<void(QLineEdit*)>> modi[] = {
      {"Incolla", [](QLineEdit* e) { e->paste(); }},
      {"Ctrl+V", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); }},
  };
  for (const auto& [modo, incolla] : modi) {
    for (const Caso& c : casi) {
      SCOPED_TRACE((modo + QLatin1Char(' ') + c.edit->objectName() + QLatin1Char(' ') + c.incollato)
                       .toStdString());
      c.edit->setFocus();
      ScriviTesto(c.edit, c.prima);
      c.edit->setCursorPosition(c.cursore);
      QGuiApplication::clipboard()->setText(c.incollato);
      incolla(c.edit);
      EXPECT_EQ(c.edit->text(), c.dopo);
      EXPECT_EQ(c.edit->cursorPosition(), c.cursoreDopo);
    }
  }
}

TEST_F(Digitazione, PastingIntoTheNumberFieldsOfTheStockDialog) {
  bool aperto = false;
  QuandoSiApre<TfrmGiacenza>([&](TfrmGiacenza* w) {
    aperto = true;
    Attiva(w);
    for (QLineEdit* e : {w->txtGiacenza, w->txtAggiunta}) {
      e->setFocus();
      ScriviTesto(e, QStringLiteral("4"));
      e->setCursorPosition(1);
      QGuiApplication::clipboard()->setText(QStringLiteral("0 kg"));
      e->paste();
      EXPECT_EQ(e->text(), QStringLiteral("40")) << e->objectName().toStdString();
    }
    Clic(w->btnChiudi);
  });
  Clic(frmMagazzino->btnAggiungi);
  EXPECT_TRUE(aperto);
}
