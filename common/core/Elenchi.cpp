/*
 * Orders lists in a folded order where only a-z are raised to A-Z, for a QStringList and for
 * TRigheElenco, a store of UTF-8 lines packed in large blocks. Both sorts compare packed keys of
 * the first 16 units or bytes and read the whole lines only on a tie. TRigheElenco keeps its lines
 * as runs: Ordina sorts each unsorted run, then merges neighbours level by level, in parallel for
 * large lists. It also builds fixed-width rows, from QStrings by TRigaFissa and from Windows-1252
 * records straight into UTF-8 by TScritturaRiga's steps. It also searches a list round from the
 * selection, filters by typology and formats totals.
 */
#include "common/core/Elenchi.h"

#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include "common/core/Cp1252.h"
#include "common/core/Numeri.h"
#include "common/core/Parallelo.h"

// Unit by unit after MaiuscolaAZ; on a common prefix the shorter comes first, so "ab" < "abc".
// Returns -1, 0 or 1.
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
  // Four words of four 16-bit units each, the first unit in the highest bits, so std::array's
  // lexicographic < is the text order.
  std::array<quint64, 4> parti;
  // The line's position in the input, used to read the whole line on a tie.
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
    // Equal keys mean the first 16 folded units agree; only then is the whole text compared, and
    // stable_sort keeps input order on a full tie.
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
  // The views point into `chiavi`, which must stay unchanged while the order is built.
  return Ordine(chiavi.size(), [&chiavi](qsizetype i) { return QStringView(chiavi[i]); });
}

