// The number rules run on both extended types: long double (x86-64) and
// Boost's 64-bit-significand binary float, the one used where long double is
// narrower. Both must give the tables' results.

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>

#include "common/core/Numeri.h"
#include "common/core/NumeriEstesi.h"
#include "tests/harness/Harness.h"

namespace {
const std::optional<double> kFallisce = std::nullopt;
}

template <class F>
class NumeriEstesi : public QuorvelTest {};

// long double counts only where it has the 64-bit significand (not on ARM).
constexpr bool kLongDoubleEsteso = std::numeric_limits<long double>::digits == 64;
#if defined(QUORVEL_HAVE_BOOST)
using TipiEstesi =
    std::conditional_t<kLongDoubleEsteso, ::testing::Types<long double, Estesi::TBoostEsteso>,
                       ::testing::Types<Estesi::TBoostEsteso>>;
#else
using TipiEstesi = ::testing::Types<long double>;
#endif

class NomeTipo {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, long double> ? "LongDouble" : "Boost";
  }
};
TYPED_TEST_SUITE(NumeriEstesi, TipiEstesi, NomeTipo);

TYPED_TEST(NumeriEstesi, ReadingANumber) {
  struct Caso {
    const char* testo;
    std::optional<double> valore;
  };
  const Caso casi[] = {
      {",", 0.0},
      {",5", 0.5},
      {"5,", 5.0},
      {"  12  ", 12.0},
      {"007", 7.0},
      {"1,2,3", kFallisce},
      {"1.5", kFallisce},
      {"-", kFallisce},
      {"", kFallisce},
      {"   ", kFallisce},
      {"+4", 4.0},
      {"-2,25", -2.25},
      {"1E3", 1000.0},
      {"1,5e-2", 0.015},
      {"2e+2 ", 200.0},
      {",E5", 0.0},
      {"E5", kFallisce},
      {"1E", kFallisce},
      {"1E+", kFallisce},
      {"\t1", kFallisce},
      {"1 2", kFallisce},
      {"12a", kFallisce},
      {"--1", kFallisce},
      {"0,1", 0.1},
      {"1,525", 1.525},
      {"19,99", 19.99},
      {"1e400", kFallisce},
      {"-1e400", kFallisce},
      {"1e-400", 0.0},
      {"12345678901234567890123", 12345678901234567890123.0},
      {"0,000000000000000000000000000001", 1e-30},
      {"1,7976931348623157E308", std::numeric_limits<double>::max()},
      {"1,79769313486232E308", kFallisce},  // just beyond the largest double
  };
  for (const auto& c : casi) {
    const auto v = Estesi::LeggiNumero<TypeParam>(QString::fromLatin1(c.testo));
    EXPECT_EQ(v, c.valore) << '"' << c.testo << '"';
  }
}

