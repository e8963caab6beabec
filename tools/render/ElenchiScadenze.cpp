// The schedule's list windows: the three summary lists and the schedule
// search (criteria and results), over a year file of realistic records.

#include <QLineEdit>

#include "common/core/SchedaScadenza.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/NonConfermati.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "tools/generatori/Generatori.h"
#include "tools/render/Render.h"

namespace {

// Eighty records in the 2026 file, given to the window as the schedule card
// gives its open year.
template <class T>
T* NuovoElenco() {
  const QString percorso = PercorsoAnno(QStringLiteral("2026"));
  Generatori::ScriviArchivioScadenze(percorso, 80);
  auto* w = new T(frmScadenzario);
  w->FileAnno = percorso;
  Mostra(w);
  return w;
}

TfrmTrovaScadenzario* NuovaRicerca() { return NuovoElenco<TfrmTrovaScadenzario>(); }

}  // namespace

REGISTRA_SCENA("lists-da-smaltire", [] { return NuovoElenco<TfrmDaConfermare>(); });
REGISTRA_SCENA("lists-da-effettuare", [] { return NuovoElenco<TfrmConfermati>(); });
REGISTRA_SCENA("lists-effettuati", [] {
  auto* w = NuovoElenco<TfrmNonConfermati>();
  w->txtTrova->setText(QStringLiteral("richiamo"));
  w->btnTrovaClick();
  return w;
});

REGISTRA_SCENA("lists-trova-scadenze-criteri", [] {
  TfrmTrovaScadenzario* w = NuovaRicerca();
  w->txtData->setText(QStringLiteral("03/2026"));
  w->txtDettagli->setText(QStringLiteral("lotto"));
  w->txtDettagli->setFocus();
  w->effDettagli->show();
  return w;
});

REGISTRA_SCENA("lists-trova-scadenze-risultati", [] {
  TfrmTrovaScadenzario* w = NuovaRicerca();
  w->txtOra->setText(QStringLiteral("1"));
  w->btnCercaClick();
  return w;
});
