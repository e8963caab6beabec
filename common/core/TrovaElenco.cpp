/*
 * Quick find over lines fetched through a callback. The scan wraps from the last line to the
 * first, and the QStringList overload feeds its lines to it.
 */
#include "common/core/TrovaElenco.h"

#include "common/core/Testo.h"

TEsitoTrova TrovaInElenco(int conta, const std::function<QString(int)>& riga, int selezionato,
                          const QString& testo, const QString& ultimaChiave) {
  if (conta <= 0) return {true, selezionato, ultimaChiave};
  const int selezione = (selezionato < 0 || selezionato >= conta) ? 0 : selezionato;
  const QString chiave = LowerCase(testo);
  auto colpita = [&](int i) { return ContieneAZ(riga(i), chiave); };

  int indice = selezione;
  int trovata = -1;
  if (chiave != ultimaChiave) {
    indice = 0;
    if (colpita(0)) trovata = 0;
  }
  const int inizio = indice;
  while (trovata < 0) {
    indice = indice + 1 == conta ? 0 : indice + 1;
    if (colpita(indice)) trovata = indice;
    if (indice == inizio) break;
  }
  return {false, trovata >= 0 ? trovata : selezione, chiave};
}

TEsitoTrova TrovaInElenco(const QStringList& righe, int selezionato, const QString& testo,
                          const QString& ultimaChiave) {
  return TrovaInElenco(
      int(righe.size()), [&righe](int i) { return righe.at(i); }, selezionato, testo, ultimaChiave);
}
