// The four schedule exports: their files, sheets, titles and rows.

#include <QFileInfo>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/RiempimentoGriglie.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"
#include "tests/harness/LibreOffice.h"
#include "tests/schedule/SchedeGriglia.h"

namespace {

// A data row: "Costo", "Prezzo IVA inclusa" and "Giacenza" (cells 11, 15 and
// 16) hold numbers, every other cell is marked as text.
QByteArray Dati(const QList<QByteArray>& celle) {
  // Indexes count from 0, so k equal to 10, 14 and 15 are the cells numbered 11, 15 and 16 above.
  // The row is the cells' markup joined in list order, so a list shorter than a title row gives a
  // shorter row rather than padded blanks.
  QByteArray r = "<tr>";
  for (qsizetype k = 0; k < celle.size(); ++k)
    r += k == 10 || k == 14 || k == 15 ? Excel::Numero(celle[k]) : Excel::Dato(celle[k]);
  return r + "</tr>";
}

using Excel::Intestazione;
using Excel::kFine;
using Excel::Titolo;

// Title row of the imminent, day and month exports: twenty columns, ending with the key. The
// imminent export uses these widths as well, although its grid's own widths differ (Giacenza 120,
// Note 300 in GriglieTest), so exported widths do not follow that grid's widths.
const QByteArray kTitoliDatate =
    "<tr>" + Titolo("Data scadenza", 150) + Titolo("Ora scadenza", 150) +
    Titolo("Codice articolo", 200) + Titolo("Nome prodotto", 250) + Titolo("Produttore", 250) +
    Titolo("Tipologia", 250) + Titolo("Fornitore", 250) + Titolo("Recapito preferenziale", 200) +
    Titolo("Estremi documento di acquisto", 300) + Titolo("Data acquisto", 150) +
    Titolo("Costo", 180) + Titolo("Collocazione in magazzino", 300) +
    Titolo("Causale scadenza", 300) + Titolo("Descrizione prodotto", 300) +
    Titolo("Prezzo IVA inclusa", 180) + Titolo("Giacenza", 150) + Titolo("Merce da smaltire", 150) +
    Titolo("Pagamento effettuato", 150) + Titolo("Note", 350) + Titolo("Codice univoco", 150) +
    "</tr>";

// Title row of the all-records export: nineteen columns with no key column. Several widths differ
// from the dated row (Recapito 250 against 200, Data acquisto, Merce and Pagamento 180 against
// 150), and some also differ from the archive grid's own widths.
const QByteArray kTitoliArchivio =
    "<tr>" + Titolo("Data scadenza", 150) + Titolo("Ora scadenza", 150) +
    Titolo("Codice articolo", 200) + Titolo("Nome prodotto", 250) + Titolo("Produttore", 250) +
    Titolo("Tipologia", 250) + Titolo("Fornitore", 250) + Titolo("Recapito preferenziale", 250) +
    Titolo("Estremi documento di acquisto", 300) + Titolo("Data acquisto", 180) +
    Titolo("Costo", 180) + Titolo("Collocazione in magazzino", 300) +
    Titolo("Causale scadenza", 300) + Titolo("Descrizione prodotto", 300) +
    Titolo("Prezzo IVA inclusa", 180) + Titolo("Giacenza", 150) + Titolo("Merce da smaltire", 180) +
    Titolo("Pagamento effettuato", 180) + Titolo("Note", 350) + "</tr>";

// Percorso, messaggi and aperture, used in the tests below, come from the QuorvelTest fixture.
class Esportazioni : public QuorvelTest {};

}  // namespace

