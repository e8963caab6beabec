// The fills' own way of gathering lines: each line written straight from its
// record's bytes, runs of records worked on apart and joined, the lines put
// into list order across runs. Whatever the runs, the result must be the one
// of the plain scan in order with the lines built from the decoded records.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/Numeri.h"
#include "common/core/OrdineElenco.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/RigaElenco.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Fili.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Tratti.h"

namespace {

class Casuale {
 public:
  explicit Casuale(std::uint64_t seme) : stato_(seme) {}
  int Tra(int a, int b) {
    stato_ = stato_ * 6364136223846793005ull + 1442695040888963407ull;
    return a + int((stato_ >> 33) % std::uint64_t(b - a + 1));
  }

 private:
  std::uint64_t stato_;
};

// A record of random bytes: every length byte from 0 to a little past the
// width, texts of blanks, controls, letters, digits and bytes above 0x7F
// (the euro sign, an undefined byte, a non-breaking space, accents).
template <class S, std::size_t N>
QByteArray RecordCasuale(Casuale& c, const std::array<TCampo<S>, N>& campi) {
  static const unsigned char byte[] = {' ', ' ', '\t', 0,    'a',  'z',  'A',  'Z',  '0',  '9',
                                       ',', '_', 0x80, 0x81, 0x8D, 0x99, 0xA0, 0xC8, 0xE8, 0xFF};
  QByteArray r(S::Dimensione, '\0');
  for (const auto& campo : campi) {
    r[campo.Offset] =
        char(c.Tra(0, 4) == 0 ? c.Tra(0, 255) : c.Tra(0, std::min(campo.Larghezza, 60)));
    for (int i = 1; i <= campo.Larghezza; ++i)
      r[campo.Offset + i] = char(byte[c.Tra(0, int(sizeof byte) - 1)]);
  }
  return r;
}

template <class S>
QString RigaDaiByte(const TFormaRiga<S>& forma, const QByteArray& record) {
  std::vector<char> spazio(forma.Scrittura().Massimo());
  const char* fine = forma.Scrittura().Scrivi(record.constData(), spazio.data());
  EXPECT_LE(size_t(fine - spazio.data()), spazio.size());
  return QString::fromUtf8(spazio.data(), fine - spazio.data());
}

// Products whose stock is "no" every third record, so a fill that lists only
// numbers leaves some out, among them the first and the last of runs. The
// price, which the inventory line does not show, is the record's number.
TSchedaProdotto Prodotto(int i) {
  TSchedaProdotto p;
  static const char* const codici[] = {"B", "a", "A", "c", "b", "A"};
  p.Codice = QString::fromUtf8(codici[i % 6]);  // equal lines in several runs
  p.NomeProdotto = QStringLiteral("Caff\u00E8");
  p.Produttore = QStringLiteral("Torrefazione \u20AC");
  p.Giacenza = i % 3 == 0 ? QStringLiteral("no") : QStringLiteral("7");
  p.Valore = QStringLiteral("1,5");
  p.Prezzo = QString::number(i);
  return p;
}

struct Esito {
  QStringList righe;
  std::vector<int> numeri;
  std::vector<int> stati;  // the record numbers each run's state saw, joined in order
  bool guasto = false;
  bool operator==(const Esito&) const = default;
};

bool Numerica(const TSchedaProdotto& p) { return LeggiNumero(p.Giacenza).has_value(); }

Esito PerTratti(TArchivio& a) {
  Esito e;
  TRigheElenco righe;
  try {
    RaccogliElenco<TSchedaProdotto, std::vector<int>>(
        a, FormaRigaInventario(), {&TSchedaProdotto::Giacenza, &TSchedaProdotto::Prezzo},
        [](const TSchedaProdotto& p, std::vector<int>& visti) {
          visti.push_back(p.Prezzo.toInt());
          return Numerica(p);
        },
        [&](const std::vector<int>& visti) {
          e.stati.insert(e.stati.end(), visti.begin(), visti.end());
        },
        righe);
  } catch (const Guasto&) {
    e.guasto = true;
  }
  righe.Ordina();
  for (qsizetype i = 0; i < righe.Conta(); ++i) {
    e.righe << righe.Riga(i);
    e.numeri.push_back(righe.Numero(i));
  }
  return e;
}

Esito PerTratti(const QString& percorso) {
  TArchivio a = ApriArchivioProdottiLettura();
  EXPECT_EQ(a.Percorso(), percorso);
  return PerTratti(a);
}

// The plain scan in order, the lines built from the decoded records.
Esito InOrdine() {
  Esito e;
  TArchivio a = ApriArchivioProdottiLettura();
  try {
    PerOgniScheda<TSchedaProdotto>(a, [&](const TSchedaProdotto& p, int numero) {
      e.stati.push_back(p.Prezzo.toInt());
      if (!Numerica(p)) return;
      e.righe << FormaRigaInventario().Riga(p);
      e.numeri.push_back(numero);
    });
  } catch (const Guasto&) {
    e.guasto = true;
  }
  // Into list order by the comparison alone, one line at a time; equal
  // lines keep file order.
  std::vector<std::pair<QString, int>> voci;
  for (qsizetype i = 0; i < e.righe.size(); ++i) voci.push_back({e.righe[i], e.numeri[size_t(i)]});
  std::stable_sort(voci.begin(), voci.end(), [](const auto& x, const auto& y) {
    return ConfrontaElenco(x.first, y.first) < 0;
  });
  e.righe.clear();
  e.numeri.clear();
  for (const auto& [riga, numero] : voci) {
    e.righe << riga;
    e.numeri.push_back(numero);
  }
  return e;
}

void ScriviProdotti(int quanti) {
  QByteArray dati;
  for (int i = 1; i <= quanti; ++i) dati += Prodotto(i).Codifica();
  ScriviFile(NomeArchivioProdotti(), dati);
}

}  // namespace

