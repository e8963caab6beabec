/*
 * Builds the fixed-width list lines in two ways that give the same text. TRigaFissa writes into
 * one QString of the final length, moving p_ towards fine_ and cutting every write at a limit.
 * TScritturaRiga replays steps over a record's raw bytes, turning Cp1252 into UTF-8 in space the
 * caller sized with Massimo. Each of the three forms is built once, as a function-local static,
 * and serves both ways.
 */
#include "common/core/RigaElenco.h"

#include <algorithm>
#include <cstring>

#include "common/core/Cp1252.h"

// riga_ is declared before p_ and fine_, so it is built first and data() points into its own
// buffer; its characters start uninitialized and must all be written before Fine.
TRigaFissa::TRigaFissa(qsizetype lunghezza)
    : riga_(lunghezza, Qt::Uninitialized), p_(riga_.data()), fine_(p_ + lunghezza) {}

// Cut only at the end of the line, never at a column's width.
TRigaFissa& TRigaFissa::Testo(QStringView testo) {
  Scrivi(testo, fine_);
  return *this;
}

// The limit never passes fine_: with p_ at 140 of 147 and a width of 25, the column stops at 147.
TRigaFissa& TRigaFissa::Colonna(QStringView testo, int larghezza) {
  QChar* const limite = std::min(p_ + larghezza, fine_);
  Scrivi(TrimVista(testo), limite);
  Riempi(limite);
  return *this;
}

// The blank is written even when the first text trims to nothing, as the byte path writes it
// whenever room is left.
TRigaFissa& TRigaFissa::Colonna(QStringView primo, QStringView secondo, int larghezza) {
  QChar* const limite = std::min(p_ + larghezza, fine_);
  Scrivi(TrimVista(primo), limite);
  Scrivi(u" ", limite);
  Scrivi(TrimVista(secondo), limite);
  Riempi(limite);
  return *this;
}

// n is clamped to the room left, so text that is too long is cut and p_ never passes limite.
void TRigaFissa::Scrivi(QStringView testo, QChar* limite) {
  const qsizetype n = std::min<qsizetype>(testo.size(), limite - p_);
  std::copy_n(testo.data(), n, p_);
  p_ += n;
}

void TRigaFissa::Riempi(QChar* limite) {
  std::fill(p_, limite, QLatin1Char(' '));
  p_ = limite;
}

// riga_ is moved out, so a second call gives an empty string.
QString TRigaFissa::Fine() {
  Q_ASSERT(p_ == fine_);
  return std::move(riga_);
}

// Bytes are counted per character of the field or column, since a Cp1252 byte becomes at most 3
// UTF-8 bytes, while a literal counts its exact UTF-8 size. A last field is written whole, so its
// field width counts: the product form's code column of 25 alone allows 75.
TScritturaRiga::TScritturaRiga(std::vector<TPasso> passi) : passi_(std::move(passi)) {
  // Every character of a record's field takes at most 3 bytes of UTF-8.
  for (const TPasso& p : passi_) {
    switch (p.tipo) {
      case TipoPezzo::Colonna:
      case TipoPezzo::Coppia: massimo_ += size_t(p.colonna) * 3; break;
      case TipoPezzo::Testo: massimo_ += size_t(p.testo.size()); break;
      case TipoPezzo::Ultimo: massimo_ += size_t(p.larghezza1) * 3; break;
    }
  }
}

namespace {
// Gives d unmoved when n is zero or negative.
char* Spazi(char* d, qsizetype n) {
  if (n <= 0) return d;
  std::memset(d, ' ', size_t(n));
  return d + n;
}
}  // namespace

char* TScritturaRiga::Scrivi(const char* record, char* d) const {
  for (const TPasso& p : passi_) {
    switch (p.tipo) {
      case TipoPezzo::Colonna: {
        const QByteArrayView t = TestoCampo(record + p.offset1, p.larghezza1);
        // Widths count Cp1252 bytes, one per character, so the column takes exactly colonna
        // characters whatever their UTF-8 length.
        const qsizetype n = std::min<qsizetype>(t.size(), p.colonna);
        d = Spazi(Cp1252InUtf8(t.data(), n, d), p.colonna - n);
        break;
      }
      case TipoPezzo::Coppia: {
        // As TRigaFissa: the first, a blank, the second, all cut at the width.
        const QByteArrayView a = TestoCampo(record + p.offset1, p.larghezza1);
        const QByteArrayView b = TestoCampo(record + p.offset2, p.larghezza2);
        // For example, a width of 42, a first field of 40 and a second of 5 give na = 40, leaving
        // 2; the blank leaves 1, nb = 1, and no padding is added.
        qsizetype resto = p.colonna;
        const qsizetype na = std::min<qsizetype>(a.size(), resto);
        d = Cp1252InUtf8(a.data(), na, d);
        resto -= na;
        if (resto > 0) {
          *d++ = ' ';
          --resto;
          const qsizetype nb = std::min<qsizetype>(b.size(), resto);
          d = Cp1252InUtf8(b.data(), nb, d);
          resto -= nb;
        }
        d = Spazi(d, resto);
        break;
      }
      case TipoPezzo::Testo:
        std::memcpy(d, p.testo.constData(), size_t(p.testo.size()));
        d += p.testo.size();
        break;
      // Written whole with no padding; its length is still bounded by the field width, as Massimo
      // assumes.
      case TipoPezzo::Ultimo: {
        const QByteArrayView t = TestoCampo(record + p.offset1, p.larghezza1);
        d = Cp1252InUtf8(t.data(), t.size(), d);
        break;
      }
    }
  }
  return d;
}