TEST_F(Esportazioni, AMonthExportHoldsExactlyTheseBytes) {
  // The key expected at the row's end, "03051430", is built from this date and time as month, day,
  // hour, minute: 03, 05, 14, 30.
  TSchedaScadenza s = Scheda("05/03/2026", "14:30", "LAT-42");
  // The name holds è, & and angle brackets. The expected bytes show è written as the single byte
  // E8, and &, < and > written as entities, so the HTML-like sheet cannot be broken by text.
  s.NomeProdotto = QStringLiteral("Caffè & latte <bio>");
  // An empty note must come out as an empty text cell, not as a missing cell.
  s.Note = QString();
  ScriviSchede(Percorso("2026.sca"), {s});
  TfrmExpMensili w;
  // Any day of March 2026 selects the month, so the record of 5 March is listed.
  RiempiMensili(w.Griglia(), QStringLiteral("12/03/2026"));
  // Answers are queued in order for the export's questions. With No second, no opening is recorded
  // at the end, whereas the next test, which queues no answers, sees one.
  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  w.cmdEsportaClick();
  // The whole file is compared byte for byte, so any change to the header, escaping, number markup
  // or cell order fails here.
  EXPECT_EQ(LeggiFile(Percorso("Scadenze_Mensili.xls")),
            Intestazione("Scadenze del mese") + kTitoliDatate +
                Dati({"05/03/2026",
                      "14:30",
                      "LAT-42",
                      "Caff\xE8 &amp; latte &lt;bio&gt;",
                      "Produttore LAT-42",
                      "Tipo LAT-42",
                      "Fornitore LAT-42",
                      "Recapito LAT-42",
                      "Fattura LAT-42",
                      "01/02/2026",
                      "1,50",
                      "Scaffale LAT-42",
                      "Causale LAT-42",
                      "Descrizione LAT-42",
                      "2,44",
                      "7",
                      "S\xEC",
                      "No",
                      "",
                      "03051430"}) +
                kFine);
  // The No answer leaves the exported file unopened.
  EXPECT_TRUE(aperture.empty());
}

// No year file is written here, so each export holds only the header, its title row and the end
// markup.
TEST_F(Esportazioni, EachWindowWritesItsOwnFileAndSheet) {
  struct Caso {
    std::unique_ptr<TFinestraGriglia> w;
    const char *file, *foglio;
    bool archivio;
  };
  // Only the all-records window uses the archive title row. The other three share the dated one,
  // even though their sheet names differ.
  Caso casi[] = {
      {std::make_unique<TfrmExpImminenti>(), "Scadenze_Imminenti.xls", "Scadenze imminenti", false},
      {std::make_unique<TfrmExpGiornaliere>(), "Scadenze_Giornaliere.xls", "Scadenze del giorno",
       false},
      {std::make_unique<TfrmExpMensili>(), "Scadenze_Mensili.xls", "Scadenze del mese", false},
      {std::make_unique<TfrmExpScadenzario>(), "Scadenze_Articoli.xls", "Scadenze Articoli", true},
  };
  for (Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // An empty year: the header and the title row only.
    c.w->cmdEsportaClick();
    // The same fixture directory is reused for all four cases, so each case must write its own
    // file name for the comparison to hold.
    EXPECT_EQ(LeggiFile(Percorso(c.file)),
              Intestazione(c.foglio) + (c.archivio ? kTitoliArchivio : kTitoliDatate) + kFine);
    ASSERT_FALSE(aperture.empty());
    // The opening target is the exported path wrapped in double quotes, so a path with spaces
    // reaches the opener as one argument.
    EXPECT_EQ(aperture.back().target, QLatin1Char('"') + Percorso(c.file) + QLatin1Char('"'));
  }
}