using Raccolta = QuorvelTest;

TEST_F(Raccolta, LinesWrittenFromTheBytesAreTheLinesOfTheDecodedRecord) {
  Casuale c(20261212);
  for (int i = 0; i < 400; ++i) {
    const QByteArray prodotto = RecordCasuale(c, CampiProdotto);
    const TSchedaProdotto p = TSchedaProdotto::Decodifica(prodotto);
    ASSERT_EQ(RigaDaiByte(FormaRigaProdotto(), prodotto), RigaProdotto(p)) << i;
    ASSERT_EQ(RigaDaiByte(FormaRigaInventario(), prodotto), FormaRigaInventario().Riga(p)) << i;
    const QByteArray scadenza = RecordCasuale(c, CampiScadenza);
    ASSERT_EQ(RigaDaiByte(FormaRigaScadenza(), scadenza),
              RigaScadenza(TSchedaScadenza::Decodifica(scadenza)))
        << i;
  }
  // The edges of the pair column: an empty first text, a first text that
  // fills the column (no room for the blank), one that leaves room for the
  // blank only.
  for (const int lunghezza : {0, 41, 42, 45}) {
    TSchedaProdotto p;
    p.NomeProdotto = QString(lunghezza, QLatin1Char('N'));
    p.Produttore = QStringLiteral("\u00C8 Produttore");
    p.Prezzo = QStringLiteral("\u20AC");
    ASSERT_EQ(RigaDaiByte(FormaRigaProdotto(), p.Codifica()), RigaProdotto(p)) << lunghezza;
  }
}

