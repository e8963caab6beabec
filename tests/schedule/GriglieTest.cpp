// The schedule grids' fills, their sort and their columns, on the grid model
// alone (the windows hand them the calendar's date or the open year's path).

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstring>
#include <memory>

#include "common/core/SchedaScadenza.h"
#include "common/ui/Griglia.h"
#include "schedule/RiempimentoGriglie.h"
#include "tests/harness/Harness.h"
#include "tests/schedule/SchedeGriglia.h"

namespace {

class Griglie : public QuorvelTest {
 protected:
  // A bare grid model with one grid type's columns and no window, for testing fills and sorting
  // alone.
  std::unique_ptr<TModelloGriglia> Nuova(TipoGrigliaScadenze tipo) {
    return std::make_unique<TModelloGriglia>(ImpostazioniGrigliaScadenze(tipo).colonne);
  }
};

}  // namespace

TEST_F(Griglie, TheColumnsOfTheFourGrids) {
  struct Attesa {
    const char* nome;
    const char* intestazione;
    // The three widths apply, in order, to the imminent grid, the day and month grids, and the
    // all-records grid.
    int imminenti, datate, archivio;  // widths
    bool scrivibile;
  };
  const std::vector<Attesa> attese = {
      {"colNum", "N.", 60, 60, 60, false},
      {"colData", "Data scadenza", 150, 150, 150, false},
      {"colOraApp", "Ora scadenza", 150, 150, 150, false},
      {"colPagatore", "Codice articolo", 200, 200, 200, false},
      {"colCodFisc", "Nome prodotto", 250, 250, 250, false},
      {"colRecapito", "Produttore", 250, 250, 250, false},
      {"colCodArt", "Tipologia", 250, 250, 250, false},
      {"colTipologia", "Fornitore", 250, 250, 250, false},
      {"colMarca", "Recapito preferenziale", 200, 200, 200, false},
      {"colDescrizione", "Estremi documento di acquisto", 300, 300, 250, false},
      {"colAccessori", "Data acquisto", 150, 150, 120, false},
      {"colFornitore", "Costo", 180, 180, 180, false},
      {"colBeneficiario", "Collocazione in magazzino", 300, 300, 300, false},
      {"colDettagli", "Causale scadenza", 300, 300, 300, false},
      {"colOfficina", "Descrizione prodotto", 300, 300, 300, true},
      {"colCosto", "Prezzo IVA inclusa", 180, 180, 180, true},
      {"colContatto", "Giacenza", 120, 150, 120, true},
      {"colDaConfermare", "Merce da smaltire", 150, 150, 180, true},
      {"colEffettuata", "Pagamento effettuato", 150, 150, 180, true},
      {"colNote", "Note", 300, 350, 350, false},
      {"colCodice", "Codice univoco", 150, 150, 0, true},
  };
  for (TipoGrigliaScadenze tipo : {TipoGrigliaScadenze::Imminenti, TipoGrigliaScadenze::Giornaliere,
                                   TipoGrigliaScadenze::Mensili, TipoGrigliaScadenze::Archivio}) {
    const QList<ColonnaGriglia> colonne = ImpostazioniGrigliaScadenze(tipo).colonne;
    const bool archivio = tipo == TipoGrigliaScadenze::Archivio;
    ASSERT_EQ(colonne.size(), archivio ? 20 : 21);
    for (int c = 0; c < colonne.size(); ++c) {
      SCOPED_TRACE(attese[c].nome);
      const Attesa& a = attese[c];
      // The all-records grid names its "Tipologia" column colCodice.
      EXPECT_EQ(colonne[c].nome,
                archivio && c == 6 ? QStringLiteral("colCodice") : QString::fromUtf8(a.nome));
      EXPECT_EQ(colonne[c].intestazione, QString::fromUtf8(a.intestazione));
      EXPECT_EQ(colonne[c].larghezza, tipo == TipoGrigliaScadenze::Imminenti ? a.imminenti
                                      : archivio                             ? a.archivio
                                                                             : a.datate);
      // Columns 14 to 18 and the key column 20 are writable; all others are read-only.
      EXPECT_EQ(!colonne[c].solaLettura, a.scrivibile);
    }
  }
}

