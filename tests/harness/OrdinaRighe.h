#pragma once
// Lines put into list order as a list's fill puts them (TRigheElenco), each
// with the record number it came with.

#include <QStringList>
#include <vector>

#include "common/core/OrdineElenco.h"

struct TRigheOrdinate {
  QStringList righe;
  std::vector<int> numeri;
};

// Line i comes with numeri[i], or with i + 1 when no numbers are given.
inline TRigheOrdinate OrdinaRighe(const QStringList& righe, const std::vector<int>& numeri = {}) {
  TRigheElenco elenco;
  for (qsizetype i = 0; i < righe.size(); ++i)
    elenco.Aggiungi(righe[i], numeri.empty() ? int(i) + 1 : numeri[size_t(i)]);
  elenco.Ordina();
  TRigheOrdinate ordinate;
  for (qsizetype i = 0; i < elenco.Conta(); ++i) {
    ordinate.righe << elenco.Riga(i);
    ordinate.numeri.push_back(elenco.Numero(i));
  }
  return ordinate;
}
