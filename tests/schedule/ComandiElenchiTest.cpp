// The schedule card's commands that open the summary lists and the search:
// each shows its window over the year the card has open, and a double click
// there loads the record clicked into the card.

#include <QTest>

#include "common/ui/ListaElenco.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/NonConfermati.h"
#include "schedule/TrovaScadenzario.h"
#include "tests/schedule/Scadenzario.h"

TEST_F(Scadenzario, TheListsAndTheSearchLoadTheRecordClickedIntoTheCard) {
  // Records 1 and 4 give the same line: 4 is record 1 paid, with other notes.
  TSchedaScadenza pagata = Record(1, QStringLiteral("2025"));
  pagata.Pagato = kSi;
  pagata.Note = QStringLiteral("gemella pagata");
  Archivia({Record(1, QStringLiteral("2025")), Record(2, QStringLiteral("2025")),
            Record(3, QStringLiteral("2025")), pagata},
           QStringLiteral("2025"));
  ApriAnno(QStringLiteral("2025"));

  // "Da effettuare": records 1 and 3, unpaid; record 1's line is the first.
  int righe = -1;
  QuandoSiApre<TfrmConfermati>([&](TfrmConfermati* w) {
    EXPECT_EQ(w->parentWidget(), f);
    righe = w->lstRecords->count();
    DoppioClic(w->lstRecords, 0);
  });
  Clic(f->cmdDaEffettuare);
  EXPECT_EQ(righe, 2);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(f->txtNote->text(), QStringLiteral("Note 1"));
  EXPECT_FALSE(f->chkEffettuata->isChecked());

  // The search lists both twins; the second line is record 4.
  QuandoSiApre<TfrmTrovaScadenzario>([&](TfrmTrovaScadenzario* w) {
    w->txtPagatore->insert(QStringLiteral("Codice 1"));
    w->btnCercaClick();
    righe = w->lstRecords->count();
    DoppioClic(w->lstRecords, 1);
  });
  Clic(f->cmdTrova);
  EXPECT_EQ(righe, 2);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("4"));
  EXPECT_EQ(f->txtNote->text(), QStringLiteral("gemella pagata"));
  EXPECT_TRUE(f->chkEffettuata->isChecked());

  // The other two lists: records 1, 3 and 4 to dispose of, records 2 and 4 paid.
  QuandoSiApre<TfrmDaConfermare>([&](TfrmDaConfermare* w) {
    righe = w->lstRecords->count();
    w->Close();
  });
  Clic(f->cmdDaConfermare);
  EXPECT_EQ(righe, 3);
  QuandoSiApre<TfrmNonConfermati>([&](TfrmNonConfermati* w) {
    righe = w->lstRecords->count();
    w->Close();
  });
  Clic(f->cmdEffettuate);
  EXPECT_EQ(righe, 2);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("4"));
  EXPECT_TRUE(messaggi.mostrati.empty());
}