namespace {
// ASCII only: bytes at or above 0x80, the parts of UTF-8 sequences, compare unchanged.
inline unsigned char MaiuscolaAZ8(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

// Eight bytes at once, in order (the first is the highest), a-z folded.
inline quint64 Otto(const unsigned char* p) {
  // Read big-endian so that the first byte is the highest, and comparing two words compares their
  // bytes in order.
  quint64 x;
  std::memcpy(&x, p, 8);
  x = qFromBigEndian(x);
  constexpr quint64 uni = 0x0101010101010101ull;
  // With each byte's high bit cleared, the additions below stay within their byte: at most 0x7F +
  // 0x1F = 0x9E.
  const quint64 sette = x & (0x7F * uni);
  const quint64 daA = sette + (0x80 - 'a') * uni;      // high bit: at least 'a'
  const quint64 oltreZ = sette + (0x80 - 'z' - 1) * uni;  // high bit: past 'z'
  // Example 'c' (0x63): 0x63 + 0x1F = 0x82 sets the bit, 0x63 + 0x05 = 0x68 does not, and the
  // byte's own high bit is clear, so it is a lowercase letter. ~x keeps bytes above 0x7F out.
  const quint64 minuscole = daA & ~oltreZ & ~x & (0x80 * uni);
  // Each lowercase byte is at least 0x61, so taking 0x20 from it never borrows from its neighbour:
  // 'c' becomes 0x43.
  return x - (minuscole >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

}  // namespace

// Gives the same result as ConfrontaUtf8Semplice: blocks of eight decide as their first differing
// byte would, and the remaining bytes go one by one.
int ConfrontaUtf8(QByteArrayView a, QByteArrayView b) {
  const qsizetype n = std::min(a.size(), b.size());
  const auto* x = reinterpret_cast<const unsigned char*>(a.data());
  const auto* y = reinterpret_cast<const unsigned char*>(b.data());
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    const quint64 p = Otto(x + i), q = Otto(y + i);
    if (p != q) return p < q ? -1 : 1;
  }
  for (; i < n; ++i) {
    const unsigned char p = MaiuscolaAZ8(x[i]), q = MaiuscolaAZ8(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int ConfrontaUtf8Semplice(QByteArrayView a, QByteArrayView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char p = MaiuscolaAZ8(static_cast<unsigned char>(a[i]));
    const unsigned char q = MaiuscolaAZ8(static_cast<unsigned char>(b[i]));
    if (p != q) return p < q ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

namespace {
// The first 16 bytes of a line, folded, packed as TChiaveOrdine packs characters.
struct TChiaveUtf8 {
  // `alta` holds bytes 0 to 7, `bassa` bytes 8 to 15.
  quint64 alta, bassa;
  size_t indice;
};

// Lines below which the runs are merged on the calling thread alone.
constexpr size_t kLineePerFili = 30000;

TChiaveUtf8 ChiaveUtf8(QByteArrayView riga, size_t indice) {
  const auto* d = reinterpret_cast<const unsigned char*>(riga.data());
  // Otto reads eight bytes at a time, so the fast path needs 16. A shorter line is packed byte by
  // byte with zero padding: "ab" gives alta 0x4142000000000000.
  if (riga.size() >= 16) return {Otto(d), Otto(d + 8), indice};
  quint64 parti[2] = {0, 0};
  const qsizetype n = riga.size();
  for (qsizetype i = 0; i < n; ++i) parti[i / 8] |= quint64(MaiuscolaAZ8(d[i])) << (56 - 8 * (i % 8));
  return {parti[0], parti[1], indice};
}
}  // namespace

// Asks Spazio for requiredSpace bytes, the most this line's UTF-8 can take, and gives Chiudi the
// end the encoder reached.
void TRigheElenco::Aggiungi(QStringView riga, int numero) {
  QStringEncoder utf8(QStringEncoder::Utf8);
  char* d = Spazio(size_t(utf8.requiredSpace(riga.size())));
  Chiudi(utf8.appendToBuffer(d, riga), numero);
}

// At least kBlocco bytes, more for a line that needs more. primaDelBlocco_ marks the first entry
// whose text lies in this block, which is the range Stringi repoints.
void TRigheElenco::NuovoBlocco(size_t massimo) {
  liberi_ = std::max(kBlocco, massimo);
  blocchi_.push_back(std::make_unique_for_overwrite<char[]>(liberi_));
  libero_ = blocchi_.back().get();
  primaDelBlocco_ = voci_.size();
}

// Copies the used part of the last block into one of its exact size and repoints its entries. It
// does nothing without an open block, or after Ordina has set primaDelBlocco_ past the end.
void TRigheElenco::Stringi() {
  if (!libero_ || primaDelBlocco_ > voci_.size()) return;
  const char* vecchio = blocchi_.back().get();
  const size_t usati = size_t(libero_ - vecchio);
  auto nuovo = std::make_unique_for_overwrite<char[]>(std::max<size_t>(usati, 1));
  std::memcpy(nuovo.get(), vecchio, usati);
  // Each text keeps its offset in the block: the old pointer minus the old start, plus the new
  // start.
  for (size_t i = primaDelBlocco_; i < voci_.size(); ++i) voci_[i].testo = nuovo.get() + (voci_[i].testo - vecchio);
  blocchi_.back() = std::move(nuovo);
  libero_ = nullptr;
  liberi_ = 0;
}

// The lines added since the last run's end form a new unsorted run; none added, no run, so no run
// is ever empty.
void TRigheElenco::ChiudiSerie() {
  const size_t inizio = serie_.empty() ? 0 : serie_.back().fine;
  if (voci_.size() > inizio) serie_.push_back({voci_.size(), false});
}

// The other list's entries point into its blocks. Moving the unique_ptrs keeps those addresses, so
// the entries stay valid here. `altre` is reset to empty afterwards.
void TRigheElenco::Accoda(TRigheElenco&& altre) {
  ChiudiSerie();
  const size_t base = voci_.size();
  altre.ChiudiSerie();
  // Example: with 100 lines here and runs of the other ending at 30 and 50, they end here at 130
  // and 150.
  for (const TSerie& s : altre.serie_) serie_.push_back({base + s.fine, s.ordinata});
  if (voci_.empty()) {
    voci_ = std::move(altre.voci_);
  } else {
    voci_.insert(voci_.end(), altre.voci_.begin(), altre.voci_.end());
  }
  // The lines added one by one after these go into a block of their own.
  for (auto& b : altre.blocchi_) blocchi_.push_back(std::move(b));
  libero_ = nullptr;
  liberi_ = 0;
  altre = TRigheElenco();
}

void TRigheElenco::Ordina() {
  ChiudiSerie();
  // The order changes: the lines of the last block are no longer the last ones.
  primaDelBlocco_ = voci_.size() + 1;
  size_t inizio = 0;
  for (TSerie& s : serie_) {
    // A run of 0 or 1 lines is already in order and only marked so.
    if (!s.ordinata && s.fine - inizio > 1) {
      // The packed keys decide almost every comparison without reading the lines.
      std::vector<TChiaveUtf8> chiavi;
      chiavi.reserve(s.fine - inizio);
      for (size_t i = inizio; i < s.fine; ++i)
        chiavi.push_back(ChiaveUtf8({voci_[i].testo, qsizetype(voci_[i].lunghezza)}, i));
      std::stable_sort(chiavi.begin(), chiavi.end(), [this](const TChiaveUtf8& a, const TChiaveUtf8& b) {
        if (a.alta != b.alta) return a.alta < b.alta;
        if (a.bassa != b.bassa) return a.bassa < b.bassa;
        // The indices point into voci_, which stays unchanged until the sorted copy is written
        // back.
        return ConfrontaUtf8(Testo(qsizetype(a.indice)), Testo(qsizetype(b.indice))) < 0;
      });
      std::vector<TVoce> ordinate;
      ordinate.reserve(chiavi.size());
      for (const TChiaveUtf8& c : chiavi) ordinate.push_back(voci_[c.indice]);
      std::copy(ordinate.begin(), ordinate.end(), voci_.begin() + std::ptrdiff_t(inizio));
    }
    s.ordinata = true;
    inizio = s.fine;
  }
  // Neighbouring runs merged two by two, the earlier first on equal lines,
  // until one is left.
  auto prima = [](const TVoce& a, const TVoce& b) {
    return ConfrontaUtf8({a.testo, qsizetype(a.lunghezza)}, {b.testo, qsizetype(b.lunghezza)}) < 0;
  };
  std::vector<TVoce> appoggio;
  while (serie_.size() > 1) {
    appoggio.resize(voci_.size());
    struct TUnione {
      size_t da, meta, fine;
    };
    std::vector<TUnione> unioni;
    std::vector<TSerie> unite;
    size_t da = 0;
    // Example: runs ending at 10, 25 and 40 give merges [0,10,25] and [25,40,40]. The odd one has
    // an empty half, so std::merge just copies it into appoggio, where every line must be before
    // the swap. The new runs end at 25 and 40.
    for (size_t k = 0; k < serie_.size(); k += 2) {
      const size_t meta = serie_[k].fine;
      const size_t fine = k + 1 < serie_.size() ? serie_[k + 1].fine : meta;
      unioni.push_back({da, meta, fine});
      unite.push_back({fine, true});
      da = fine;
    }
    std::atomic<size_t> prossima{0};
    auto unisci = [&] {
      // Each thread takes the next merge from the shared counter; merges write apart ranges of
      // appoggio, so they need no lock.
      for (size_t k = prossima.fetch_add(1); k < unioni.size(); k = prossima.fetch_add(1)) {
        const TUnione& u = unioni[k];
        // std::merge takes from the first range on equal lines, so the earlier run's line comes
        // first and the sort stays stable.
        std::merge(voci_.begin() + std::ptrdiff_t(u.da), voci_.begin() + std::ptrdiff_t(u.meta),
                   voci_.begin() + std::ptrdiff_t(u.meta), voci_.begin() + std::ptrdiff_t(u.fine),
                   appoggio.begin() + std::ptrdiff_t(u.da), prima);
      }
    };
    // The merges of a level are apart from each other; for a few thousand
    // lines they take less than starting threads.
    const int fili = voci_.size() < kLineePerFili ? 1 : FiliPer(qsizetype(unioni.size()), int(unioni.size()));
    try {
      InParallelo(fili, [&unisci](int) { unisci(); });
    } catch (...) {
      unisci();  // no threads to be had, none started: this one does them all
    }
    // appoggio keeps the old buffer, reused by the next level's resize without a new allocation.
    voci_.swap(appoggio);
    serie_ = std::move(unite);
  }
  voci_.shrink_to_fit();
}

namespace {
// `ordine` must hold each index once; each string is moved to its place.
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
  // The numbers follow the same order, so each stays with its line.
  for (qsizetype i : ordine) ordinati.push_back(numeri[size_t(i)]);
  numeri = std::move(ordinati);
}

// The row is allocated at its full length and not filled; the calls must write every character
// before Fine checks that p_ reached fine_.
TRigaFissa::TRigaFissa(qsizetype lunghezza)
    : riga_(lunghezza, Qt::Uninitialized), p_(riga_.data()), fine_(p_ + lunghezza) {}

// Copied as it is, cut at the row's end, with no padding.
TRigaFissa& TRigaFissa::Testo(QStringView testo) {
  Scrivi(testo, fine_);
  return *this;
}

// Trimmed, cut at the width or at the row's end, then padded with blanks: width 5 with "ab" gives
// "ab   ".
TRigaFissa& TRigaFissa::Colonna(QStringView testo, int larghezza) {
  QChar* const limite = std::min(p_ + larghezza, fine_);
  Scrivi(TrimVista(testo), limite);
  Riempi(limite);
  return *this;
}

// The blank is written even for an empty second text. Width 6 with "Rossi" and "Mario" gives
// "Rossi ", with no room left for the second.
TRigaFissa& TRigaFissa::Colonna(QStringView primo, QStringView secondo, int larghezza) {
  QChar* const limite = std::min(p_ + larghezza, fine_);
  Scrivi(TrimVista(primo), limite);
  Scrivi(u" ", limite);
  Scrivi(TrimVista(secondo), limite);
  Riempi(limite);
  return *this;
}

// Never writes past `limite`; whatever does not fit is dropped.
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
  // The row is moved out, so the object cannot give it again.
  return std::move(riga_);
}

TScritturaRiga::TScritturaRiga(std::vector<TPasso> passi) : passi_(std::move(passi)) {
  // Every character of a record's field takes at most 3 bytes of UTF-8.
  for (const TPasso& p : passi_) {
    switch (p.tipo) {
      case TipoPezzo::Colonna:
      // A field's bytes are one character each, so cutting at `colonna` bytes cuts at `colonna`
      // characters, and each takes at most 3 bytes; the blanks take 1.
      case TipoPezzo::Coppia: massimo_ += size_t(p.colonna) * 3; break;
      // The text is already bytes and is copied as it is.
      case TipoPezzo::Testo: massimo_ += size_t(p.testo.size()); break;
      // The last field is written whole, so its full width counts.
      case TipoPezzo::Ultimo: massimo_ += size_t(p.larghezza1) * 3; break;
    }
  }
}

namespace {
char* Spazi(char* d, qsizetype n) {
  // A field that fills its width needs no blanks; zero or less writes nothing.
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
        const qsizetype n = std::min<qsizetype>(t.size(), p.colonna);
        // Example: width 10 with "12,50" gives 5 characters, then 5 blanks.
        d = Spazi(Cp1252InUtf8(t.data(), n, d), p.colonna - n);
        break;
      }
      case TipoPezzo::Coppia: {
        // As TRigaFissa: the first, a blank, the second, all cut at the width.
        const QByteArrayView a = TestoCampo(record + p.offset1, p.larghezza1);
        const QByteArrayView b = TestoCampo(record + p.offset2, p.larghezza2);
        qsizetype resto = p.colonna;
        const qsizetype na = std::min<qsizetype>(a.size(), resto);
        d = Cp1252InUtf8(a.data(), na, d);
        resto -= na;
        // A first text that fills the width leaves no room for the blank or the second.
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
      case TipoPezzo::Ultimo: {
        const QByteArrayView t = TestoCampo(record + p.offset1, p.larghezza1);
        // Whole and unpadded: nothing follows it in the row.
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
  // Built once, on the first call. By these widths and texts the price begins after 144
  // characters, as in the inventory row, where it is the value.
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

QString RigaProdotto(const TSchedaProdotto& p) { return FormaRigaProdotto().Riga(p); }

const TFormaRiga<TSchedaProdotto>& FormaRigaInventario() {
  using S = TSchedaProdotto;
  using P = TipoPezzo;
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

QString RigaInventario(const TSchedaProdotto& p) { return FormaRigaInventario().Riga(p); }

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

QString RigaScadenza(const TSchedaScadenza& s) { return FormaRigaScadenza().Riga(s); }

TEsitoTrova TrovaInElenco(int conta, const std::function<QString(int)>& riga, int selezionato,
                          const QString& testo, const QString& ultimaChiave) {
  // With no lines, the selection and the key come back unchanged and the first member is true.
  if (conta <= 0) return {true, selezionato, ultimaChiave};
  const int selezione = (selezionato < 0 || selezionato >= conta) ? 0 : selezionato;
  // Lowered here, and compared below with `ultimaChiave` lowered alike, so the caller passes back
  // the key this returns.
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
  // At the minimum counts as running out: stock 5 with minimum 5 gives true. A value that does not
  // read gives no answer.
  return *giacenza <= *minimo;
}

TFiltroTipologia::TFiltroTipologia(const QString& filtro)
    : filtro_(filtro), vuoto_(Trim(filtro).isEmpty()) {}

bool TFiltroTipologia::Elenca(const TSchedaProdotto& p) const {
  if (vuoto_) return true;
  // With a filter, a product without a typology is never listed.
  if (Trim(p.Tipologia).isEmpty()) return false;
  return ContieneAZ(p.Tipologia, filtro_);
}

std::optional<QString> TFiltroTipologia::Intestazione(const TSchedaProdotto& p) const {
  if (!DaIntestazione(p)) return std::nullopt;
  return Intestazione();
}

QString TFiltroTipologia::Intestazione() const { return vuoto_ ? kTuttiGliArticoli : Trim(filtro_); }

std::vector<QString TSchedaProdotto::*> TFiltroTipologia::Campi() const {
  // No filter reads no field.
  if (vuoto_) return {};
  return {&TSchedaProdotto::Tipologia};
}

QString TotaleParziale(double totale, bool sommato) {
  // A total never summed shows as "0,00".
  return sommato ? ScriviNumero(totale) : QStringLiteral("0,00");
}

QString TotaleInventario(const QString& totaleParziale) {
  // The euro sign and a blank go before the amount.
  return QStringLiteral("\u20AC ") + Trim(NormalizzaImporto(totaleParziale, 4));
}