TEST_F(Esportazioni, TheAllRecordsExportWritesColumnsOneToNineteenInFileOrder) {
  // B is written before A although A's date is earlier. The expected output keeps B first, so the
  // all-records export does not sort.
  ScriviSchede(Percorso("2026.sca"),
               {Scheda("10/03/2026", "09:15", "B"), Scheda("02/01/2026", "08:00", "A")});
  TfrmExpScadenzario w;
  RiempiScadenzario(w.Griglia(), Percorso("2026.sca"));
  w.cmdEsportaClick();
  const QByteArray file = LeggiFile(Percorso("Scadenze_Articoli.xls"));
  // A row as the archive exports it: no N. column and no key. The values come from what Scheda
  // fills for code k, and the note is "Note k".
  auto riga = [](const QByteArray& data, const QByteArray& ora, const QByteArray& k) {
    return Dati({data, ora, k, "Nome " + k, "Produttore " + k, "Tipo " + k, "Fornitore " + k,
                 "Recapito " + k, "Fattura " + k, "01/02/2026", "1,50", "Scaffale " + k,
                 "Causale " + k, "Descrizione " + k, "2,44", "7", "S\xEC", "No", "Note " + k});
  };
  EXPECT_EQ(file, Intestazione("Scadenze Articoli") + kTitoliArchivio +
                      riga("10/03/2026", "09:15", "B") + riga("02/01/2026", "08:00", "A") + kFine);
}

// Tests of this fixture read the exported files back through LibreOffice and are skipped when its
// program is not found.
class EsportazioniLibreOffice : public QuorvelTest {
 protected:
  void SetUp() override {
    QuorvelTest::SetUp();
    if (LibreOffice::Programma().isEmpty())
      GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  }
};

TEST_F(EsportazioniLibreOffice, TheDayExportComesBackAsTypedWithItsKeyAndAmounts) {
  // 2 January at 08:00: the key "01020800".
  TSchedaScadenza s = Scheda("02/01/2026", "08:00", "0012345");
  // Text that looks like a formula or an expression must read back as plain strings. The check on
  // table:formula below fails if any cell was turned into a formula.
  s.NomeProdotto = QStringLiteral("=HYPERLINK(\"http://x\";\"clic\")");
  s.Causale = QStringLiteral("-2+3");
  s.Note = QStringLiteral("=1+1");
  ScriviSchede(Percorso("2026.sca"), {s});
  TfrmExpGiornaliere w;
  RiempiGiornaliere(w.Griglia(), QStringLiteral("02/01/2026"));
  // Guards against an empty day grid, which would otherwise export only titles and make the row
  // checks meaningless.
  ASSERT_EQ(w.Griglia().rowCount(), 1);
  w.cmdEsportaClick();

  const LibreOffice::Foglio f =
      LibreOffice::Leggi(Percorso("Scadenze_Giornaliere.xls"), Percorso("lo"));
  ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
  // Two rows in both readings: the title row and the single record.
  ASSERT_EQ(f.csv.size(), 2);
  ASSERT_EQ(f.ods.size(), 2);
  EXPECT_FALSE(f.contenuto.contains("table:formula")) << f.contenuto.toStdString();
  // The grid's row without "N.".
  const QStringList attese = RigaAttesa(s, 1, true).mid(1);
  // Checks the key derivation: 02/01 at 08:00 gives month 01, day 02, hour 08, minute 00.
  ASSERT_EQ(attese.last(), "01020800");
  ASSERT_GE(f.csv[1].size(), attese.size());
  ASSERT_GE(f.ods[1].size(), attese.size());
  for (int c = 0; c < attese.size(); ++c) {
    const LibreOffice::CellaOds& cella = f.ods[1][c];
    // Cost, price with VAT and stock are numbers; the rest reads back as written.
    if (c == 10 || c == 14 || c == 15) {
      EXPECT_EQ(cella.tipo, "float") << "column " << c << ": " << cella.testo.toStdString();
      // Amounts are compared as doubles after swapping the decimal comma, e.g. "1,50" becomes 1.5,
      // so the ODS value is checked rather than its display text.
      EXPECT_EQ(cella.valore.toDouble(), QString(attese[c]).replace(',', '.').toDouble())
          << "column " << c;
    } else {
      EXPECT_EQ(f.csv[1][c], attese[c]) << "column " << c;
      EXPECT_EQ(cella.tipo, "string") << "column " << c;
      EXPECT_EQ(cella.testo, attese[c]) << "column " << c;
    }
  }
}