TEST_F(Raccolta, TheUtf8OrderEightBytesAtATimeAgreesWithTheOneByteAtATimeRule) {
  // Pairs of texts that share a beginning of any length and then differ at
  // one byte (any value, or the same letter in the other case) or in length,
  // so that the difference falls at every place of an eight-byte block.
  Casuale c(2024);
  auto byteCasuale = [&c] {
    // Half of them around a-z and A-Z and the bytes that are those with 0x80.
    static const unsigned char vicini[] = {'`', 'a',  'z',  '{',  '@',  'A', 'Z',
                                           '[', 0xE1, 0xFA, 0xC1, 0xDA, ' ', 0};
    return c.Tra(0, 1) ? char(vicini[c.Tra(0, int(std::size(vicini)) - 1)]) : char(c.Tra(0, 255));
  };
  auto caso = [](unsigned char b) {
    if (b >= 'a' && b <= 'z') return char(b - 32);
    if (b >= 'A' && b <= 'Z') return char(b + 32);
    return char(b);
  };
  for (int prova = 0; prova < 200000; ++prova) {
    QByteArray a;
    for (int k = c.Tra(0, 40); k > 0; --k) a += byteCasuale();
    QByteArray b = a.left(c.Tra(0, int(a.size())));
    for (qsizetype i = 0; i < b.size(); ++i)
      if (c.Tra(0, 3) == 0) b[i] = caso(static_cast<unsigned char>(b[i]));
    switch (c.Tra(0, 3)) {
      case 0: break;                        // a prefix
      case 1: b += a.mid(b.size()); break;  // equal but for case
      default:
        b += byteCasuale();
        for (int k = c.Tra(0, 20); k > 0; --k) b += byteCasuale();
    }
    const int atteso = ConfrontaUtf8Semplice(a, b);
    ASSERT_EQ(ConfrontaUtf8(a, b), atteso)
        << a.toHex().constData() << " / " << b.toHex().constData();
    ASSERT_EQ(ConfrontaUtf8(b, a), -atteso)
        << a.toHex().constData() << " / " << b.toHex().constData();
  }
  // Every pair of single bytes, alone and after a shared block of eight.
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y)
      for (const QByteArray& davanti : {QByteArray(), QByteArray("12345678abcdefgh")}) {
        const QByteArray a = davanti + char(x) + "xxxxxxx",
                         b = davanti.toUpper() + char(y) + "xxxxxxx";
        ASSERT_EQ(ConfrontaUtf8(a, b), ConfrontaUtf8Semplice(a, b)) << x << " / " << y;
      }
  // The rule itself: only a-z folded, bytes unsigned, a beginning first.
  EXPECT_EQ(ConfrontaUtf8Semplice("abc", "ABC"), 0);
  EXPECT_LT(ConfrontaUtf8Semplice("ab", "ABC"), 0);
  EXPECT_LT(ConfrontaUtf8Semplice("Z", "["), 0);
  EXPECT_LT(ConfrontaUtf8Semplice("z", "["), 0);
  EXPECT_GT(ConfrontaUtf8Semplice("_", "a"), 0);
  EXPECT_LT(ConfrontaUtf8Semplice("z", "\xC3\xA8"), 0);
  EXPECT_GT(ConfrontaUtf8Semplice("\xE1", "\xC1"), 0);
}

TEST_F(Raccolta, LinesGatheredInRunsTakeTheListOrderAndKeepTheirNumbers) {
  // Short lines from a small alphabet, so that equal lines, prefixes and ties
  // are common; several runs, some sorted before they are joined. Few lines
  // are merged on one thread, many on several, or on the calling thread alone
  // when no thread can be had. Then the same after pieces of a long
  // beginning, which the sort's first 16 bytes cannot tell apart.
  // Around a-z and A-Z, and bytes above 0x7F (U+1EA0 starts with 0xE1, as 'a' | 0x80).
  const char16_t alfabeto[] = u"aAbB _z\u00E8\u00C8\u0001\u20AC`{@[yZ\u1EA0\u00FF";
  const int lettere = int(std::size(alfabeto)) - 2;
  const QString comune = QStringLiteral("ART-000123   Caff\u00E8 macinato ");
  const struct {
    int massimo, concessi;
    bool davanti;
  } casi[] = {{400, -1, false}, {9000, -1, false}, {9000, 1, false},
              {9000, 0, false}, {9000, -1, true},  {9000, 0, true}};
  for (const auto [massimo, concessi, davanti] : casi) {
    const FiliConcessi fili(concessi);
    Casuale c(std::uint64_t(7 + massimo + davanti));
    std::vector<std::pair<QString, int>> tutte;
    TRigheElenco righe;
    int numero = 0;
    for (int serie = 0; serie < 13; ++serie) {
      TRigheElenco altre;
      const int quante = serie == 3 ? 0 : (serie == 5 ? 1 : c.Tra(2, massimo));
      for (int i = 0; i < quante; ++i) {
        QString r = davanti ? comune.left(c.Tra(0, int(comune.size()))) : QString();
        for (int k = c.Tra(0, 40); k > 0; --k) r += QChar(alfabeto[c.Tra(0, lettere)]);
        tutte.push_back({r, ++numero});
        (serie == 0 ? righe : altre).Aggiungi(r, numero);
      }
      if (serie % 2) altre.Ordina();
      righe.Accoda(std::move(altre));
    }
    righe.Ordina();
    std::stable_sort(tutte.begin(), tutte.end(), [](const auto& a, const auto& b) {
      return ConfrontaElenco(a.first, b.first) < 0;
    });
    ASSERT_EQ(righe.Conta(), qsizetype(tutte.size()));
    for (size_t i = 0; i < tutte.size(); ++i) {
      ASSERT_EQ(righe.Riga(qsizetype(i)), tutte[i].first)
          << massimo << "/" << concessi << "/" << davanti << ": " << i;
      ASSERT_EQ(righe.Numero(qsizetype(i)), tutte[i].second)
          << massimo << "/" << concessi << "/" << davanti << ": " << i;
    }
  }
}

