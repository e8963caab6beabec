#pragma once
// The number rules over the extended type F: long double where it has a
// 64-bit significand (x86-64), Boost's cpp_bin_float_double_extended
// elsewhere. Both must give the same results; the tests run both.

#include <QString>
#include <array>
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

// The record field that keeps each text of a calculation, in the order of
// its result's texts.
template <class Esito>
inline constexpr std::array<QString TSchedaProdotto::*, 3> kCampiEsito{};
template <>
inline constexpr std::array<QString TSchedaProdotto::*, 3> kCampiEsito<EsitoCalcolo>{
    &TSchedaProdotto::Prezzo, &TSchedaProdotto::PercIva, &TSchedaProdotto::PrezzoConIva};
template <>
inline constexpr std::array<QString TSchedaProdotto::*, 3> kCampiEsito<EsitoValore>{
    &TSchedaProdotto::Costo, &TSchedaProdotto::Giacenza, &TSchedaProdotto::Valore};

// The texts a calculation starts from: the edits' own, a blank amount read as
// "0,00", a blank rate or stock as "0".
template <class Esito>
Esito Iniziale(const QString& importo, const QString& intero, const QString& altroImporto) {
  const auto seVuoto = [](const QString& testo, const QString& zero) {
    return Trim(testo).isEmpty() ? zero : testo;
  };
  return Esito{true, seVuoto(importo, ZeroImporto()), seVuoto(intero, QStringLiteral("0")),
               seVuoto(altroImporto, ZeroImporto())};
}

// The zeroed texts the card shows when a calculation gives nothing.
template <class Esito>
Esito Azzerato(bool fuoriCampo = false) {
  Esito e{false, ZeroImporto(), QStringLiteral("0"), ZeroImporto()};
  e.fuoriCampo = fuoriCampo;
  return e;
}

// True when the text fits the product record's field: a longer one would be
// cut there silently (number texts are ASCII: a character is a byte).
inline bool NelCampo(const QString& testo, QString TSchedaProdotto::*membro) {
  for (const auto& c : CampiProdotto)
    if (c.Membro == membro) return Trim(testo).size() <= c.Larghezza;
  return false;
}

// What a calculation's rule gives: the result, nothing when it lies beyond
// the range of a double (no text holds it), or no result at all for inputs
// that make none (the texts are zeroed as for an input that is no number).
struct TRisultato {
  std::optional<double> valore;
  bool nessuno = false;
};

// The card's three calculations. `e` holds the edits' texts (Iniziale); the
// two at `primo` and `secondo` are read as numbers, the rule gives the result
// from them (and may write the texts it read) and the result goes, rounded to
// two decimals, into the text at `risultato`; then every text must fit its
// field of the product record.
template <class F, class Esito, class Regola>
Esito Calcolo(Esito e, QString Esito::*primo, QString Esito::*secondo, QString Esito::*risultato,
              Regola regola) {
  const auto x = LeggiNumero<F>(e.*primo);
  const auto y = LeggiNumero<F>(e.*secondo);
  if (!x || !y) return Azzerato<Esito>();
  const TRisultato r = regola(e, *x, *y);
  if (r.nessuno) return Azzerato<Esito>();
  const auto scritto = r.valore ? ScriviNumero(*r.valore) : std::nullopt;
  if (!scritto) return Azzerato<Esito>(true);
  const auto testo = NormalizzaImportoEsito<F>(*scritto, 2);
  if (!testo) return Azzerato<Esito>();
  e.*risultato = *testo;
  const auto& [valido, uno, due, tre, fuoriCampo] = e;
  const auto& campi = kCampiEsito<Esito>;
  if (!NelCampo(uno, campi[0]) || !NelCampo(due, campi[1]) || !NelCampo(tre, campi[2]))
    return Azzerato<Esito>(true);
  return e;
}

template <class F>
EsitoCalcolo Calcola(const QString& prezzo, const QString& percIva, const QString& prezzoConIva) {
  using E = EsitoCalcolo;
  return Calcolo<F>(Iniziale<E>(prezzo, percIva, prezzoConIva), &E::prezzo, &E::percIva,
                    &E::prezzoConIva, [](E&, double P, double R) -> TRisultato {
                      const auto T = ADouble(F(F(P) * F(R)) / F(100));
                      if (!T) return {};
                      return {ADouble(F(F(P) + F(*T)))};
                    });
}

template <class F>
EsitoCalcolo Scorpora(const QString& prezzo, const QString& percIva, const QString& prezzoConIva) {
  using E = EsitoCalcolo;
  return Calcolo<F>(Iniziale<E>(prezzo, percIva, prezzoConIva), &E::percIva, &E::prezzoConIva,
                    &E::prezzo, [](E& e, double R, double G) -> TRisultato {
                      const F divisore = F(100) + F(R);
                      if (divisore == 0) return {std::nullopt, true};  // a rate of -100
                      const auto aliquota = ScriviNumero(R);
                      if (!aliquota) return {};
                      e.percIva = *aliquota;
                      return {ADouble(F(F(G) * F(100)) / divisore)};
                    });
}

template <class F>
EsitoValore CalcolaValore(const QString& costo, const QString& giacenza, const QString& valore) {
  using E = EsitoValore;
  return Calcolo<F>(Iniziale<E>(costo, giacenza, valore), &E::costo, &E::giacenza, &E::valore,
                    [](E&, double C, double Q) -> TRisultato { return {ADouble(F(F(C) * F(Q)))}; });
}

}  // namespace Estesi
