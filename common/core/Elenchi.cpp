#include "common/core/Elenchi.h"

#include <algorithm>

#include "common/core/Numeri.h"

int ConfrontaElenco(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  const char16_t* x = a.utf16();
  const char16_t* y = b.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t p = MaiuscolaAZ(x[i]), q = MaiuscolaAZ(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void OrdinaElenco(QStringList& righe) {
  std::stable_sort(righe.begin(), righe.end(),
                   [](const QString& a, const QString& b) { return ConfrontaElenco(a, b) < 0; });
}

void AggiungiColonna(QString& riga, QStringView testo, int larghezza) {
  const qsizetype n = std::min<qsizetype>(testo.size(), larghezza);
  riga.append(testo.first(n));
  if (n < larghezza) riga.append(QString(larghezza - n, QLatin1Char(' ')));
}

namespace {
// Name and producer, each trimmed, joined by one blank: one column.
void AggiungiNomeProduttore(QString& riga, const TSchedaProdotto& p) {
  const QString nome = Trim(p.NomeProdotto);
  const QString produttore = Trim(p.Produttore);
  QString colonna;
  colonna.reserve(nome.size() + 1 + produttore.size());
  colonna.append(nome).append(QLatin1Char(' ')).append(produttore);
  AggiungiColonna(riga, colonna, 42);
}
}  // namespace

QString RigaProdotto(const TSchedaProdotto& p) {
  const QString prezzo = Trim(p.Prezzo);
  QString r;
  r.reserve(144 + prezzo.size());
  AggiungiColonna(r, Trim(p.Codice), 25);
  r.append(u"  ");
  AggiungiNomeProduttore(r, p);
  r.append(u"  Costo: \u20AC ");
  AggiungiColonna(r, Trim(p.Costo), 12);
  r.append(u"  Giacenza: ");
  AggiungiColonna(r, Trim(p.Giacenza), 10);
  r.append(u"  Scad. ");
  AggiungiColonna(r, Trim(p.DataScadenza), 10);
  r.append(u"  Prezzo: \u20AC ");
  r.append(prezzo);
  return r;
}

QString RigaInventario(const TSchedaProdotto& p) {
  const QString valore = Trim(p.Valore);
  QString r;
  r.reserve(144 + valore.size());
  AggiungiColonna(r, Trim(p.Codice), 25);
  r.append(u"  ");
  AggiungiNomeProduttore(r, p);
  r.append(u"  Scad. ");
  AggiungiColonna(r, Trim(p.DataScadenza), 10);
  r.append(u"  Costo: \u20AC ");
  AggiungiColonna(r, Trim(p.Costo), 12);
  r.append(u"  Giacenza: ");
  AggiungiColonna(r, Trim(p.Giacenza), 10);
  r.append(u"  Valore: \u20AC ");
  r.append(valore);
  return r;
}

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

std::optional<bool> InEsaurimento(const TSchedaProdotto& p) {
  const std::optional<double> giacenza = LeggiNumero(p.Giacenza);
  if (!giacenza) return std::nullopt;
  const std::optional<double> minimo = LeggiNumero(p.Sottoscorta);
  if (!minimo) return std::nullopt;
  return *giacenza <= *minimo;
}

TFiltroTipologia::TFiltroTipologia(const QString& filtro)
    : filtro_(filtro), vuoto_(Trim(filtro).isEmpty()) {}

bool TFiltroTipologia::Elenca(const TSchedaProdotto& p) const {
  if (vuoto_) return true;
  if (Trim(p.Tipologia).isEmpty()) return false;
  return ContieneAZ(p.Tipologia, filtro_);
}

std::optional<QString> TFiltroTipologia::Intestazione(const TSchedaProdotto& p) const {
  if (vuoto_) return kTuttiGliArticoli;
  if (Trim(p.Tipologia).isEmpty()) return std::nullopt;
  return Trim(filtro_);
}

QString TotaleParziale(double totale, bool sommato) {
  return sommato ? ScriviNumero(totale) : QStringLiteral("0,00");
}

QString TotaleInventario(const QString& totaleParziale) {
  return QStringLiteral("\u20AC ") + Trim(NormalizzaImporto(totaleParziale, 4));
}