TEST(Numeri, WritingANumber) {
  ImpostaFormati();
  struct Caso {
    double valore;
    const char* testo;
  };
  const Caso casi[] = {
      {12.2, "12,2"},
      {3, "3"},
      {0.5, "0,5"},
      {-4.5, "-4,5"},
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0,3"},  // 15 significant digits
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {123456789.123456789, "123456789,123457"},
      {999999999999999.0, "999999999999999"},
      // Plain digits at every size: no exponent.
      {1e15, "1000000000000000"},
      {1.5e15, "1500000000000000"},
      {-1.5e15, "-1500000000000000"},
      {9999999999999999.0, "10000000000000000"},
      {1e21, "1000000000000000000000"},
      {1234567890123456789.0, "1234567890123460000"},
      {0.00001, "0,00001"},
      {0.000012345, "0,000012345"},
      {1e-6, "0,000001"},
      {2.5e-7, "0,00000025"},
      {-1.25e-10, "-0,000000000125"},
      {24.387800000000002, "24,3878"},
      {0.844262295081967, "0,844262295081967"},
      {12345678901234.25, "12345678901234,3"},  // exactly halfway at 15 digits: up
      {12345678901234.75, "12345678901234,8"},
      // Near halfway at 15 digits: the exact binary value decides.
      {0.1234567890123445, "0,123456789012344"},  // just below
      {1234.567890123445, "1234,56789012345"},    // just above
      {9.999999999999995, "9,99999999999999"},    // just below
      {2.000000000000005, "2"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(ScriviNumero(c.valore), QString::fromLatin1(c.testo)) << c.valore;
  // No text reads back as a value that is not finite: there is none to write.
  for (double x :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(ScriviNumero(x), std::nullopt) << x;
}

// What ScriviNumero wrote reads back as the number the text shows, and
// writing that gives the same text; the reading is within the 15 digits of
// the value written (or the one step of the smallest doubles).
void LeggeLoStessoNumero(double x) {
  const std::optional<QString> scritto = ScriviNumero(x);
  ASSERT_TRUE(scritto.has_value()) << x;
  const QString t = *scritto;
  for (QChar c : t) ASSERT_TRUE(c.isDigit() || c == u',' || c == u'-') << t.toStdString();
  const auto y = LeggiNumero(t);
  ASSERT_TRUE(y.has_value()) << x << " as " << t.toStdString();
  EXPECT_EQ(ScriviNumero(*y), t) << x;
  EXPECT_NEAR(*y, x, std::max(std::fabs(x) * 1e-14, std::numeric_limits<double>::denorm_min()))
      << t.toStdString();
}

TEST(Numeri, WrittenNumbersReadBack) {
  ImpostaFormati();
  using L = std::numeric_limits<double>;
  for (double x : {1e15, -1e15, 1.5e15, 9999999999999999.0, 1e21, 1e300, L::max(), -L::max(),
                   std::nextafter(L::max(), 0.0), 1.79769313486231e308, 1.797693134862315e308,
                   L::min(), L::denorm_min(), -L::denorm_min(), 1e-6, 2.5e-7})
    LeggeLoStessoNumero(x);
  // The largest doubles keep the 15 digits that do not pass the largest one.
  EXPECT_EQ(ScriviNumero(L::max()), QStringLiteral("179769313486231") + QString(294, u'0'));

  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> esponente(-30, 30);
  for (int i = 0; i < 20000; ++i) LeggeLoStessoNumero(mantissa(g) * std::pow(10.0, esponente(g)));
  // Any finite double, from any bit pattern.
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bit = g();
    double x;
    std::memcpy(&x, &bit, sizeof x);
    if (std::isfinite(x)) LeggeLoStessoNumero(x);
  }
}

TYPED_TEST(NumeriEstesi, Rounder) {
  struct Caso {
    double x;
    int d;
    double atteso;
  };
  const Caso casi[] = {
      {12.345, 2, 12.35},    {0.125, 2, 0.13},     {1.525, 2, 1.52},   {2.675, 2, 2.67},
      {2.5, 0, 3},           {0.4, 0, 0},          {-3, 0, -3},        {-2.4, 0, -2},
      {-4.5, 2, -4.5},       {-2.5, 0, -3},        {-1.525, 2, -1.52}, {-0.125, 2, -0.13},
      {12.3456, 4, 12.3456}, {0.12345, 4, 0.1235}, {7.6, -1, 8},       {1e300, 4, 1e300},
      {-0.1, 1, -0.1},       {0.1, 1, 0.1},        {0, 2, 0},
  };
  for (const auto& c : casi)
    EXPECT_EQ(Estesi::Rounder<TypeParam>(c.x, c.d), c.atteso) << c.x << " at " << c.d;
}

TEST(Numeri, PlainDoubleArithmeticWouldRoundHalfwayCasesUp) {
  // The reason for the extended type: in doubles 1.525 x 100 + 0.5 reaches 153.
  EXPECT_EQ(std::trunc(1.525 * 100 + 0.5) / 100, 1.53);
  EXPECT_EQ(Rounder(1.525, 2), 1.52);
}

TYPED_TEST(NumeriEstesi, Normalisations) {
  struct Caso {
    const char* testo;
    const char* importo4;
    const char* importo2;
    const char* intero;
  };
  const Caso casi[] = {
      {"", "0,00", "0,00", "0"},
      {"   ", "0,00", "0,00", "0"},
      {"12", "12,00", "12,00", "12"},
      {"007", "7,00", "7,00", "7"},
      {",", "0,00", "0,00", "0"},
      {",5", "0,50", "0,50", "1"},
      {"5,", "5,00", "5,00", "5"},
      {"1,2", "1,20", "1,20", "1"},
      {"2,5", "2,50", "2,50", "3"},
      {"12,3456", "12,3456", "12,35", "12"},
      {"0,12345", "0,1235", "0,12", "0"},
      {"1,2,3", "0,00", "0,00", "0"},
      {"-3", "-3,00", "-3,00", "-3"},
      {",25", "0,25", "0,25", "0"},
      {"12,5", "12,50", "12,50", "13"},
      {"1,525", "1,525", "1,52", "2"},
      {"abc", "0,00", "0,00", "0"},
      {"-0,3", "-0,30", "-0,30", "0"},
      // Once "1E15,00", which read as no number.
      {"1000000000000000", "1000000000000000,00", "1000000000000000,00", "1000000000000000"},
  };
  for (const auto& c : casi) {
    const QString t = QString::fromLatin1(c.testo);
    EXPECT_EQ(Estesi::NormalizzaImporto<TypeParam>(t, 4), QString::fromLatin1(c.importo4))
        << '"' << c.testo << '"';
    EXPECT_EQ(Estesi::NormalizzaImporto<TypeParam>(t, 2), QString::fromLatin1(c.importo2))
        << '"' << c.testo << '"';
    EXPECT_EQ(Estesi::NormalizzaIntero<TypeParam>(t), QString::fromLatin1(c.intero))
        << '"' << c.testo << '"';
  }
  // At the end of a calculation a text that is not a number is a failure, not 0,00.
  EXPECT_FALSE(Estesi::NormalizzaImportoEsito<TypeParam>(QStringLiteral("1,2,3"), 2).has_value());
  EXPECT_EQ(Estesi::NormalizzaImportoEsito<TypeParam>(QStringLiteral(" "), 2),
            QStringLiteral("0,00"));
}

TYPED_TEST(NumeriEstesi, CalculationTable) {
  struct Caso {
    int tipo;  // 0 Calcola, 1 Scorpora, 2 Calcola valore
    const char* a;
    const char* b;
    const char* risultato;
  };
  const Caso casi[] = {
      {0, "10", "22", "12,20"},   {0, "19,99", "22", "24,39"}, {0, "1,25", "22", "1,52"},
      {0, "0,25", "22", "0,30"},  {0, "5", "0", "5,00"},       {1, "12,20", "22", "10,00"},
      {1, "1,03", "22", "0,84"},  {1, "1,08", "22", "0,89"},   {0, "0,84", "22", "1,02"},
      {0, "0,89", "22", "1,09"},  {2, "1,50", "3", "4,50"},    {2, "0,333", "3", "1,00"},
      {2, "1,50", "-3", "-4,50"},
  };
  for (const auto& c : casi) {
    const QString a = QString::fromLatin1(c.a), b = QString::fromLatin1(c.b);
    QString risultato;
    bool valido = false;
    if (c.tipo == 0) {
      const auto e = Estesi::Calcola<TypeParam>(a, b, QStringLiteral("99,99"));
      risultato = e.prezzoConIva;
      valido = e.valido && e.prezzo == a && e.percIva == b;
    } else if (c.tipo == 1) {
      const auto e = Estesi::Scorpora<TypeParam>(QStringLiteral("99,99"), b, a);
      risultato = e.prezzo;
      valido = e.valido && e.prezzoConIva == a && e.percIva == b;
    } else {
      const auto e = Estesi::CalcolaValore<TypeParam>(a, b, QStringLiteral("99,99"));
      risultato = e.valore;
      valido = e.valido && e.costo == a && e.giacenza == b;
    }
    EXPECT_TRUE(valido) << c.tipo << ' ' << c.a << ' ' << c.b;
    EXPECT_EQ(risultato, QString::fromLatin1(c.risultato)) << c.tipo << ' ' << c.a << ' ' << c.b;
  }
}

TYPED_TEST(NumeriEstesi, CalcolaDefaultsAndFailures) {
  const auto vuoto = Estesi::Calcola<TypeParam>(QString(), QStringLiteral("  "), QString());
  EXPECT_TRUE(vuoto.valido);
  EXPECT_EQ(vuoto.prezzo, QStringLiteral("0,00"));
  EXPECT_EQ(vuoto.percIva, QStringLiteral("0"));
  EXPECT_EQ(vuoto.prezzoConIva, QStringLiteral("0,00"));

  // A price typed as 1,2,3: everything zeroed.
  const auto sbagliato = Estesi::Calcola<TypeParam>(QStringLiteral("1,2,3"), QStringLiteral("22"),
                                                    QStringLiteral("5,00"));
  EXPECT_FALSE(sbagliato.valido);
  EXPECT_EQ(sbagliato.prezzo, QStringLiteral("0,00"));
  EXPECT_EQ(sbagliato.percIva, QStringLiteral("0"));
  EXPECT_EQ(sbagliato.prezzoConIva, QStringLiteral("0,00"));

  // The old price with VAT is not read: a bad one is simply recomputed.
  const auto ricalcolato = Estesi::Calcola<TypeParam>(QStringLiteral("10"), QStringLiteral("22"),
                                                      QStringLiteral("1,2,3"));
  EXPECT_TRUE(ricalcolato.valido);
  EXPECT_EQ(ricalcolato.prezzoConIva, QStringLiteral("12,20"));

  // A result beyond the range of a double is a failure too.
  EXPECT_FALSE(
      Estesi::Calcola<TypeParam>(QStringLiteral("1E308"), QStringLiteral("99"), QString()).valido);
}

// The record keeps 15 characters of an amount (2 of the rate): a text that
// the field would cut is a failure of the calculation, told apart from an
// input that is no number.
TYPED_TEST(NumeriEstesi, AResultTooWideForItsFieldIsAFailure) {
  struct Caso {
    int tipo;  // 0 Calcola, 1 Scorpora, 2 Calcola valore
    const char* a;
    const char* b;
    const char* risultato;  // nullptr: too wide
  };
  const Caso casi[] = {
      {0, "500000000000000", "100", nullptr},  // 10^15, once "1E15,00"
      {0, "500000000000000", "99", nullptr},
      {0, "999999999999", "22", nullptr},  // 1219999999998,78
      {0, "819672131147", "22", "999999999999,34"},
      {0, "-81967213114", "22", "-99999999999,08"},
      {0, "-819672131147", "22", nullptr},
      {1, "999999999999999", "0", nullptr},  // 999999999999999,00
      {1, "999999999999,99", "0", "999999999999,99"},
      {1, "12,20", "100", nullptr},           // the rate written back has 3 characters
      {2, "100000000000", "10000", nullptr},  // 10^15
      {2, "1000000000000", "1", nullptr},     // 1000000000000,00
      {2, "999999999999,99", "1", "999999999999,99"},
      {2, "0", "10000000000000000", nullptr},  // a stock the field would cut
      {2, "1,5", "-99999999999", nullptr},     // -149999999998,50
  };
  for (const auto& c : casi) {
    const QString a = QString::fromLatin1(c.a), b = QString::fromLatin1(c.b);
    bool valido = false, fuori = false;
    QString risultato;
    if (c.tipo == 0) {
      const auto e = Estesi::Calcola<TypeParam>(a, b, QString());
      valido = e.valido, fuori = e.fuoriCampo, risultato = e.prezzoConIva;
      if (!e.valido) {
        EXPECT_EQ(QStringList({e.prezzo, e.percIva, e.prezzoConIva}),
                  QStringList({"0,00", "0", "0,00"}));
      }
    } else if (c.tipo == 1) {
      const auto e = Estesi::Scorpora<TypeParam>(QString(), b, a);
      valido = e.valido, fuori = e.fuoriCampo, risultato = e.prezzo;
      if (!e.valido) {
        EXPECT_EQ(QStringList({e.prezzo, e.percIva, e.prezzoConIva}),
                  QStringList({"0,00", "0", "0,00"}));
      }
    } else {
      const auto e = Estesi::CalcolaValore<TypeParam>(a, b, QString());
      valido = e.valido, fuori = e.fuoriCampo, risultato = e.valore;
      if (!e.valido) {
        EXPECT_EQ(QStringList({e.costo, e.giacenza, e.valore}), QStringList({"0,00", "0", "0,00"}));
      }
    }
    EXPECT_EQ(valido, c.risultato != nullptr) << c.tipo << ' ' << c.a << ' ' << c.b;
    EXPECT_EQ(fuori, c.risultato == nullptr) << c.tipo << ' ' << c.a << ' ' << c.b;
    if (c.risultato) {
      EXPECT_EQ(risultato, QString::fromLatin1(c.risultato)) << c.tipo << ' ' << c.a << ' ' << c.b;
    }
  }
  // An input that is no number is no matter of width.
  EXPECT_FALSE(
      Estesi::CalcolaValore<TypeParam>(QStringLiteral("1,2,3"), QStringLiteral("1"), QString())
          .fuoriCampo);
  EXPECT_FALSE(
      Estesi::Calcola<TypeParam>(QStringLiteral("x"), QStringLiteral("1"), QString()).fuoriCampo);
}

TYPED_TEST(NumeriEstesi, ScorporaDefaultsAndFailures) {
  const auto e = Estesi::Scorpora<TypeParam>(QStringLiteral("x"), QStringLiteral("07"),
                                             QStringLiteral(" 12,20 "));
  EXPECT_TRUE(e.valido);
  EXPECT_EQ(e.prezzo, QStringLiteral("11,40"));
  EXPECT_EQ(e.percIva, QStringLiteral("7"));             // written back as a number
  EXPECT_EQ(e.prezzoConIva, QStringLiteral(" 12,20 "));  // the typed text stays

  const auto vuoto = Estesi::Scorpora<TypeParam>(QString(), QString(), QString());
  EXPECT_TRUE(vuoto.valido);
  EXPECT_EQ(vuoto.prezzo, QStringLiteral("0,00"));
  EXPECT_EQ(vuoto.percIva, QStringLiteral("0"));
  EXPECT_EQ(vuoto.prezzoConIva, QStringLiteral("0,00"));

  for (const char* aliquota : {"2,2,", "-100"}) {
    const auto f = Estesi::Scorpora<TypeParam>(QStringLiteral("3"), QString::fromLatin1(aliquota),
                                               QStringLiteral("12,20"));
    EXPECT_FALSE(f.valido) << aliquota;
    EXPECT_EQ(f.prezzo, QStringLiteral("0,00"));
    EXPECT_EQ(f.percIva, QStringLiteral("0"));
    EXPECT_EQ(f.prezzoConIva, QStringLiteral("0,00"));
  }
}

// Results beyond the range of a double (from stored texts such as "1E300",
// which no key of the card types) have no number text: they are values that
// fit no field, zeroed and warned about.
TYPED_TEST(NumeriEstesi, ResultsBeyondTheRangeOfADoubleFitNoField) {
  const QString grande = QStringLiteral("1E300");
  const auto v = Estesi::CalcolaValore<TypeParam>(grande, QStringLiteral("1E10"), QString());
  EXPECT_FALSE(v.valido);
  EXPECT_TRUE(v.fuoriCampo);
  EXPECT_EQ(QStringList({v.costo, v.giacenza, v.valore}), QStringList({"0,00", "0", "0,00"}));
  const auto c =
      Estesi::Calcola<TypeParam>(QStringLiteral("1,7E308"), QStringLiteral("99"), QString());
  EXPECT_FALSE(c.valido);
  EXPECT_TRUE(c.fuoriCampo);
  EXPECT_EQ(QStringList({c.prezzo, c.percIva, c.prezzoConIva}), QStringList({"0,00", "0", "0,00"}));
  const auto s =
      Estesi::Scorpora<TypeParam>(QString(), QStringLiteral("-99"), QStringLiteral("1,7E308"));
  EXPECT_FALSE(s.valido);
  EXPECT_TRUE(s.fuoriCampo);
  EXPECT_EQ(QStringList({s.prezzo, s.percIva, s.prezzoConIva}), QStringList({"0,00", "0", "0,00"}));
}

TYPED_TEST(NumeriEstesi, CalcolaValoreDefaultsAndFailures) {
  const auto vuoto = Estesi::CalcolaValore<TypeParam>(QString(), QString(), QString());
  EXPECT_TRUE(vuoto.valido);
  EXPECT_EQ(vuoto.costo, QStringLiteral("0,00"));
  EXPECT_EQ(vuoto.giacenza, QStringLiteral("0"));
  EXPECT_EQ(vuoto.valore, QStringLiteral("0,00"));

  const auto f = Estesi::CalcolaValore<TypeParam>(QStringLiteral("1,50"), QStringLiteral("3-"),
                                                  QStringLiteral("4,50"));
  EXPECT_FALSE(f.valido);
  EXPECT_EQ(f.costo, QStringLiteral("0,00"));
  EXPECT_EQ(f.giacenza, QStringLiteral("0"));
  EXPECT_EQ(f.valore, QStringLiteral("0,00"));
}

#if defined(QUORVEL_HAVE_BOOST)
// Beyond the tables: both extended types agree on many random inputs.
TEST(Numeri, BothExtendedTypesAgree) {
  if (!kLongDoubleEsteso) GTEST_SKIP() << "long double has no 64-bit significand here";
  ImpostaFormati();
  using B = Estesi::TBoostEsteso;
  std::mt19937_64 g(2026);
  std::uniform_int_distribution<int> cifre(1, 22), virgola(0, 22), esponente(-320, 320),
      decimali(-1, 6);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    QString t;
    const int n = cifre(g), v = virgola(g);
    for (int k = 0; k < n; ++k) {
      if (k == v) t += QLatin1Char(',');
      t += QChar(u'0' + cifra(g));
    }
    if (i % 3 == 0) t += QStringLiteral("E%1").arg(esponente(g));
    const auto a = Estesi::LeggiNumero<long double>(t);
    const auto b = Estesi::LeggiNumero<B>(t);
    ASSERT_EQ(a, b) << t.toStdString();
    if (!a) continue;
    for (double x : {*a, -*a, *a / 1000, -*a / 1000}) {
      const int d = decimali(g);
      ASSERT_EQ(Estesi::Rounder<long double>(x, d), Estesi::Rounder<B>(x, d))
          << t.toStdString() << " at " << d;
    }
  }
}
#endif
