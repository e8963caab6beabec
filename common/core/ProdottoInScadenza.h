#pragma once
// What a product hands to the expiry schedule. The schedule card's import and
// the insert dialog copy the same product fields into the same schedule
// fields, every value trimmed; the notes go in only through the insert dialog,
// which also splits the expiry date into day, month name and year.

#include <array>

#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"

struct TPassaggioProdotto {
  QString TSchedaProdotto::*prodotto;
  QString TSchedaScadenza::*scadenza;
  bool importato;  // the schedule card's import copies it as well
};

inline constexpr std::array<TPassaggioProdotto, 14> ProdottoInScadenza{{
    {&TSchedaProdotto::Codice, &TSchedaScadenza::Codice, true},
    {&TSchedaProdotto::NomeProdotto, &TSchedaScadenza::NomeProdotto, true},
    {&TSchedaProdotto::Produttore, &TSchedaScadenza::Produttore, true},
    {&TSchedaProdotto::Tipologia, &TSchedaScadenza::Tipologia, true},
    {&TSchedaProdotto::Fornitore, &TSchedaScadenza::Fornitore, true},
    {&TSchedaProdotto::Recapito, &TSchedaScadenza::Recapito, true},
    {&TSchedaProdotto::Documento, &TSchedaScadenza::Documento, true},
    {&TSchedaProdotto::DataAcquisto, &TSchedaScadenza::DataAcquisto, true},
    {&TSchedaProdotto::Costo, &TSchedaScadenza::Costo, true},
    {&TSchedaProdotto::Collocazione, &TSchedaScadenza::Collocazione, true},
    {&TSchedaProdotto::Descrizione, &TSchedaScadenza::Descrizione, true},
    {&TSchedaProdotto::PrezzoConIva, &TSchedaScadenza::PrezzoConIva, true},
    {&TSchedaProdotto::Giacenza, &TSchedaScadenza::Giacenza, true},
    {&TSchedaProdotto::Note, &TSchedaScadenza::Note, false},
}};

// The cause the insert dialog proposes.
inline const QString kCausaleNaturale = QStringLiteral("Scadenza naturale");

// The schedule fields the insert dialog proposes for a product: the copied
// fields, the expiry date's day, month name and year, and the natural cause.
// The rest stays empty.
TSchedaScadenza ProponiScadenza(const TSchedaProdotto& prodotto);
