#pragma once
// The criteria of a search window, written once: each edit with its highlight
// and the record field it is looked for in. The screen (highlights, Return
// order) and the search both follow from the same table.

#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "common/core/Elenchi.h"

template <class S>
struct TCampoRicerca {
  QLineEdit* edit;
  QWidget* evidenziatore;
  QString S::*campo;
};

// The screen's side: {edit, highlight} in the table's order, as the window
// base takes them (C is its criterion type).
template <class C, class S>
std::vector<C> CriteriSchermo(const std::vector<TCampoRicerca<S>>& campi) {
  std::vector<C> criteri;
  criteri.reserve(campi.size());
  for (const auto& c : campi) criteri.push_back(C{c.edit, c.evidenziatore});
  return criteri;
}

// The search's side: the texts as typed now, each with its field.
template <class S>
TRicercaSchede<S> RicercaDaCampi(const std::vector<TCampoRicerca<S>>& campi) {
  std::vector<TCriterio<S>> criteri;
  criteri.reserve(campi.size());
  for (const auto& c : campi) criteri.push_back({c.edit->text(), c.campo});
  return TRicercaSchede<S>(criteri);
}