TEST_F(Griglie, TheAllRecordsGridShowsEveryRecordInFileOrderWithItsNumber) {
  // The third record's bytes are patched after encoding: the value 5 written just before matches
  // the five characters copied after it, and this is where the stock is read from.
  QByteArray terza = Scheda("02/03/2026", "08:00", "C").Codifica();
  // A stock stored with blanks around it is shown without them.
  terza[1959] = char(5);
  std::memcpy(terza.data() + 1960, " 12 \t", 5);
  ScriviFile(Percorso("2026.sca"), Scheda("10/03/2026", "09:15", "A").Codifica() +
                                       Scheda("01/01/2026", "00:00", "B").Codifica() + terza);
  auto g = Nuova(TipoGrigliaScadenze::Archivio);
  // The path has a blank on each side and the file is still read, so the fill trims the path it is
  // given.
  RiempiScadenzario(*g, QStringLiteral(" ") + Percorso("2026.sca") + QStringLiteral(" "));
  ASSERT_EQ(g->rowCount(), 3);
  EXPECT_EQ(Riga(*g, 0), RigaAttesa(Scheda("10/03/2026", "09:15", "A"), 1, false));
  EXPECT_EQ(Riga(*g, 1), RigaAttesa(Scheda("01/01/2026", "00:00", "B"), 2, false));
  // The stored " 12 \t" is shown as "12": blanks and the tab are trimmed.
  EXPECT_EQ(Riga(*g, 2)[16], QStringLiteral("12"));
  // The patched record is still numbered by its file position, 3.
  EXPECT_EQ(Riga(*g, 2)[0], QStringLiteral("3"));
}

TEST_F(Griglie, AMissingShortOrUnreadableYearFile) {
  auto g = Nuova(TipoGrigliaScadenze::Archivio);
  // Missing: created empty, nothing shown.
  EXPECT_FALSE(RiempiScadenzario(*g, Percorso("2031.sca")));
  EXPECT_EQ(g->rowCount(), 0);
  EXPECT_TRUE(QFileInfo::exists(Percorso("2031.sca")));
  EXPECT_EQ(QFileInfo(Percorso("2031.sca")).size(), 0);

  // A tail shorter than a record is not a record.
  QByteArray dati = Scheda("10/03/2026", "09:15", "A").Codifica();
  // The second record lacks one byte, so only the first is listed, by both the archive fill and
  // the month fill.
  dati += Scheda("11/03/2026", "09:15", "B").Codifica().left(TSchedaScadenza::Dimensione - 1);
  ScriviFile(Percorso("2026.sca"), dati);
  RiempiScadenzario(*g, Percorso("2026.sca"));
  EXPECT_EQ(g->rowCount(), 1);
  auto m = Nuova(TipoGrigliaScadenze::Mensili);
  RiempiMensili(*m, QStringLiteral("01/03/2026"));
  EXPECT_EQ(m->rowCount(), 1);

  // A file that cannot be opened: an empty grid, and the failure for the
  // window's warning.
  ASSERT_TRUE(QDir().mkpath(Percorso("2028.sca")));
  // Two stale rows are set so that the check below proves a failed read empties the grid rather
  // than leaving old rows.
  g->SetRowCount(2);
  // true means the read failed, which is what the window turns into its warning.
  EXPECT_TRUE(RiempiScadenzario(*g, Percorso("2028.sca")));
  EXPECT_EQ(g->rowCount(), 0);
  // The day and month fills derive 2028.sca from the date's year and report the same failure.
  EXPECT_TRUE(RiempiGiornaliere(*m, QStringLiteral("05/03/2028")));
  EXPECT_EQ(m->rowCount(), 0);
  EXPECT_TRUE(RiempiMensili(*m, QStringLiteral("05/03/2028")));
}

TEST_F(Griglie, TheDayGridListsEveryTimeOfTheDateFromTheCalendarsYear) {
  ScriviSchede(Percorso("2026.sca"),
               {Scheda("05/03/2026", "23:59", "sera"), Scheda("06/03/2026", "00:00", "dopo"),
                Scheda("05/03/2026", "00:00", "notte"), Scheda("04/03/2026", "23:59", "prima"),
                Scheda("05/03/2026", "12:30", "giorno")});
  ScriviSchede(Percorso("2027.sca"), {Scheda("05/03/2027", "10:00", "anno dopo")});
  auto g = Nuova(TipoGrigliaScadenze::Giornaliere);
  RiempiGiornaliere(*g, QStringLiteral("05/03/2026"));
  // Only 5 March is listed, sorted by time, so 00:00 comes first and 23:59 last. The records of 4
  // March 23:59 and 6 March 00:00 are left out.
  EXPECT_EQ(Colonna(*g, 3), (QStringList{"notte", "giorno", "sera"}));
  EXPECT_EQ(Colonna(*g, 0), (QStringList{"2", "3", "1"}));
  // Keys are month, day, hour and minute, e.g. 05/03 at 12:30 gives "03051230", so text order is
  // time order within a year.
  EXPECT_EQ(Colonna(*g, 20), (QStringList{"03050000", "03051230", "03052359"}));

  // The calendar at 5 March of another year reads that year's file.
  RiempiGiornaliere(*g, QStringLiteral("05/03/2027"));
  EXPECT_EQ(Colonna(*g, 3), QStringList{"anno dopo"});
  // For a year with no file, the file is created and the grid stays empty.
  RiempiGiornaliere(*g, QStringLiteral("05/03/2029"));
  EXPECT_EQ(g->rowCount(), 0);
  EXPECT_TRUE(QFileInfo::exists(Percorso("2029.sca")));
}

