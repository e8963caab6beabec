#pragma once
// The number rules over the extended type F: long double where it has a
// 64-bit significand (x86-64), Boost's cpp_bin_float_double_extended
// elsewhere. Both must give the same results; the tests run both.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "common/core/Formati.h"
#include "common/core/Numeri.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/Testo.h"

#if defined(QUORVEL_HAVE_BOOST)
#include <boost/multiprecision/cpp_bin_float.hpp>
#endif

namespace Estesi {

#if defined(QUORVEL_HAVE_BOOST)
using TBoostEsteso = boost::multiprecision::cpp_bin_float_double_extended;
#if defined(QUORVEL_ESTESO_BOOST)
// Builds the whole program on the Boost type, to try it where long double would do.
using TEsteso = TBoostEsteso;
#else
using TEsteso =
    std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, TBoostEsteso>;
#endif
#else
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is narrower than 80 bits here: install Boost (Multiprecision)");
using TEsteso = long double;
#endif

// What differs between the two types.
template <class F>
struct Ops;

template <>
struct Ops<long double> {
  static long double Tronca(long double x) { return std::trunc(x); }
  static long double Arrotonda(long double x) { return std::round(x); }
  static double ADouble(long double x) { return static_cast<double>(x); }
  // `testo` is digits, "e" and a whole exponent: no decimal point, so the
  // C library's locale plays no part. Its range is checked beforehand.
  static long double Leggi(const std::string& testo) {
    return std::strtold(testo.c_str(), nullptr);
  }
};

#if defined(QUORVEL_HAVE_BOOST)
template <>
struct Ops<TBoostEsteso> {
  static TBoostEsteso Tronca(const TBoostEsteso& x) { return boost::multiprecision::trunc(x); }
  static TBoostEsteso Arrotonda(const TBoostEsteso& x) { return boost::multiprecision::round(x); }
  static double ADouble(const TBoostEsteso& x) { return x.template convert_to<double>(); }
  static TBoostEsteso Leggi(const std::string& testo) { return TBoostEsteso(testo.c_str()); }
};
#endif

template <class F>
F Potenza10(int n) {
  F f = 1;
  for (int i = 0; i < n; ++i) f *= 10;
  return f;
}

// The double nearest to x; nothing when x lies beyond the range of a double.
template <class F>
std::optional<double> ADouble(const F& x) {
  // From here on a value rounds to infinity: DBL_MAX plus half its last unit.
  static const F limite = F(std::numeric_limits<double>::max()) + F(std::ldexp(1.0, 970));
  const F modulo = x < 0 ? F(-x) : x;
  if (!(modulo < limite)) return std::nullopt;  // NaN as well
  return Ops<F>::ADouble(x);
}

template <class F>
std::optional<double> LeggiNumero(const QString& testo, QChar separatore) {
  const qsizetype n = testo.size();
  qsizetype i = 0;
  while (i < n && testo[i] == u' ') ++i;
  bool negativo = false;
  if (i < n && (testo[i] == u'+' || testo[i] == u'-')) negativo = testo[i++] == u'-';
  std::string cifre;           // significant digits, leading zeros dropped
  std::int64_t esponente = 0;  // value = cifre x 10^esponente
  bool qualcosa = false;
  for (; i < n && testo[i] >= u'0' && testo[i] <= u'9'; ++i) {
    qualcosa = true;
    if (!cifre.empty() || testo[i] != u'0') cifre += char(testo[i].unicode());
  }
  if (i < n && testo[i] == separatore) {
    qualcosa = true;
    for (++i; i < n && testo[i] >= u'0' && testo[i] <= u'9'; ++i) {
      if (!cifre.empty() || testo[i] != u'0') cifre += char(testo[i].unicode());
      --esponente;
    }
  }
  if (!qualcosa) return std::nullopt;
  if (i < n && (testo[i] == u'E' || testo[i] == u'e')) {
    ++i;
    bool espNegativo = false;
    if (i < n && (testo[i] == u'+' || testo[i] == u'-')) espNegativo = testo[i++] == u'-';
    std::int64_t e = 0;
    bool cifreEsp = false;
    for (; i < n && testo[i] >= u'0' && testo[i] <= u'9'; ++i) {
      cifreEsp = true;
      if (e < 1000000000) e = e * 10 + (testo[i].unicode() - u'0');
    }
    if (!cifreEsp) return std::nullopt;
    esponente += espNegativo ? -e : e;
  }
  while (i < n && testo[i] == u' ') ++i;
  if (i != n) return std::nullopt;

  if (cifre.empty()) return negativo ? -0.0 : 0.0;
  while (cifre.size() > 1 && cifre.back() == '0') {
    cifre.pop_back();
    ++esponente;
  }
  // Power of ten of the first digit: far beyond the range of a double either
  // way needs no arithmetic.
  const std::int64_t primo = esponente + std::int64_t(cifre.size()) - 1;
  if (primo > 310) return std::nullopt;
  if (primo < -400) return negativo ? -0.0 : 0.0;

  F valore;
  if (cifre.size() <= 19 && esponente >= -27 && esponente <= 27) {
    // Both operands are exact in F, so the one operation rounds correctly.
    const F m = F(std::stoull(cifre));
    valore =
        esponente >= 0 ? F(m * Potenza10<F>(int(esponente))) : F(m / Potenza10<F>(int(-esponente)));
  } else {
    valore = Ops<F>::Leggi(cifre + "e" + std::to_string(esponente));
  }
  const auto r = ADouble(valore);
  if (!r) return std::nullopt;
  return negativo ? -*r : *r;
}

template <class F>
std::optional<double> LeggiNumero(const QString& testo) {
  return LeggiNumero<F>(testo, FormatSettings().DecimalSeparator);
}

template <class F>
double Rounder(double X, int D) {
  const F f = D <= 0 ? F(1) : Potenza10<F>(D);
  F y;
  if (X >= 0) {
    y = F(X) * f;
    y += F(0.5);
    y = Ops<F>::Tronca(y);
  } else {
    y = Ops<F>::Arrotonda(F(F(X) * f));
  }
  y /= f;
  return ADouble(y).value_or(X);
}

inline QString ZeroImporto() {
  return QLatin1Char('0') + FormatSettings().DecimalSeparator + QStringLiteral("00");
}

template <class F>
std::optional<QString> NormalizzaImportoEsito(const QString& testo, int decimali) {
  if (Trim(testo).isEmpty()) return ZeroImporto();
  const auto x = LeggiNumero<F>(testo);
  if (!x) return std::nullopt;
  const QChar separatore = FormatSettings().DecimalSeparator;
  const std::optional<QString> scritto = ScriviNumero(Rounder<F>(*x, decimali));
  if (!scritto) return std::nullopt;
  QString s = *scritto;
  if (!s.contains(separatore)) s += separatore + QStringLiteral("00");
  if (RightStr(s, 2).at(0) == separatore) s += QLatin1Char('0');
  return s;
}

template <class F>
QString NormalizzaImporto(const QString& testo, int decimali) {
  return NormalizzaImportoEsito<F>(testo, decimali).value_or(ZeroImporto());
}

template <class F>
QString NormalizzaIntero(const QString& testo) {
  if (Trim(testo).isEmpty()) return QStringLiteral("0");
  const auto x = LeggiNumero<F>(testo);
  if (!x) return QStringLiteral("0");
  return ScriviNumero(Rounder<F>(*x, 0)).value_or(QStringLiteral("0"));
}

inline QString SeVuoto(const QString& testo, const QString& predefinito) {
  return Trim(testo).isEmpty() ? predefinito : testo;
}

// True when the text fits the product record's field: a longer one would be
// cut there silently (number texts are ASCII: a character is a byte).
inline bool NelCampo(const QString& testo, QString TSchedaProdotto::*membro) {
  for (const auto& c : CampiProdotto)
    if (c.Membro == membro) return Trim(testo).size() <= c.Larghezza;
  return false;
}

template <class Esito>
Esito FuoriCampo(Esito azzerato) {
  azzerato.fuoriCampo = true;
  return azzerato;
}

template <class F>
EsitoCalcolo Calcola(const QString& prezzo, const QString& percIva, const QString& prezzoConIva) {
  const EsitoCalcolo azzerato{false, ZeroImporto(), QStringLiteral("0"), ZeroImporto()};
  EsitoCalcolo e{true, SeVuoto(prezzo, ZeroImporto()), SeVuoto(percIva, QStringLiteral("0")),
                 SeVuoto(prezzoConIva, ZeroImporto())};
  const auto P = LeggiNumero<F>(e.prezzo);
  const auto R = LeggiNumero<F>(e.percIva);
  if (!P || !R) return azzerato;
  // A result beyond the range of a double fits no field.
  const auto T = ADouble(F(F(*P) * F(*R)) / F(100));
  if (!T) return FuoriCampo(azzerato);
  const auto G = ADouble(F(F(*P) + F(*T)));
  const auto scritto = G ? ScriviNumero(*G) : std::nullopt;
  if (!scritto) return FuoriCampo(azzerato);
  const auto testo = NormalizzaImportoEsito<F>(*scritto, 2);
  if (!testo) return azzerato;
  e.prezzoConIva = *testo;
  if (!NelCampo(e.prezzo, &TSchedaProdotto::Prezzo) ||
      !NelCampo(e.percIva, &TSchedaProdotto::PercIva) ||
      !NelCampo(e.prezzoConIva, &TSchedaProdotto::PrezzoConIva))
    return FuoriCampo(azzerato);
  return e;
}

template <class F>
EsitoCalcolo Scorpora(const QString& prezzo, const QString& percIva, const QString& prezzoConIva) {
  const EsitoCalcolo azzerato{false, ZeroImporto(), QStringLiteral("0"), ZeroImporto()};
  EsitoCalcolo e{true, prezzo, SeVuoto(percIva, QStringLiteral("0")),
                 SeVuoto(prezzoConIva, ZeroImporto())};
  const auto R = LeggiNumero<F>(e.percIva);
  const auto G = LeggiNumero<F>(e.prezzoConIva);
  if (!R || !G) return azzerato;
  const F divisore = F(100) + F(*R);
  if (divisore == 0) return azzerato;  // a rate of -100
  const auto P = ADouble(F(F(*G) * F(100)) / divisore);
  const auto scritto = P ? ScriviNumero(*P) : std::nullopt;
  const auto aliquota = ScriviNumero(*R);
  if (!scritto || !aliquota) return FuoriCampo(azzerato);
  const auto testo = NormalizzaImportoEsito<F>(*scritto, 2);
  if (!testo) return azzerato;
  e.prezzo = *testo;
  e.percIva = *aliquota;
  if (!NelCampo(e.prezzo, &TSchedaProdotto::Prezzo) ||
      !NelCampo(e.percIva, &TSchedaProdotto::PercIva) ||
      !NelCampo(e.prezzoConIva, &TSchedaProdotto::PrezzoConIva))
    return FuoriCampo(azzerato);
  return e;
}

template <class F>
EsitoValore CalcolaValore(const QString& costo, const QString& giacenza, const QString& valore) {
  const EsitoValore azzerato{false, ZeroImporto(), QStringLiteral("0"), ZeroImporto()};
  EsitoValore e{true, SeVuoto(costo, ZeroImporto()), SeVuoto(giacenza, QStringLiteral("0")),
                SeVuoto(valore, ZeroImporto())};
  const auto C = LeggiNumero<F>(e.costo);
  const auto Q = LeggiNumero<F>(e.giacenza);
  if (!C || !Q) return azzerato;
  const auto V = ADouble(F(F(*C) * F(*Q)));
  const auto scritto = V ? ScriviNumero(*V) : std::nullopt;
  if (!scritto) return FuoriCampo(azzerato);
  const auto testo = NormalizzaImportoEsito<F>(*scritto, 2);
  if (!testo) return azzerato;
  e.valore = *testo;
  if (!NelCampo(e.costo, &TSchedaProdotto::Costo) ||
      !NelCampo(e.giacenza, &TSchedaProdotto::Giacenza) ||
      !NelCampo(e.valore, &TSchedaProdotto::Valore))
    return FuoriCampo(azzerato);
  return e;
}

}  // namespace Estesi
