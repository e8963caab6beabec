/*
 * Gives the path of the product file, Magazzino.pro, in the program folder.
 */
#include "common/core/SchedaProdotto.h"

#include "common/core/Ambiente.h"

QString NomeArchivioProdotti() {
  return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.pro"));
}
