#pragma once
// The schedule card's "Stampa": the card on display, saved or not, printed as
// the information sheet the product card prints, with the title "SCHEDA
// SCADENZA". The card passes its controls' texts, the two check boxes as
// "Sì" or "No".

#include "common/core/SchedaScadenza.h"
#include "common/ui/StampaScheda.h"

class QWidget;

// Twenty rows from the card, every text trimmed before it is joined, then
// four blank rows.
TRigheScheda RigheScadenza(const TSchedaScadenza& scheda);

void StampaScadenza(QWidget* parent, const TSchedaScadenza& scheda);
