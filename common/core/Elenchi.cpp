#include "common/core/Elenchi.h"

#include <algorithm>
#include <array>
#include <vector>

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

namespace {
// The first 16 characters of a line, folded, packed so that comparing the
// keys as numbers compares those characters in list order; a shorter line is
// padded with code 0, which sorts before every character, as a prefix must.
struct TChiaveOrdine {
  std::array<quint64, 4> parti;
  qsizetype indice;
};

TChiaveOrdine ChiaveOrdine(QStringView riga, qsizetype indice) {
  TChiaveOrdine c{{0, 0, 0, 0}, indice};
  const qsizetype n = std::min<qsizetype>(riga.size(), 16);
  const char16_t* d = riga.utf16();
  for (qsizetype i = 0; i < n; ++i)
    c.parti[i / 4] |= quint64(MaiuscolaAZ(d[i])) << (48 - 16 * (i % 4));
  return c;
}

// The order of the n texts that chiave(i) gives.
template <class Chiave>
std::vector<qsizetype> Ordine(qsizetype n, Chiave chiave) {
  // The packed keys decide almost every comparison without touching the
  // texts, which for 100,000 lines lie far apart in memory.
  std::vector<TChiaveOrdine> ordine;
  ordine.reserve(size_t(n));
  for (qsizetype i = 0; i < n; ++i) ordine.push_back(ChiaveOrdine(chiave(i), i));
  std::stable_sort(ordine.begin(), ordine.end(), [&chiave](const TChiaveOrdine& a, const TChiaveOrdine& b) {
    if (a.parti != b.parti) return a.parti < b.parti;
    return ConfrontaElenco(chiave(a.indice), chiave(b.indice)) < 0;
  });
  std::vector<qsizetype> posizioni;
  posizioni.reserve(ordine.size());
  for (const TChiaveOrdine& c : ordine) posizioni.push_back(c.indice);
  return posizioni;
}
}  // namespace

std::vector<qsizetype> OrdineElenco(const QStringList& chiavi) {
  return Ordine(chiavi.size(), [&chiavi](qsizetype i) { return QStringView(chiavi[i]); });
}

std::vector<qsizetype> TRigheElenco::Ordine() const {
  return ::Ordine(Conta(), [this](qsizetype i) { return Riga(i); });
}

namespace {
void Riordina(QStringList& righe, const std::vector<qsizetype>& ordine) {
  QStringList ordinate;
  ordinate.reserve(righe.size());
  for (qsizetype i : ordine) ordinate.append(std::move(righe[i]));
  righe = std::move(ordinate);
}
}  // namespace

void OrdinaElenco(QStringList& righe) { Riordina(righe, OrdineElenco(righe)); }

void OrdinaElenco(QStringList& righe, std::vector<int>& numeri) {
  Q_ASSERT(qsizetype(numeri.size()) == righe.size());
  const std::vector<qsizetype> ordine = OrdineElenco(righe);
  Riordina(righe, ordine);
  std::vector<int> ordinati;
  ordinati.reserve(numeri.size());
  for (qsizetype i : ordine) ordinati.push_back(numeri[size_t(i)]);
  numeri = std::move(ordinati);
}

TRigaFissa::TRigaFissa(qsizetype lunghezza)
    : riga_(lunghezza, Qt::Uninitialized), p_(riga_.data()), fine_(p_ + lunghezza) {}

TRigaFissa& TRigaFissa::Testo(QStringView testo) {
  Scrivi(testo, fine_);
  return *this;
}

TRigaFissa& TRigaFissa::Colonna(QStringView testo, int larghezza) {
  QChar* const limite = std::min(p_ + larghezza, fine_);
  Scrivi(TrimVista(testo), limite);
  Riempi(limite);
  return *this;
}

TRigaFissa& TRigaFissa::Colonna(QStringView primo, QStringView secondo, int larghezza) {
  QChar* const limite = std::min(p_ + larghezza, fine_);
  Scrivi(TrimVista(primo), limite);
  Scrivi(u" ", limite);
  Scrivi(TrimVista(secondo), limite);
  Riempi(limite);
  return *this;
}

void TRigaFissa::Scrivi(QStringView testo, QChar* limite) {
  const qsizetype n = std::min<qsizetype>(testo.size(), limite - p_);
  std::copy_n(testo.data(), n, p_);
  p_ += n;
}

void TRigaFissa::Riempi(QChar* limite) {
  std::fill(p_, limite, QLatin1Char(' '));
  p_ = limite;
}

QString TRigaFissa::Fine() {
  Q_ASSERT(p_ == fine_);
  return std::move(riga_);
}

// The first 144 characters of both lines are fixed columns; the last text follows.
namespace {
constexpr int kColonneFisse = 144;
}

QString RigaProdotto(const TSchedaProdotto& p) {
  const QStringView prezzo = TrimVista(p.Prezzo);
  return TRigaFissa(kColonneFisse + prezzo.size())
      .Colonna(p.Codice, 25)
      .Testo(u"  ")
      .Colonna(p.NomeProdotto, p.Produttore, 42)
      .Testo(u"  Costo: \u20AC ")
      .Colonna(p.Costo, 12)
      .Testo(u"  Giacenza: ")
      .Colonna(p.Giacenza, 10)
      .Testo(u"  Scad. ")
      .Colonna(p.DataScadenza, 10)
      .Testo(u"  Prezzo: \u20AC ")
      .Testo(prezzo)
      .Fine();
}

QString RigaInventario(const TSchedaProdotto& p) {
  const QStringView valore = TrimVista(p.Valore);
  return TRigaFissa(kColonneFisse + valore.size())
      .Colonna(p.Codice, 25)
      .Testo(u"  ")
      .Colonna(p.NomeProdotto, p.Produttore, 42)
      .Testo(u"  Scad. ")
      .Colonna(p.DataScadenza, 10)
      .Testo(u"  Costo: \u20AC ")
      .Colonna(p.Costo, 12)
      .Testo(u"  Giacenza: ")
      .Colonna(p.Giacenza, 10)
      .Testo(u"  Valore: \u20AC ")
      .Testo(valore)
      .Fine();
}

QString RigaScadenza(const TSchedaScadenza& s) {
  // Up to the stock every column has its width: 147 characters.
  const QStringView giacenza = TrimVista(s.Giacenza);
  return TRigaFissa(147 + giacenza.size())
      .Colonna(s.Causale, 30)
      .Testo(u"  Data: ")
      .Colonna(s.DataScadenza, 10)
      .Testo(u"  Ora: ")
      .Colonna(s.OraScadenza, 5)
      .Testo(u"  ")
      .Colonna(s.NomeProdotto, s.Produttore, 40)
      .Testo(u"  Cod.  ")
      .Colonna(s.Codice, 25)
      .Testo(u"  Giacenza: ")
      .Testo(giacenza)
      .Fine();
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