TEST_F(Raccolta, AFillInRunsGivesWhatTheScanInOrderGives) {
  const DueProcessori due;
  const int blocco = RecordPerBlocco(TSchedaProdotto::Dimensione);
  // Runs of one block: no record, one, one run short, one run and one record
  // over, a whole number of runs; runs of two blocks, the last one short.
  const int lungo = RecordInTratti(TSchedaProdotto::Dimensione, 2 * blocco);
  const int casi[] = {0, 1, blocco - 1, blocco + 1, 2 * blocco, lungo};
  for (const int record : casi) {
    ScriviProdotti(record);
    const Esito atteso = InOrdine();
    ASSERT_FALSE(atteso.guasto);
    ASSERT_EQ(int(atteso.stati.size()), record);
    EXPECT_EQ(PerTratti(NomeArchivioProdotti()), atteso) << record;
  }
}

TEST_F(Raccolta, RecordsAppendedAfterTheCountWaitForTheNextFill) {
  // Two runs, the second cut short by the count.
  const int record = RecordPerBlocco(TSchedaProdotto::Dimensione) + 10;
  ScriviProdotti(record);
  const Esito atteso = InOrdine();
  // Another workstation appends right after the fill has counted.
  TArchivio a = ApriArchivioProdottiLettura();
  Disco::DopoDimensione(NomeArchivioProdotti(), [record] {
    TArchivio altra = ApriArchivioProdotti();
    for (int i = record + 1; i <= record + 5; ++i) altra.Aggiungi(Prodotto(i).Codifica());
  });
  const Esito e = PerTratti(a);
  Disco::Ripara();
  EXPECT_EQ(e, atteso);
  EXPECT_EQ(int(InOrdine().stati.size()), record + 5);
}

TEST_F(Raccolta, AReadFailureKeepsTheLinesOfTheRecordsBeforeItsBlock) {
  const DueProcessori due;
  const int blocco = RecordPerBlocco(TSchedaProdotto::Dimensione);
  const int corto = 2 * blocco + 10;
  const int lungo = RecordInTratti(TSchedaProdotto::Dimensione, 2 * blocco);
  struct Caso {
    int record, guasto, tenuti;
  };
  // Runs of one block; runs of two blocks, where a failure in a run's second
  // block keeps the lines of its first.
  const Caso casi[] = {{corto, 1, 0},
                       {corto, blocco, 0},
                       {corto, blocco + 1, blocco},
                       {corto, corto, 2 * blocco},
                       {lungo, blocco + 1, blocco},
                       {lungo, 3 * blocco, 2 * blocco}};
  int scritti = -1;
  for (const Caso& c : casi) {
    if (c.record != scritti) ScriviProdotti(scritti = c.record);
    Disco::RecordIlleggibile(NomeArchivioProdotti(), TSchedaProdotto::Dimensione, c.guasto);
    const Esito e = PerTratti(NomeArchivioProdotti());
    EXPECT_TRUE(e.guasto);
    ASSERT_EQ(int(e.stati.size()), c.tenuti) << c.record << " / " << c.guasto;
    std::vector<int> numeri;
    for (int i = 1; i <= c.tenuti; ++i)
      if (i % 3) numeri.push_back(i);
    std::vector<int> elencati = e.numeri;
    std::sort(elencati.begin(), elencati.end());
    EXPECT_EQ(elencati, numeri) << c.record << " / " << c.guasto;
    // The scan in order meets the failure at the same block.
    EXPECT_EQ(e, InOrdine()) << c.record << " / " << c.guasto;
  }
}
