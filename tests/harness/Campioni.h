#pragma once
// The sample records the tests share: a product and the schedule record that
// goes with it, for the lists' lines (Latte), for the insert dialog and the
// schedule card's print (Yogurt), and a product with every field its own
// (ProdottoCompleto). A test changes on a copy what is its own.

#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"

namespace Campioni {

// Milk: short texts, every column of a list line filled.
TSchedaProdotto Latte();
// The schedule record of the same milk, with a note that no line shows.
TSchedaScadenza LatteScadenza();

// The yogurt expiring 05/03/2026: a type wider than the schedule's 30 bytes
// and a purchase date wider than its 10.
TSchedaProdotto Yogurt();
// What the insert dialog appends for Yogurt() when the user changes nothing.
TSchedaScadenza YogurtScadenza();

// Every field of the product card with a value of its own, attachments too.
TSchedaProdotto ProdottoCompleto();

}  // namespace Campioni
