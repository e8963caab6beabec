// The rules beneath the list windows: the two line builders, the lists'
// order, the quick find, the search rule, the re-finding of a chosen record,
// the under-stock test, the inventory's type filter and its total.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "common/core/Giacenze.h"
#include "common/core/Guasto.h"
#include "common/core/OrdineElenco.h"
#include "common/core/RicercaSchede.h"
#include "common/core/RigaElenco.h"
#include "common/core/RitrovaScheda.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/TrovaElenco.h"
#include "tests/harness/Campioni.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Harness.h"
#include "tests/harness/OrdinaRighe.h"

using Elenchi = QuorvelTest;

namespace {

// Builds a run of n blanks, the padding the expected lines below rebuild by hand.
QString Blank(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

// The expected line adds up to 148 characters. The code is padded to 25, plus 2 blanks (27). Name
// and producer are padded to 42 (69). Then "  Costo: € 0,85" with 8 blanks fills the cost to 12
// columns (92). "  Giacenza: 12" with 8 blanks fills the stock to 10 columns (114). "  Scad.
// 15/03/2025" brings it to 132, and "  Prezzo: € " to 144.
TEST_F(Elenchi, RigaProdottoPutsEveryColumnInItsPlace) {
  const QString riga = RigaProdotto(Campioni::Latte());
  const QString attesa =
      QStringLiteral("LT01") + Blank(21) + QStringLiteral("  ") +
      QStringLiteral("Latte intero Centrale") + Blank(21) + QStringLiteral("  Costo: \u20AC 0,85") +
      Blank(8) + QStringLiteral("  Giacenza: 12") + Blank(8) +
      QStringLiteral("  Scad. 15/03/2025") + QStringLiteral("  Prezzo: \u20AC 1,20");
  EXPECT_EQ(riga, attesa);
  // The euro sign is one character: the price starts at character 145.
  EXPECT_EQ(riga.size(), 148);
  EXPECT_EQ(riga.indexOf(QStringLiteral("1,20")), 144);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Latte")), 27);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Costo:")), 71);
  EXPECT_EQ(riga.indexOf(QStringLiteral("0,85")), 80);
  EXPECT_EQ(riga.indexOf(QStringLiteral("Giacenza:")), 94);
  EXPECT_EQ(riga.indexOf(QStringLiteral("15/03/2025")), 122);
}

// The inventory line moves the date to just after the name (columns 69 to 86). It ends with the
// value instead of the price: 12 × 0,85 = 10,20. That is 144 + 5 = 149 characters.
TEST_F(Elenchi, RigaInventarioPutsEveryColumnInItsPlace) {
  const QString riga = FormaRigaInventario().Riga(Campioni::Latte());
  const QString attesa =
      QStringLiteral("LT01") + Blank(21) + QStringLiteral("  ") +
      QStringLiteral("Latte intero Centrale") + Blank(21) + QStringLiteral("  Scad. 15/03/2025") +
      QStringLiteral("  Costo: \u20AC 0,85") + Blank(8) + QStringLiteral("  Giacenza: 12") +
      Blank(8) + QStringLiteral("  Valore: \u20AC 10,20");
  EXPECT_EQ(riga, attesa);
  EXPECT_EQ(riga.size(), 149);
  EXPECT_EQ(riga.indexOf(QStringLiteral("10,20")), 144);
}

