#pragma once
// What the list windows share beneath their widgets, one header per subject:
// the order the lists keep (OrdineElenco.h), the fixed-width lines
// (RigaElenco.h), the scans that fill a list (RaccoltaElenco.h), the quick
// find (TrovaElenco.h), the multi-criteria search (RicercaSchede.h), the
// re-finding of a chosen record (RitrovaScheda.h), the under-stock rule and
// the inventory's filter and total (Giacenze.h). The search and the
// re-finding are templates over the record (TSchedaProdotto,
// TSchedaScadenza) and the line builder, so the product and the schedule
// lists run the same code.

#include "common/core/Giacenze.h"
#include "common/core/OrdineElenco.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/RicercaSchede.h"
#include "common/core/RigaElenco.h"
#include "common/core/RitrovaScheda.h"
#include "common/core/TrovaElenco.h"