const TFormaRiga<TSchedaProdotto>& FormaRigaProdotto() {
  using S = TSchedaProdotto;
  using P = TipoPezzo;
  // The fixed widths sum to 144 before the price. Each member is looked up in CampiProdotto for
  // its offset and width; a member not found there reads nothing.
  static const TFormaRiga<S> forma({{P::Colonna, &S::Codice, nullptr, 25},
                                    {P::Testo, nullptr, nullptr, 0, u"  "},
                                    {P::Coppia, &S::NomeProdotto, &S::Produttore, 42},
                                    {P::Testo, nullptr, nullptr, 0, u"  Costo: \u20AC "},
                                    {P::Colonna, &S::Costo, nullptr, 12},
                                    {P::Testo, nullptr, nullptr, 0, u"  Giacenza: "},
                                    {P::Colonna, &S::Giacenza, nullptr, 10},
                                    {P::Testo, nullptr, nullptr, 0, u"  Scad. "},
                                    {P::Colonna, &S::DataScadenza, nullptr, 10},
                                    {P::Testo, nullptr, nullptr, 0, u"  Prezzo: \u20AC "},
                                    {P::Ultimo, &S::Prezzo}},
                                   CampiProdotto);
  return forma;
}

// Goes through Riga on the record in memory, with the same description as the byte path.
QString RigaProdotto(const TSchedaProdotto& p) { return FormaRigaProdotto().Riga(p); }

const TFormaRiga<TSchedaProdotto>& FormaRigaInventario() {
  using S = TSchedaProdotto;
  using P = TipoPezzo;
  // The same widths as the product line, with the expiry date moved before the cost.
  static const TFormaRiga<S> forma({{P::Colonna, &S::Codice, nullptr, 25},
                                    {P::Testo, nullptr, nullptr, 0, u"  "},
                                    {P::Coppia, &S::NomeProdotto, &S::Produttore, 42},
                                    {P::Testo, nullptr, nullptr, 0, u"  Scad. "},
                                    {P::Colonna, &S::DataScadenza, nullptr, 10},
                                    {P::Testo, nullptr, nullptr, 0, u"  Costo: \u20AC "},
                                    {P::Colonna, &S::Costo, nullptr, 12},
                                    {P::Testo, nullptr, nullptr, 0, u"  Giacenza: "},
                                    {P::Colonna, &S::Giacenza, nullptr, 10},
                                    {P::Testo, nullptr, nullptr, 0, u"  Valore: \u20AC "},
                                    {P::Ultimo, &S::Valore}},
                                   CampiProdotto);
  return forma;
}

const TFormaRiga<TSchedaScadenza>& FormaRigaScadenza() {
  using S = TSchedaScadenza;
  using P = TipoPezzo;
  // Up to the stock every column has its width: 147 characters.
  static const TFormaRiga<S> forma({{P::Colonna, &S::Causale, nullptr, 30},
                                    {P::Testo, nullptr, nullptr, 0, u"  Data: "},
                                    {P::Colonna, &S::DataScadenza, nullptr, 10},
                                    {P::Testo, nullptr, nullptr, 0, u"  Ora: "},
                                    {P::Colonna, &S::OraScadenza, nullptr, 5},
                                    {P::Testo, nullptr, nullptr, 0, u"  "},
                                    {P::Coppia, &S::NomeProdotto, &S::Produttore, 40},
                                    {P::Testo, nullptr, nullptr, 0, u"  Cod.  "},
                                    {P::Colonna, &S::Codice, nullptr, 25},
                                    {P::Testo, nullptr, nullptr, 0, u"  Giacenza: "},
                                    {P::Ultimo, &S::Giacenza}},
                                   CampiScadenza);
  return forma;
}

// Built from the record in memory with FormaRigaScadenza's description.
QString RigaScadenza(const TSchedaScadenza& s) { return FormaRigaScadenza().Riga(s); }