TEST_F(EsportazioniLibreOffice, EveryExportGivesTheSameAmountsInEnglishAndInItalian) {
  // Cost, price with VAT and stock; in the sheet from 0: columns 10, 14, 15.
  struct Caso {
    QString codice;
    std::array<QString, 3> testi;
    std::array<double, 3> valori;
  };
  // The amounts cover three decimals, four decimals without thousands grouping, and a negative
  // stock. Each must read back equal in both languages.
  const std::vector<Caso> casi = {
      {"A", {"0,125", "2,90", "3"}, {0.125, 2.9, 3}},
      {"B", {"1234,5678", "10,00", "-3"}, {1234.5678, 10, -3}},
  };
  QList<TSchedaScadenza> schede;
  for (const Caso& c : casi) {
    TSchedaScadenza s = Scheda("14/12/2026", "08:00", c.codice, "5");
    s.Costo = c.testi[0];
    s.PrezzoConIva = c.testi[1];
    s.Giacenza = c.testi[2];
    schede << s;
  }
  ScriviSchede(Percorso("2026.sca"), schede);
  TfrmExpScadenzario archivio;
  RiempiScadenzario(archivio.Griglia(), Percorso("2026.sca"));
  TfrmExpImminenti imminenti;
  // The four fills are chosen so that every grid lists both records of 14 December: the imminent
  // grid from 12 December, the day grid on the 14th, and the month grid from a December day.
  RiempiImminenti(imminenti.Griglia(), QDate(2026, 12, 12));
  TfrmExpGiornaliere giorno;
  RiempiGiornaliere(giorno.Griglia(), QStringLiteral("14/12/2026"));
  TfrmExpMensili mese;
  RiempiMensili(mese.Griglia(), QStringLiteral("12/12/2026"));
  QStringList file;
  for (TFinestraGriglia* w :
       std::initializer_list<TFinestraGriglia*>{&archivio, &imminenti, &giorno, &mese}) {
    // A grid listing fewer rows would make the sheet row checks compare the wrong records, so this
    // stops the test early.
    ASSERT_EQ(w->Griglia().rowCount(), int(casi.size()));
    w->cmdEsportaClick();
  }
  // Paths are listed in the same order as the windows above, and fogli[i] is read as the sheet of
  // file[i].
  for (const char* f : {"Scadenze_Articoli.xls", "Scadenze_Imminenti.xls",
                        "Scadenze_Giornaliere.xls", "Scadenze_Mensili.xls"})
    file << Percorso(f);

  for (const auto lingua : {LibreOffice::Lingua::Inglese, LibreOffice::Lingua::Italiano}) {
    const bool italiano = lingua == LibreOffice::Lingua::Italiano;
    const QList<LibreOffice::Foglio> fogli =
        LibreOffice::Leggi(file, Percorso(italiano ? "lo-it" : "lo-en"), lingua);
    for (qsizetype i = 0; i < file.size(); ++i) {
      SCOPED_TRACE((file[i] + (italiano ? " it_IT.UTF-8" : " C.UTF-8")).toStdString());
      const LibreOffice::Foglio& f = fogli[i];
      ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
      // One title row plus one row per case; a missing record fails here before any cell is
      // indexed.
      ASSERT_EQ(f.ods.size(), qsizetype(casi.size()) + 1);
      for (size_t r = 0; r < casi.size(); ++r) {
        // Row r + 1 is taken as case r, which relies on every export keeping A before B. The
        // archive keeps file order, and the dated grids see equal date and time.
        const QList<LibreOffice::CellaOds>& riga = f.ods[qsizetype(r) + 1];
        ASSERT_GE(riga.size(), 16);
        // Sheet column 2 is "Codice articolo", which confirms that the row belongs to the expected
        // case before its amounts are checked.
        EXPECT_EQ(riga[2].testo, casi[r].codice);
        const int colonne[] = {10, 14, 15};
        for (size_t k = 0; k < 3; ++k)
          EXPECT_TRUE(LibreOffice::CellaNumero(riga[colonne[k]], lingua, casi[r].testi[k],
                                               casi[r].valori[k]));
      }
    }
  }
}
