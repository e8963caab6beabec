/*
 * Fills an expiry schedule from a product: the expiry date is split into day, month and year, and
 * every pair in ProdottoInScadenza, the notes included, is copied trimmed, with the natural cause.
 */
#include "common/core/ProdottoInScadenza.h"

#include "common/core/Testo.h"

TSchedaScadenza ProponiScadenza(const TSchedaProdotto& prodotto) {
  TSchedaScadenza s;
  const TDataDivisa data = DividiDataScadenza(Trim(prodotto.DataScadenza));
  s.Giorno = Trim(data.giorno);
  s.Mese = Trim(data.mese);
  s.Anno = Trim(data.anno);
  for (const TPassaggioProdotto& p : ProdottoInScadenza)
    s.*(p.scadenza) = Trim(prodotto.*(p.prodotto));
  s.Causale = kCausaleNaturale;
  return s;
}
