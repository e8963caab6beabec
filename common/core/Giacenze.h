#pragma once
// The under-stock rule, and the inventory's type filter and total.

#include <QString>
#include <optional>
#include <vector>

#include "common/core/SchedaProdotto.h"
#include "common/core/Testo.h"

// Stock at or below the minimum stock, both read as numbers; nothing when
// either text is not a number.
std::optional<bool> InEsaurimento(const TSchedaProdotto& p);

// The inventory's type filter, as typed in the start window.
class TFiltroTipologia {
 public:
  explicit TFiltroTipologia(const QString& filtro);
  // A blank filter lists every product; otherwise a product with a type is
  // listed when the filter occurs in it (A-Z folded, blanks kept) and one
  // without a type is never listed.
  bool Elenca(const TSchedaProdotto& p) const;
  // What the header shows once `p` has been read: the trimmed filter after any
  // product with a type, the "every product" text for a blank filter, and
  // nothing (unchanged) otherwise.
  std::optional<QString> Intestazione(const TSchedaProdotto& p) const;
  // The same in two: whether `p` sets the header, and the text it sets.
  bool DaIntestazione(const TSchedaProdotto& p) const {
    return vuoto_ || !TrimVista(p.Tipologia).isEmpty();
  }
  QString Intestazione() const;
  // The fields Elenca and DaIntestazione read.
  std::vector<QString TSchedaProdotto::*> Campi() const;

 private:
  QString filtro_;
  bool vuoto_;
};

// The header text for every product.
inline const QString kTuttiGliArticoli = QStringLiteral("Tutti gli articoli in magazzino.");

// What the total shows when the values sum beyond the range of a double: no
// number can say it, and 0 would pass for an empty warehouse.
inline const QString kTotaleNonCalcolabile = QStringLiteral("non calcolabile");

// The running total as the label holds it during the fill (the general number
// format, "0,00" before any value, kTotaleNonCalcolabile for a sum that is not
// finite).
QString TotaleParziale(double totale, bool sommato);
// The total shown once the fill is complete: "€ ", then at most four and at
// least two decimals, decimal comma; kTotaleNonCalcolabile stays as it is.
QString TotaleInventario(const QString& totaleParziale);
