#pragma once
// The multi-criteria search of the search windows, over either record
// (TSchedaProdotto, TSchedaScadenza).

#include <QString>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/OrdineElenco.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/RigaElenco.h"
#include "common/core/Testo.h"

// One criterion: the text of its edit as typed and the field it is looked for in.
template <class S>
struct TCriterio {
  QString testo;
  QString S::*campo;
};

// A record matches when every criterion that is not blank after trimming
// occurs in its field, blanks around it included, with only A-Z folded.
// Blank criteria take no part; with none left every record matches.
template <class S>
class TRicercaSchede {
 public:
  explicit TRicercaSchede(const std::vector<TCriterio<S>>& criteri) {
    for (const auto& c : criteri)
      if (!Trim(c.testo).isEmpty()) attivi_.push_back(c);
  }
  // The criteria that take part.
  int Conta() const { return int(attivi_.size()); }
  // The fields the criteria that take part look in.
  std::vector<QString S::*> Campi() const {
    std::vector<QString S::*> campi;
    for (const auto& c : attivi_) campi.push_back(c.campo);
    return campi;
  }
  bool Soddisfa(const S& scheda) const {
    for (const auto& c : attivi_)
      if (!ContieneAZ(scheda.*(c.campo), c.testo)) return false;
    return true;
  }

 private:
  std::vector<TCriterio<S>> attivi_;
};

// The search: the line of every matching record with its number, in file
// order, appended to `righe` (so the lines found before a failure stay
// there). Only the criteria's fields are decoded.
template <class S>
void RicercaSchede(TArchivio& archivio, const TRicercaSchede<S>& ricerca,
                   const TFormaRiga<S>& forma, TRigheElenco& righe) {
  RaccogliElenco<S>(
      archivio, forma, ricerca.Campi(), [&ricerca](const S& s) { return ricerca.Soddisfa(s); },
      righe);
}
