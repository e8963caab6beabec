// Text pasted or dropped into a one-line edit, in any window: each control
// character (CR, LF, tab, DEL, C1) arrives as a blank, so nothing stored from
// it breaks a list, a print or an export; typed text and what the program
// writes into an edit stay as they are.

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/core/SchedaProdotto.h"
#include "common/ui/Controlli.h"
#include "common/ui/Griglia.h"
#include "inventory/MenuRiepilogo.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "shell/Password.h"
#include "tests/harness/Harness.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/TrovaMagazzino.h"

namespace {

const QString kIncollato = QStringLiteral("Riga1\r\nRiga2\rA\nB\tC\u007FD\u0085E");
const QString kUnaRiga = QStringLiteral("Riga1  Riga2 A B C D E");

// Drags the text in from another program and drops it where the edit's text
// ends.
void Trascina(QLineEdit* e, const QString& testo) {
  QMimeData dati;
  dati.setText(testo);
  const QPoint punto(e->width() - 2, e->height() / 2);
  QDragEnterEvent entra(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(e, &entra);
  QDropEvent rilascio(punto, Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(e, &rilascio);
}

}  // namespace

using Incolla = FinestreTest;

TEST_F(Incolla, APasteOrADropIsOneLineInEveryWindow) {
  TSchedaProdotto p;
  p.Codice = QStringLiteral("A1");
  ScriviFile(Percorso("Magazzino.pro"), p.Codifica());
  auto trova = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
  auto trovaScadenze = std::make_unique<TfrmTrovaScadenzario>(frmScadenzario);
  auto esporta = std::make_unique<TfrmExpMagazzino>(frmMagazzino);
  for (QWidget* w :
       std::initializer_list<QWidget*>{frmPassword, frmMagazzino, frmMenuRiepilogo, frmScadenzario,
                                       trova.get(), trovaScadenze.get(), esporta.get()})
    w->show();
  // A cell of the grid being edited.
  esporta->grdRecords->setCurrentIndex(esporta->Griglia().index(0, TfrmExpMagazzino::colAccessori));
  QTest::keyClick(esporta->grdRecords, Qt::Key_F2);
  auto* cella = esporta->grdRecords->findChild<QLineEdit*>();
  ASSERT_NE(cella, nullptr);

  const std::vector<std::pair<const char*, QLineEdit*>> edit = {
      {"password", frmPassword->txtPassword},
      {"product card", frmMagazzino->txtDescrizione},
      {"inventory type", frmMenuRiepilogo->txtTipologia},
      {"schedule card", frmScadenzario->txtNote},
      {"product search", trova->txtMarca},
      {"schedule search", trovaScadenze->txtDettagli},
      {"grid cell", cella},
  };
  const std::pair<const char*, std::function<void(QLineEdit*)>> modi[] = {
      {"Incolla",
       [](QLineEdit* e) {
         QGuiApplication::clipboard()->setText(kIncollato);
         e->paste();
       }},
      {"Ctrl+V",
       [](QLineEdit* e) {
         QGuiApplication::clipboard()->setText(kIncollato);
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
       }},
      {"drop", [](QLineEdit* e) { Trascina(e, kIncollato); }},
  };
  for (const auto& [modo, incolla] : modi) {
    for (const auto& [nome, e] : edit) {
      SCOPED_TRACE(std::string(modo) + " into " + nome);
      e->setFocus();
      e->clear();
      QTest::keyClicks(e, QStringLiteral("x "));
      e->end(false);
      incolla(e);
      EXPECT_EQ(e->text(), QStringLiteral("x ") + kUnaRiga);
      EXPECT_EQ(e->cursorPosition(), e->text().size());
    }
  }
}

TEST_F(Incolla, WhatTheProgramWroteAndWhatIsTypedStayAsTheyAre) {
  frmMagazzino->show();
  QLineEdit* e = frmMagazzino->txtNote;
  // A record loaded with a line break in a field keeps it while the user
  // types beside it; the stored field is not changed by being shown.
  ScriviTesto(e, QStringLiteral("Da\r\nordinare"));
  e->setFocus();
  e->end(false);
  QTest::keyClicks(e, QStringLiteral(" oggi"));
  EXPECT_EQ(e->text(), QStringLiteral("Da\r\nordinare oggi"));
  // A paste beside it changes only what it brings.
  QGuiApplication::clipboard()->setText(QStringLiteral("\tsubito"));
  e->paste();
  EXPECT_EQ(e->text(), QStringLiteral("Da\r\nordinare oggi subito"));
  // And typing goes on after it; a paste without control characters is
  // left as it is.
  QTest::keyClicks(e, QStringLiteral("!"));
  QGuiApplication::clipboard()->setText(QStringLiteral(" (2 pz)"));
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), QStringLiteral("Da\r\nordinare oggi subito! (2 pz)"));
}
