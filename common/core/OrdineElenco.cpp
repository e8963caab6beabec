#include "common/core/OrdineElenco.h"

#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "common/core/Parallelo.h"
#include "common/core/Testo.h"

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
  std::stable_sort(ordine.begin(), ordine.end(),
                   [&chiave](const TChiaveOrdine& a, const TChiaveOrdine& b) {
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

namespace {
inline unsigned char MaiuscolaAZ8(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

// Eight bytes at once, in order (the first is the highest), a-z folded.
inline quint64 Otto(const unsigned char* p) {
  quint64 x;
  std::memcpy(&x, p, 8);
  x = qFromBigEndian(x);
  constexpr quint64 uni = 0x0101010101010101ull;
  const quint64 sette = x & (0x7F * uni);
  const quint64 daA = sette + (0x80 - 'a') * uni;         // high bit: at least 'a'
  const quint64 oltreZ = sette + (0x80 - 'z' - 1) * uni;  // high bit: past 'z'
  const quint64 minuscole = daA & ~oltreZ & ~x & (0x80 * uni);
  return x - (minuscole >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

}  // namespace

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
// Lines below which the runs are merged on the calling thread alone.
constexpr size_t kLineePerFili = 30000;
}  // namespace

void TRigheElenco::Chiudi(const char* fine, int numero) {
  const size_t n = size_t(fine - libero_);
  const auto* d = reinterpret_cast<const unsigned char*>(libero_);
  quint64 parti[2] = {0, 0};
  if (n >= 16) {
    parti[0] = Otto(d);
    parti[1] = Otto(d + 8);
  } else {
    for (size_t i = 0; i < n; ++i)
      parti[i / 8] |= quint64(MaiuscolaAZ8(d[i])) << (56 - 8 * (i % 8));
  }
  voci_.push_back({libero_, quint32(n), numero, parti[0], parti[1]});
  libero_ += n;
  liberi_ -= n;
}

void TRigheElenco::Aggiungi(QStringView riga, int numero) {
  QStringEncoder utf8(QStringEncoder::Utf8);
  char* d = Spazio(size_t(utf8.requiredSpace(riga.size())));
  Chiudi(utf8.appendToBuffer(d, riga), numero);
}

void TRigheElenco::NuovoBlocco(size_t massimo) {
  liberi_ = std::max(kBlocco, massimo);
  blocchi_.push_back(std::make_unique_for_overwrite<char[]>(liberi_));
  libero_ = blocchi_.back().get();
  primaDelBlocco_ = voci_.size();
}

void TRigheElenco::Stringi() {
  if (!libero_ || primaDelBlocco_ > voci_.size()) return;
  const char* vecchio = blocchi_.back().get();
  const size_t usati = size_t(libero_ - vecchio);
  auto nuovo = std::make_unique_for_overwrite<char[]>(std::max<size_t>(usati, 1));
  std::memcpy(nuovo.get(), vecchio, usati);
  for (size_t i = primaDelBlocco_; i < voci_.size(); ++i)
    voci_[i].testo = nuovo.get() + (voci_[i].testo - vecchio);
  blocchi_.back() = std::move(nuovo);
  libero_ = nullptr;
  liberi_ = 0;
}

void TRigheElenco::ChiudiSerie() {
  const size_t inizio = serie_.empty() ? 0 : serie_.back().fine;
  if (voci_.size() > inizio) serie_.push_back({voci_.size(), false});
}

void TRigheElenco::Accoda(TRigheElenco&& altre) {
  ChiudiSerie();
  const size_t base = voci_.size();
  altre.ChiudiSerie();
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

namespace {
// Parts of the merge for each thread: more than one, so that a thread the
// machine runs late leaves its parts to the others.
constexpr int kPartiPerFilo = 4;
}  // namespace

void TRigheElenco::Ordina() {
  ChiudiSerie();
  // The order changes: the lines of the last block are no longer the last ones.
  primaDelBlocco_ = voci_.size() + 1;
  const size_t n = voci_.size();
  // For a few thousand lines the merge takes less than starting threads.
  const int fili = n < kLineePerFili ? 1 : FiliPer(qsizetype(n), int(n));
  // The packed keys decide almost every comparison without reading the lines.
  auto confronta = [](const TVoce& a, const TVoce& b) {
    if (a.alta != b.alta) return a.alta < b.alta ? -1 : 1;
    if (a.bassa != b.bassa) return a.bassa < b.bassa ? -1 : 1;
    return ConfrontaUtf8({a.testo, qsizetype(a.lunghezza)}, {b.testo, qsizetype(b.lunghezza)});
  };
  auto prima = [&confronta](const TVoce& a, const TVoce& b) { return confronta(a, b) < 0; };
  {
    std::vector<std::pair<size_t, size_t>> daOrdinare;
    size_t inizio = 0;
    for (TSerie& s : serie_) {
      if (!s.ordinata && s.fine - inizio > 1) daOrdinare.push_back({inizio, s.fine});
      s.ordinata = true;
      inizio = s.fine;
    }
    InParallelo(int(daOrdinare.size()), fili, [&](int k) {
      const auto [da, a] = daOrdinare[size_t(k)];
      std::stable_sort(voci_.begin() + std::ptrdiff_t(da), voci_.begin() + std::ptrdiff_t(a),
                       prima);
    });
  }
  if (serie_.size() < 2) {
    voci_.shrink_to_fit();
    return;
  }
  // Every run merged with every other at once, in parts of the result that
  // the threads take in turn: one step, however many runs. Equal lines keep
  // their places in voci_ (the runs in file order): lines in list order and
  // equal ones by place is an order with no ties, so a line of the runs
  // (a splitter) cuts every run where the part before it ends.
  const size_t quanteSerie = serie_.size();
  std::vector<size_t> inizi{0};
  for (const TSerie& s : serie_) inizi.push_back(s.fine);
  auto primaDi = [&](size_t i, size_t j) {
    const int c = confronta(voci_[i], voci_[j]);
    return c != 0 ? c < 0 : i < j;
  };
  const size_t parti = fili > 1 ? size_t(fili) * kPartiPerFilo : 1;
  // tagli[k * quanteSerie + r]: where part k starts in run r.
  std::vector<size_t> tagli((parti + 1) * quanteSerie);
  for (size_t r = 0; r < quanteSerie; ++r) {
    tagli[r] = inizi[r];
    tagli[parti * quanteSerie + r] = inizi[r + 1];
  }
  if (parti > 1) {
    // Splitters from samples of every run, spread evenly in the result.
    std::vector<size_t> campioni;
    const size_t voluti = 64 * parti;
    for (size_t r = 0; r < quanteSerie; ++r) {
      const size_t lunga = inizi[r + 1] - inizi[r];
      const size_t m = lunga * voluti / n + 1;
      for (size_t q = 0; q < m; ++q) campioni.push_back(inizi[r] + (2 * q + 1) * lunga / (2 * m));
    }
    std::sort(campioni.begin(), campioni.end(), primaDi);
    for (size_t k = 1; k < parti; ++k) {
      const size_t divisore = campioni[k * campioni.size() / parti];
      for (size_t r = 0; r < quanteSerie; ++r) {
        size_t lo = inizi[r], hi = inizi[r + 1];
        while (lo < hi) {
          const size_t mezzo = lo + (hi - lo) / 2;
          if (primaDi(mezzo, divisore))
            lo = mezzo + 1;
          else
            hi = mezzo;
        }
        tagli[k * quanteSerie + r] = lo;
      }
    }
  }
  std::vector<TVoce> unite(n);
  InParallelo(int(parti), fili, [&](int parte) {
    const size_t k = size_t(parte);
    // The part's pieces of the runs, merged two by two, the earlier first
    // on equal lines, until one is left in its place in the result.
    struct TPezzo {
      const TVoce* inizio;
      size_t quante;
    };
    std::vector<TPezzo> pezzi;
    size_t posto = 0, quante = 0;
    for (size_t r = 0; r < quanteSerie; ++r) {
      const size_t da = tagli[k * quanteSerie + r], a = tagli[(k + 1) * quanteSerie + r];
      posto += da - inizi[r];
      quante += a - da;
      if (a > da) pezzi.push_back({voci_.data() + da, a - da});
    }
    if (pezzi.empty()) return;
    int livelli = 0;
    for (size_t m = pezzi.size(); m > 1; m = (m + 1) / 2) ++livelli;
    std::vector<TVoce> appoggio(livelli > 1 ? quante : 0);
    TVoce* const bersagli[2] = {unite.data() + posto, appoggio.data()};
    int turno = livelli % 2 ? 0 : 1;  // the last level writes into the result
    if (livelli == 0) std::copy_n(pezzi[0].inizio, pezzi[0].quante, bersagli[0]);
    while (pezzi.size() > 1) {
      TVoce* d = bersagli[turno];
      std::vector<TPezzo> fusi;
      for (size_t i = 0; i < pezzi.size(); i += 2) {
        const TPezzo& x = pezzi[i];
        TVoce* fine = i + 1 < pezzi.size()
                          ? std::merge(x.inizio, x.inizio + x.quante, pezzi[i + 1].inizio,
                                       pezzi[i + 1].inizio + pezzi[i + 1].quante, d, prima)
                          : std::copy_n(x.inizio, x.quante, d);
        fusi.push_back({d, size_t(fine - d)});
        d = fine;
      }
      pezzi = std::move(fusi);
      turno ^= 1;
    }
  });
  voci_ = std::move(unite);
  serie_.assign(1, {n, true});
}