TEST_F(Griglie, TheMonthGridShowsMarchInDateOrderWithTheListingNumbers) {
  ScriviSchede(Percorso("2026.sca"),
               {Scheda("10/03/2026", "09:00", "dieci"), Scheda("02/03/2026", "09:00", "due"),
                Scheda("05/03/2026", "09:00", "cinque")});
  auto g = Nuova(TipoGrigliaScadenze::Mensili);
  // The first, a middle and the last day of March all select the same month.
  for (const char* data : {"01/03/2026", "17/03/2026", "31/03/2026"}) {
    SCOPED_TRACE(data);
    RiempiMensili(*g, QString::fromUtf8(data));
    EXPECT_EQ(Colonna(*g, 1), (QStringList{"02/03/2026", "05/03/2026", "10/03/2026"}));
    EXPECT_EQ(Colonna(*g, 0), (QStringList{"2", "3", "1"}));
    // Whole rows moved: each row is still its own record's.
    EXPECT_EQ(Riga(*g, 0), RigaAttesa(Scheda("02/03/2026", "09:00", "due"), 2, true));
    // dieci is written first and shown last, still with its own N. 1 and its own fields.
    EXPECT_EQ(Riga(*g, 2), RigaAttesa(Scheda("10/03/2026", "09:00", "dieci"), 1, true));
  }
  // A date in April lists none of the March records.
  RiempiMensili(*g, QStringLiteral("17/04/2026"));
  EXPECT_EQ(g->rowCount(), 0);
}

TEST_F(Griglie, TheMonthGridTakesTheMonthAndYearFieldsNotTheDate) {
  // A record of March whose year field is another year's is not listed, nor
  // one whose date says March but whose month field does not.
  TSchedaScadenza altroAnno = Scheda("08/03/2026", "09:00", "altro anno");
  altroAnno.Anno = "2025";
  TSchedaScadenza altroMese = Scheda("09/03/2026", "09:00", "altro mese");
  altroMese.Mese = "Aprile";
  TSchedaScadenza minuscolo = Scheda("07/03/2026", "09:00", "minuscolo");
  // A lowercase month with a leading blank still matches, while "Aprile" and another year's Anno
  // field do not, whatever the date says.
  minuscolo.Mese = " marzo";
  ScriviSchede(Percorso("2026.sca"), {altroAnno, altroMese, minuscolo});
  auto g = Nuova(TipoGrigliaScadenze::Mensili);
  RiempiMensili(*g, QStringLiteral("20/03/2026"));
  EXPECT_EQ(Colonna(*g, 3), QStringList{"minuscolo"});
}

TEST_F(Griglie, EqualKeysStayInFileOrder) {
  ScriviSchede(Percorso("2026.sca"),
               {Scheda("05/03/2026", "14:30", "primo"), Scheda("05/03/2026", "08:00", "presto"),
                Scheda("05/03/2026", "14:30", "secondo"), Scheda("05/03/2026", "14:30", "terzo"),
                Scheda("05/03/2026", "14:30", "quarto")});
  auto g = Nuova(TipoGrigliaScadenze::Giornaliere);
  RiempiGiornaliere(*g, QStringLiteral("05/03/2026"));
  // Four records share 05/03 14:30 and keep their file order after presto (08:00), so the sort is
  // stable.
  EXPECT_EQ(Colonna(*g, 3), (QStringList{"presto", "primo", "secondo", "terzo", "quarto"}));
  EXPECT_EQ(Colonna(*g, 0), (QStringList{"2", "1", "3", "4", "5"}));
}

TEST_F(Griglie, TheGridSortMovesWholeRowsAndLeavesAnEmptyGridAlone) {
  auto g = Nuova(TipoGrigliaScadenze::Giornaliere);
  // Sorting an empty grid must neither fail nor add rows.
  StringGridSort(*g, 20);
  EXPECT_EQ(g->rowCount(), 0);
  g->SetRowCount(3);
  g->ImpostaRiga(0, {u"1", u"x", u"", u"", u"", u"", u"", u"", u"", u"", u"",
                     u"",  u"",  u"", u"", u"", u"", u"", u"", u"", u"b"});
  // A row given only two cells has an empty key, which sorts before any other key.
  g->ImpostaRiga(1, {u"2", u"y"});  // an empty key first
  g->ImpostaRiga(2, {u"3", u"z", u"", u"", u"", u"", u"", u"", u"", u"", u"",
                     u"",  u"",  u"", u"", u"", u"", u"", u"", u"", u"A"});
  StringGridSort(*g, 20);
  EXPECT_EQ(Colonna(*g, 0), (QStringList{"2", "3", "1"}));
  EXPECT_EQ(Colonna(*g, 1), (QStringList{"y", "z", "x"}));
  // "A" before "b" holds both in code order and ignoring case, so this case does not tell the two
  // apart.
  EXPECT_EQ(Colonna(*g, 20), (QStringList{"", "A", "b"}));
  EXPECT_EQ(g->rowCount(), 3);
  // Moving rows leaves the column headers alone: column 20 is still titled as the key.
  EXPECT_EQ(g->headerData(20, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Codice univoco"));
}