// Checks the edge cases of every column at once: an over-long code, fields padded with blanks and
// tabs, a cost wider than its column, and empty stock, date and price.
TEST_F(Elenchi, LinesTrimCutAndFillTheirColumns) {
  TSchedaProdotto p = Campioni::Latte();
  p.Codice = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");  // 30 characters
  p.NomeProdotto = QStringLiteral("  Parmigiano Reggiano stagionato 36 mesi \t");
  p.Produttore = QStringLiteral(" Caseificio Valle Verde ");
  p.Costo = QStringLiteral(" 1234567890,1234 ");  // 15 characters: cut at 12
  p.Giacenza = QString();
  p.DataScadenza = QString();
  p.Prezzo = QString();
  p.Valore = QStringLiteral("  7,50 ");
  const QString prodotto = RigaProdotto(p);
  // The 30-character code keeps its first 25 characters, then the two separating blanks.
  EXPECT_EQ(prodotto.left(27), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY  "));
  // Name and producer joined by one blank and cut at 42: the producer loses its end.
  EXPECT_EQ(prodotto.mid(27, 42), QStringLiteral("Parmigiano Reggiano stagionato 36 mesi Cas"));
  // The cost column starts at 80 and is 12 wide, so only 12 characters of the trimmed cost
  // survive.
  EXPECT_EQ(prodotto.mid(80, 12), QStringLiteral("1234567890,1"));
  // An empty stock still fills its 10 columns at 104, so later columns do not shift.
  EXPECT_EQ(prodotto.mid(104, 10), Blank(10));
  // An empty price leaves the line's trailing blank; every line is 144 long up to the price.
  EXPECT_EQ(prodotto.size(), 144);
  EXPECT_TRUE(prodotto.endsWith(QStringLiteral("  Prezzo: \u20AC ")));
  const QString inventario = FormaRigaInventario().Riga(p);
  // The value is trimmed before it is put at column 144, the same place the price takes in the
  // product line.
  EXPECT_EQ(inventario.mid(144), QStringLiteral("7,50"));
  // In the inventory line the empty date leaves blanks in its 10 columns at 77.
  EXPECT_EQ(inventario.mid(77, 10), Blank(10));
}

// Each pair is compared both ways. Only the sign of the result is checked, so the comparison need
// only be consistent, not return -1, 0 or 1.
TEST_F(Elenchi, ListOrderFoldsOnlyLowercaseAsciiAndPutsPrefixesFirst) {
  struct Caso {
    const char16_t* a;
    const char16_t* b;
    int segno;
  };
  const Caso casi[] = {
      {u"abc", u"ABD", -1},
      {u"latte", u"LATTE", 0},
      {u"ABC", u"ABCD", -1},  // a prefix first
      {u"a", u"_", -1},       // a is taken as A (41), before _ (5F)
      {u"a", u"Z", -1},
      {u" Z", u"A", -1},      // a blank before every letter
      {u"Z", u"\u00C9", -1},  // accented letters by their code
      {u"\u00C9", u"\u00E8", -1},
      {u"\u00E8", u"E", 1},  // è is not folded to E
      {u"", u"a", -1},
  };
  for (const auto& c : casi) {
    const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
    const int r = ConfrontaElenco(a, b);
    // (r > 0) - (r < 0) reduces any int to -1, 0 or 1.
    EXPECT_EQ((r > 0) - (r < 0), c.segno) << a.toStdString() << " / " << b.toStdString();
    const int inverso = ConfrontaElenco(b, a);
    // Swapping the arguments must flip the sign; the equal pair "latte"/"LATTE" must give 0 both
    // ways.
    EXPECT_EQ((inverso > 0) - (inverso < 0), -c.segno);
  }
  QStringList righe{QStringLiteral("beta"), QStringLiteral("_x"),     QStringLiteral("ALFA 2"),
                    QStringLiteral("Alfa"), QStringLiteral("alfa 1"), QStringLiteral("\u00C8lite"),
                    QStringLiteral("Zeta"), QStringLiteral("ALFA")};
  // "Alfa" and "ALFA" compare equal and keep their input order. "alfa 1" comes before "ALFA 2"
  // since '1' < '2'. "_x" sorts after the letters (5F > 5A), and "Èlite" (C8) comes last.
  EXPECT_EQ(OrdinaRighe(righe).righe, (QStringList{"Alfa", "ALFA", "alfa 1", "ALFA 2", "beta",
                                                   "Zeta", "_x", QStringLiteral("\u00C8lite")}));
  // Long lines that differ only after their 16th character.
  QStringList lunghe{"0123456789ABCDEFz", "0123456789abcdefA", "0123456789ABCDEF",
                     "0123456789abcdef"};
  // "0123456789ABCDEF" is a prefix of the longer lines, so it leads. Its lowercase twin is equal
  // and follows in input order. Then the final 'A' sorts before 'z' once folded.
  EXPECT_EQ(OrdinaRighe(lunghe).righe, (QStringList{"0123456789ABCDEF", "0123456789abcdef",
                                                    "0123456789abcdefA", "0123456789ABCDEFz"}));
}

// Checks the list order against a stable sort with ConfrontaElenco over many lines. The list order
// must keep ties in input order exactly as std::stable_sort does.
TEST_F(Elenchi, ListOrderAgreesWithTheComparisonOnManyLines) {
  // Lines of a few characters drawn from a small alphabet, so that equal
  // beginnings, prefixes and ties are common.
  const char16_t alfabeto[] = u"aAbB _z\u00E8\u00C8\u0001";
  // A 64-bit linear congruential generator with a fixed seed, so the 3000 lines are the same on
  // every run. The shift keeps the high 31 bits, which vary most.
  std::uint64_t stato = 12345;
  auto prossimo = [&stato] {
    stato = stato * 6364136223846793005ull + 1442695040888963407ull;
    return int(stato >> 33);
  };
  QStringList righe;
  for (int i = 0; i < 3000; ++i) {
    QString r;
    // Lengths run from 0 to 21, so empty lines occur and lines pass 16 characters. Each character
    // is drawn from the first 10 of the alphabet, which includes the control character 1 that
    // sorts below a blank.
    const int n = prossimo() % 22;
    for (int k = 0; k < n; ++k) r += QChar(alfabeto[prossimo() % 10]);
    righe << r;
  }
  QStringList attese = righe;
  std::stable_sort(attese.begin(), attese.end(),
                   [](const QString& a, const QString& b) { return ConfrontaElenco(a, b) < 0; });
  EXPECT_EQ(OrdinaRighe(righe).righe, attese);
}

// TrovaInElenco looks for the lowercased key as a substring of each line. Lines are folded only
// for A-Z. It returns the new selection and the key to pass back as the last key on the next call.
TEST_F(Elenchi, QuickFindRules) {
  const QStringList righe{QStringLiteral("ALFA latte"), QStringLiteral("BETA"),
                          QStringLiteral("GAMMA LATTE"), QStringLiteral("DELTA caff\u00E8")};
  struct Caso {
    const char* descrizione;
    int selezionato;
    QString testo, ultima;
    int selezione;
  };
  const Caso casi[] = {
      {"a new key starts from line 0 even past a later selection", 2, "latte", "", 0},
      {"the same key goes on after the selected line", 0, "latte", "latte", 2},
      {"and wraps from the last line to the first", 2, "latte", "latte", 0},
      {"capitals and small letters are the same key", 0, "LATTE", "latte", 2},
      {"no selection counts as line 0", -1, "latte", "latte", 2},
      {"a key is not trimmed", 3, " latte", "", 0},
      {"a key found nowhere leaves the selection", 1, "burro", "", 1},
      {"an empty key is found nowhere, -1 becomes 0", -1, "", "", 0},
      {"only A-Z are folded", 1, "CAFF\u00C8", "", 1},
      {"accented letters match themselves", 1, "caff\u00E8", "", 3},
  };
  // Every case also checks that the returned key is the text lowercased, the value the next call
  // receives as the last key.
  for (const Caso& c : casi) {
    const TEsitoTrova e = TrovaInElenco(righe, c.selezionato, c.testo, c.ultima);
    EXPECT_FALSE(e.listaVuota) << c.descrizione;
    EXPECT_EQ(e.selezione, c.selezione) << c.descrizione;
    EXPECT_EQ(e.chiave, LowerCase(c.testo)) << c.descrizione;
  }
  // With exactly one hit the same key selects it again and again.
  const QStringList una{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre")};
  TEsitoTrova e = TrovaInElenco(una, 0, QStringLiteral("DU"), QString());
  EXPECT_EQ(e.selezione, 1);
  e = TrovaInElenco(una, e.selezione, QStringLiteral("du"), e.chiave);
  EXPECT_EQ(e.selezione, 1);
  e = TrovaInElenco(una, e.selezione, QStringLiteral("du"), e.chiave);
  EXPECT_EQ(e.selezione, 1);
  // An empty list changes nothing, not even the last key.
  e = TrovaInElenco(QStringList(), -1, QStringLiteral("nuova"), QStringLiteral("vecchia"));
  EXPECT_TRUE(e.listaVuota);
  EXPECT_EQ(e.selezione, -1);
  EXPECT_EQ(e.chiave, QStringLiteral("vecchia"));
}

// A record passes when every criterion with non-blank text occurs in its field. Conta counts only
// those criteria: the case with one blank and one filled criterion expects 1.
TEST_F(Elenchi, SearchRule) {
  using S = TSchedaProdotto;
  TSchedaProdotto crema, latte, rose;
  crema.NomeProdotto = QStringLiteral("Crema di latte");
  crema.DataScadenza = QStringLiteral("01/02/2016");
  latte.NomeProdotto = QStringLiteral("Latte intero");
  latte.DataScadenza = QStringLiteral("10/10/2015");
  latte.Note = QStringLiteral("\u00C8 fresco");
  rose.NomeProdotto = QStringLiteral("Acqua di ROSE");
  rose.DataScadenza = QStringLiteral("05/05/2015");
  struct Caso {
    const char* descrizione;
    std::vector<TCriterio<S>> criteri;
    int conta;
    bool crema, latte, rose;
  };
  const Caso casi[] = {
      {"no criterion lists everything",
       {{"", &S::NomeProdotto}, {"", &S::Note}},
       0,
       true,
       true,
       true},
      {"blank criteria take no part",
       {{"  \t", &S::Codice}, {"latte", &S::NomeProdotto}},
       1,
       true,
       true,
       false},
      {"blanks around a criterion are kept", {{" latte", &S::NomeProdotto}}, 1, true, false, false},
      {"and at its end too", {{"latte ", &S::NomeProdotto}}, 1, false, true, false},
      {"every filled criterion must occur",
       {{"ros", &S::NomeProdotto}, {"2015", &S::DataScadenza}},
       2,
       false,
       false,
       true},
      {"one of two is not enough",
       {{"latte", &S::NomeProdotto}, {"2016", &S::DataScadenza}},
       2,
       true,
       false,
       false},
      {"only A-Z are folded", {{"\u00E8", &S::Note}}, 1, false, false, false},
      {"an accented capital matches itself", {{"\u00C8 FR", &S::Note}}, 1, false, true, false},
  };
  for (const Caso& c : casi) {
    // Each criterion pairs its text with a pointer to the TSchedaProdotto field it is looked for
    // in.
    const TRicercaSchede<S> r(c.criteri);
    EXPECT_EQ(r.Conta(), c.conta) << c.descrizione;
    EXPECT_EQ(r.Soddisfa(crema), c.crema) << c.descrizione;
    EXPECT_EQ(r.Soddisfa(latte), c.latte) << c.descrizione;
    EXPECT_EQ(r.Soddisfa(rose), c.rose) << c.descrizione;
  }
}

// Without a record number, RitrovaScheda calls back for each record whose line equals the chosen
// line trimmed, in file order, with its 1-based number. Records 1, 2 and 4 give the same line
// because Descrizione is not part of it; record 3 differs in its code.
TEST_F(Elenchi, RitrovaSchedaLoadsEveryEqualRecordInFileOrder) {
  TArchivio a = ApriArchivioProdotti();
  TSchedaProdotto p = Campioni::Latte();
  a.Aggiungi(p.Codifica());  // 1
  TSchedaProdotto gemello = Campioni::Latte();
  gemello.Descrizione = QStringLiteral("prima");  // not in the line
  a.Aggiungi(gemello.Codifica());                 // 2
  TSchedaProdotto altro = Campioni::Latte();
  altro.Codice = QStringLiteral("LT02");
  a.Aggiungi(altro.Codifica());  // 3
  gemello.Descrizione = QStringLiteral("ultima");
  a.Aggiungi(gemello.Codifica());  // 4
  std::vector<std::pair<int, QString>> caricate;
  // The chosen line compares trimmed: blanks around it do not matter.
  RitrovaScheda<TSchedaProdotto>(a, QStringLiteral("  ") + RigaProdotto(p) + QStringLiteral(" "),
                                 RigaProdotto, [&](const TSchedaProdotto& s, int n) {
                                   caricate.push_back({n, s.Descrizione});
                                 });
  EXPECT_EQ(caricate, (std::vector<std::pair<int, QString>>{{1, ""}, {2, "prima"}, {4, "ultima"}}));
  // The comparison is exact otherwise.
  caricate.clear();
  // Lowercasing changes "LT01" and the name, so no record's line matches and the callback is never
  // called.
  RitrovaScheda<TSchedaProdotto>(a, RigaProdotto(p).toLower(), RigaProdotto,
                                 [&](const TSchedaProdotto& s, int n) {
                                   caricate.push_back({n, s.Descrizione});
                                 });
  EXPECT_TRUE(caricate.empty());
}

// With a record number, only that record is loaded, whatever line it now gives. Number 0 falls
// back to the search by line, and a failure is thrown as Guasto with a message naming the file.
TEST_F(Elenchi, RitrovaSchedaGoesBackToTheRecordTheLineCameFrom) {
  // Records 1, 2 and 4 give the same line; 3 another one.
  TArchivio a = ApriArchivioProdotti();
  TSchedaProdotto gemello = Campioni::Latte();
  for (const char* descrizione : {"prima", "seconda"}) {
    gemello.Descrizione = QString::fromUtf8(descrizione);
    a.Aggiungi(gemello.Codifica());
  }
  TSchedaProdotto altro = Campioni::Latte();
  altro.Codice = QStringLiteral("LT02");
  altro.Descrizione = QStringLiteral("altro");
  a.Aggiungi(altro.Codifica());
  gemello.Descrizione = QStringLiteral("ultima");
  a.Aggiungi(gemello.Codifica());
  const QString riga = RigaProdotto(Campioni::Latte());
  struct Caso {
    const char* descrizione;
    QString scelta;
    int numero;
    std::vector<std::pair<int, QString>> caricate;
    QString guasto;  // the cause when nothing can be loaded
  };
  const Caso casi[] = {
      {"the twin clicked, not the last one", riga, 2, {{2, "seconda"}}, {}},
      {"the first twin", riga, 1, {{1, "prima"}}, {}},
      // Records never move: a record whose text changed since the list was
      // filled is still the one of the line.
      {"record 3 now gives another line", riga, 3, {{3, "altro"}}, {}},
      {"a number past the end",
       riga,
       5,
       {},
       QStringLiteral("File \"Magazzino.pro\": la scheda n. 5 non esiste più: l'archivio ora ne "
                      "contiene 4.")},
      // A line without a number is looked for, trimmed; the last equal record wins.
      {"no number",
       QStringLiteral(" ") + riga + QStringLiteral("  "),
       0,
       {{1, "prima"}, {2, "seconda"}, {4, "ultima"}},
       {}},
      {"no number and a line no record gives",
       riga.toLower(),
       0,
       {},
       QStringLiteral("File \"Magazzino.pro\": nessuna scheda dell'archivio corrisponde più alla "
                      "riga scelta.")},
  };
  // guasto stays empty unless a Guasto is caught, so a case expecting no failure also checks that
  // nothing was thrown.
  for (const Caso& c : casi) {
    std::vector<std::pair<int, QString>> caricate;
    QString guasto;
    try {
      RitrovaScheda<TSchedaProdotto>(a, c.scelta, c.numero, RigaProdotto,
                                     [&](const TSchedaProdotto& s, int n) {
                                       caricate.push_back({n, s.Descrizione});
                                     });
    } catch (const Guasto& e) {
      guasto = DescrizioneGuasto(e);
    }
    EXPECT_EQ(caricate, c.caricate) << c.descrizione;
    EXPECT_EQ(guasto, c.guasto) << c.descrizione;
  }

  // One record read alone: a read failure in record 3 spares its neighbours.
  Disco::RecordIlleggibile(a.Percorso(), TSchedaProdotto::Dimensione, 3);
  for (int numero : {2, 3, 4}) {
    std::vector<int> caricate;
    try {
      RitrovaScheda<TSchedaProdotto>(a, riga, numero, RigaProdotto,
                                     [&](const TSchedaProdotto&, int n) { caricate.push_back(n); });
      // Reached only when no Guasto was thrown, which must not happen for record 3.
      EXPECT_NE(numero, 3);
    } catch (const Guasto& e) {
      EXPECT_EQ(numero, 3);
      EXPECT_EQ(DescrizioneGuasto(e),
                QStringLiteral("File \"Magazzino.pro\": errore di lettura o scrittura sul disco."));
    }
    EXPECT_EQ(caricate, numero == 3 ? std::vector<int>{} : std::vector<int>{numero});
  }
  Disco::Ripara();
  a.Chiudi();
}

// Default numbers are 1 to 6 in input order. "A", "a", "a" fold equal and keep 2, 3, 5; "b", "B"
// keep 1, 6; "C" is 4.
TEST_F(Elenchi, ListOrderCarriesTheRecordNumbersWithTheLines) {
  // Equal lines keep file order; each number follows its line.
  const TRigheOrdinate o = OrdinaRighe({"b", "A", "a", "C", "a", "B"});
  EXPECT_EQ(o.righe, (QStringList{"A", "a", "a", "b", "B", "C"}));
  EXPECT_EQ(o.numeri, (std::vector<int>{2, 3, 5, 1, 6, 4}));
}

// InEsaurimento is true when stock is at or below the minimum, and numbers take a decimal comma:
// 2,5 against 2,5 is true, 2,6 is not. An empty or non-numeric field gives no answer (nullopt)
// rather than false.
TEST_F(Elenchi, UnderStockTest) {
  struct Caso {
    const char* giacenza;
    const char* minimo;
    std::optional<bool> atteso;
  };
  const Caso casi[] = {
      {"3", "3", true},        {"4", "3", false},          {"-5", "0", true},
      {"0", "0", true},        {"2,5", "2,5", true},       {"2,6", "2,5", false},
      {"", "3", std::nullopt}, {"3", "tre", std::nullopt},
  };
  for (const Caso& c : casi) {
    TSchedaProdotto p;
    p.Giacenza = QString::fromUtf8(c.giacenza);
    p.Sottoscorta = QString::fromUtf8(c.minimo);
    EXPECT_EQ(InEsaurimento(p), c.atteso) << c.giacenza << " / " << c.minimo;
  }
}

// The filter matches the type as a substring folded only for A-Z, without trimming. A blank or
// empty filter lists everything. The header is the filter trimmed, or kTuttiGliArticoli for a
// blank filter. With a real filter, a record with no type gets no header (nullopt).
TEST_F(Elenchi, InventoryTypeFilterAndHeader) {
  const QStringList tipi{QStringLiteral("Vino rosso"),
                         QStringLiteral("VINO"),
                         QStringLiteral("Aceto di vino"),
                         QStringLiteral("Latticini"),
                         QString(),
                         QStringLiteral("\u00C8lite")};
  struct Caso {
    QString filtro;
    std::vector<bool> elencati;
    std::optional<QString> intestazioneConTipo, intestazioneSenzaTipo;
  };
  const Caso casi[] = {
      {"vino", {true, true, true, false, false, false}, "vino", std::nullopt},
      {"  vino", {false, false, false, false, false, false}, "vino", std::nullopt},
      {"", {true, true, true, true, true, true}, kTuttiGliArticoli, kTuttiGliArticoli},
      {"   ", {true, true, true, true, true, true}, kTuttiGliArticoli, kTuttiGliArticoli},
      {"\u00E8", {false, false, false, false, false, false}, "\u00E8", std::nullopt},
  };
  for (const Caso& c : casi) {
    const TFiltroTipologia f(c.filtro);
    for (int i = 0; i < tipi.size(); ++i) {
      TSchedaProdotto p;
      p.Tipologia = tipi[i];
      EXPECT_EQ(f.Elenca(p), c.elencati[i])
          << "'" << c.filtro.toStdString() << "' on " << tipi[i].toStdString();
      EXPECT_EQ(f.Intestazione(p),
                tipi[i].isEmpty() ? c.intestazioneSenzaTipo : c.intestazioneConTipo);
    }
  }
}

// TotaleParziale gives the sum with a decimal comma and no trailing zeros, or "0,00" when its flag
// is false. TotaleInventario adds the euro sign and pads to at least two decimals.
TEST_F(Elenchi, InventoryTotalFormats) {
  struct Caso {
    double somma;
    const char* parziale;
    const char* totale;
  };
  const Caso casi[] = {
      {0, "0", "\u20AC 0,00"},
      {12.5, "12,5", "\u20AC 12,50"},
      {1234.5, "1234,5", "\u20AC 1234,50"},
      {12.345, "12,345", "\u20AC 12,345"},
      {0.1 + 0.2, "0,3", "\u20AC 0,30"},
      {12.345678, "12,345678", "\u20AC 12,3457"},
      {-3.25, "-3,25", "\u20AC -3,25"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(TotaleParziale(c.somma, true), QString::fromUtf8(c.parziale));
    EXPECT_EQ(TotaleInventario(TotaleParziale(c.somma, true)), QString::fromUtf8(c.totale));
  }
  EXPECT_EQ(TotaleParziale(0, false), QStringLiteral("0,00"));
  EXPECT_EQ(TotaleInventario(TotaleParziale(0, false)), QStringLiteral("\u20AC 0,00"));
  // A sum beyond the range of a double is no number, and never shown as 0.
  for (double somma :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    // Infinities and NaN give kTotaleNonCalcolabile, and TotaleInventario passes that text through
    // unchanged.
    EXPECT_EQ(TotaleParziale(somma, true), kTotaleNonCalcolabile) << somma;
    EXPECT_EQ(TotaleInventario(TotaleParziale(somma, true)), kTotaleNonCalcolabile) << somma;
  }
}
