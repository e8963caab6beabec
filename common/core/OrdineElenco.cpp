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
// The first 16 bytes of a line, folded, packed as TChiaveOrdine packs characters.
struct TChiaveUtf8 {
  quint64 alta, bassa;
  size_t indice;
};

// Lines below which the runs are merged on the calling thread alone.
constexpr size_t kLineePerFili = 30000;

TChiaveUtf8 ChiaveUtf8(QByteArrayView riga, size_t indice) {
  const auto* d = reinterpret_cast<const unsigned char*>(riga.data());
  if (riga.size() >= 16) return {Otto(d), Otto(d + 8), indice};
  quint64 parti[2] = {0, 0};
  const qsizetype n = riga.size();
  for (qsizetype i = 0; i < n; ++i)
    parti[i / 8] |= quint64(MaiuscolaAZ8(d[i])) << (56 - 8 * (i % 8));
  return {parti[0], parti[1], indice};
}
}  // namespace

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

void TRigheElenco::Ordina() {
  ChiudiSerie();
  // The order changes: the lines of the last block are no longer the last ones.
  primaDelBlocco_ = voci_.size() + 1;
  size_t inizio = 0;
  for (TSerie& s : serie_) {
    if (!s.ordinata && s.fine - inizio > 1) {
      // The packed keys decide almost every comparison without reading the lines.
      std::vector<TChiaveUtf8> chiavi;
      chiavi.reserve(s.fine - inizio);
      for (size_t i = inizio; i < s.fine; ++i)
        chiavi.push_back(ChiaveUtf8({voci_[i].testo, qsizetype(voci_[i].lunghezza)}, i));
      std::stable_sort(
          chiavi.begin(), chiavi.end(), [this](const TChiaveUtf8& a, const TChiaveUtf8& b) {
            if (a.alta != b.alta) return a.alta < b.alta;
            if (a.bassa != b.bassa) return a.bassa < b.bassa;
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
    for (size_t k = 0; k < serie_.size(); k += 2) {
      const size_t meta = serie_[k].fine;
      const size_t fine = k + 1 < serie_.size() ? serie_[k + 1].fine : meta;
      unioni.push_back({da, meta, fine});
      unite.push_back({fine, true});
      da = fine;
    }
    // The merges of a level are apart from each other; for a few thousand
    // lines they take less than starting threads.
    const int fili =
        voci_.size() < kLineePerFili ? 1 : FiliPer(qsizetype(unioni.size()), int(unioni.size()));
    InParallelo(int(unioni.size()), fili, [&](int k) {
      const TUnione& u = unioni[size_t(k)];
      std::merge(voci_.begin() + std::ptrdiff_t(u.da), voci_.begin() + std::ptrdiff_t(u.meta),
                 voci_.begin() + std::ptrdiff_t(u.meta), voci_.begin() + std::ptrdiff_t(u.fine),
                 appoggio.begin() + std::ptrdiff_t(u.da), prima);
    });
    voci_.swap(appoggio);
    serie_ = std::move(unite);
  }
  voci_.shrink_to_fit();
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
