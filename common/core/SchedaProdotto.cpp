#include "common/core/SchedaProdotto.h"

#include "common/core/Ambiente.h"

QByteArray TSchedaProdotto::Codifica() const { return CodificaCampi(*this, CampiProdotto, Dimensione); }

TSchedaProdotto TSchedaProdotto::Decodifica(QByteArrayView dati) {
  ControllaDimensione(dati, Dimensione);
  return DecodificaCampi(dati.data(), CampiProdotto);
}

TSchedaProdotto TSchedaProdotto::Decodifica(const QByteArray& dati) { return Decodifica(QByteArrayView(dati)); }

QString NomeArchivioProdotti() { return Ambiente::PercorsoProgramma(QStringLiteral("Magazzino.pro")); }
