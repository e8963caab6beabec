#pragma once
// The product card's two print commands. "Stampa" prints the card on display
// as the information sheet; "Crea PDF" saves the same sheet as Articolo.pdf
// in the program folder and offers to open it. The card passes its controls'
// trimmed texts, saved or not.

#include "common/core/SchedaProdotto.h"
#include "common/ui/StampaScheda.h"

class QWidget;

// The 24 rows of the product sheet, caption and value.
TRigheScheda RigheArticolo(const TSchedaProdotto& scheda);

void StampaArticolo(QWidget* parent, const TSchedaProdotto& scheda);
void CreaPdfArticolo(QWidget* parent, const TSchedaProdotto& scheda);
