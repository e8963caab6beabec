#include "common/core/SchedaProdotto.h"

#include "common/core/Ambiente.h"

QByteArray TSchedaProdotto::Codifica() const {
  return CodificaCampi(*this, CampiProdotto, Dimensione);
}

TSchedaProdotto TSchedaProdotto::Decodifica(QByteArrayView dati) {
  ControllaDimensione(dati, Dimensione);
  return DecodificaCampi(dati.data(), CampiProdotto);
}

void TSchedaProdotto::Decodifica(QByteArrayView dati, TSchedaProdotto& destinazione) {
  ControllaDimensione(dati, Dimensione);
  DecodificaCampiIn(dati.data(), CampiProdotto, destinazione);
}

TSchedaProdotto TSchedaProdotto::Decodifica(const QByteArray& dati) {
  return Decodifica(QByteArrayView(dati));
}

QString NomeArchivioProdotti() {
  return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.pro"));
}
