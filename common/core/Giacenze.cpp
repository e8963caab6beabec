/*
 * Applies the under-stock rule, the inventory's type filter and header text, and turns the running
 * total into the labels' texts.
 */
#include "common/core/Giacenze.h"

#include "common/core/Numeri.h"
#include "common/core/Testo.h"

std::optional<bool> InEsaurimento(const TSchedaProdotto& p) {
  const std::optional<double> giacenza = LeggiNumero(p.Giacenza);
  if (!giacenza) return std::nullopt;
  const std::optional<double> minimo = LeggiNumero(p.Sottoscorta);
  if (!minimo) return std::nullopt;
  // Both texts must read as numbers; stock "5" with minimum "5" is under stock (true), and a blank
  // or non-numeric text gives no answer.
  return *giacenza <= *minimo;
}

TFiltroTipologia::TFiltroTipologia(const QString& filtro)
    : filtro_(filtro), vuoto_(Trim(filtro).isEmpty()) {}

bool TFiltroTipologia::Elenca(const TSchedaProdotto& p) const {
  if (vuoto_) return true;
  // With a non-blank filter, a product whose type is blank is left out, whatever the filter holds.
  if (Trim(p.Tipologia).isEmpty()) return false;
  return ContieneAZ(p.Tipologia, filtro_);
}

std::optional<QString> TFiltroTipologia::Intestazione(const TSchedaProdotto& p) const {
  if (!DaIntestazione(p)) return std::nullopt;
  return Intestazione();
}

QString TFiltroTipologia::Intestazione() const {
  return vuoto_ ? kTuttiGliArticoli : Trim(filtro_);
}

std::vector<QString TSchedaProdotto::*> TFiltroTipologia::Campi() const {
  if (vuoto_) return {};
  return {&TSchedaProdotto::Tipologia};
}

QString TotaleParziale(double totale, bool sommato) {
  if (!sommato) return QStringLiteral("0,00");
  // Any sum ScriviNumero cannot write, such as a non-finite one, shows as kTotaleNonCalcolabile.
  return ScriviNumero(totale).value_or(kTotaleNonCalcolabile);
}

QString TotaleInventario(const QString& totaleParziale) {
  const std::optional<QString> importo = NormalizzaImportoEsito(totaleParziale, 4);
  // kTotaleNonCalcolabile does not read as an amount, so it comes back unchanged without the euro
  // sign.
  if (!importo) return totaleParziale;
  return QStringLiteral("\u20AC ") + Trim(*importo);
}
