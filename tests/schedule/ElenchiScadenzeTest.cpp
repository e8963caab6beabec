// The schedule's summary lists and its search as the user meets them: which
// records each list shows, the double click into the schedule card, the
// search's criteria, count line and caller.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <tuple>
#include <vector>

#include "common/core/RigaElenco.h"
#include "common/core/SchedaScadenza.h"
#include "common/ui/ListaElenco.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/NonConfermati.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"
#include "tests/harness/Pdf.h"

namespace {

struct R {
  QString codice;
  QString daSmaltire = QStringLiteral("No"), pagato = QStringLiteral("No");
  QString causale = QStringLiteral("Scadenza naturale");
  QString data = QStringLiteral("15/03/2025"), ora = QStringLiteral("08:30");
  QString nome = QStringLiteral("Latte intero"), note = {};
};

TSchedaScadenza Scheda(const R& r) {
  TSchedaScadenza s;
  s.Codice = r.codice;
  s.DaSmaltire = r.daSmaltire;
  s.Pagato = r.pagato;
  s.Causale = r.causale;
  s.DataScadenza = r.data;
  s.Giorno = r.data.left(2);
  s.Anno = r.data.right(4);
  s.OraScadenza = r.ora;
  s.NomeProdotto = r.nome;
  s.Produttore = QStringLiteral("Centrale");
  s.Tipologia = QStringLiteral("Latticini");
  s.Giacenza = QStringLiteral("12");
  s.Note = r.note;
  return s;
}

QStringList Codici(const TListaElenco* l) {
  QStringList c;
  for (int i = 0; i < l->count(); ++i) c << Trim(l->Riga(i).mid(110, 25));
  return c;
}

class ElenchiScadenze : public FinestreTest {
 protected:
  QString Anno() const { return Percorso(QStringLiteral("2025.sca")); }
  void Scrivi(const std::vector<R>& schede) {
    TArchivio a = ApriArchivioScadenze(Anno());
    for (const R& r : schede) a.Aggiungi(Scheda(r).Codifica());
    a.Chiudi();
  }
  // A list or the search given the year file as the schedule card gives it
  // (the label's text, blanks and all) and without its record.
  template <class T>
  std::unique_ptr<T> Nuova() {
    auto w = std::make_unique<T>(frmScadenzario);
    w->FileAnno = QStringLiteral("  ") + Anno() + QStringLiteral(" ");
    return w;
  }
  // As the schedule card opens it: the chosen record goes to the card.
  template <class T>
  std::unique_ptr<T> Apri() {
    auto w = Nuova<T>();
    w->Destinazione = [](const TSchedaScadenza& s, int n) {
      frmScadenzario->CaricaSchedaScadenza(s, n);
    };
    w->Show();
    return w;
  }
  std::unique_ptr<TfrmTrovaScadenzario> NuovaRicerca() { return Apri<TfrmTrovaScadenzario>(); }
};

}  // namespace

TEST_F(ElenchiScadenze, EachListShowsTheRecordsWithItsFlagExactly) {
  const QString si = kSi;
  Scrivi({{"S1", si, "No"},
          {"S2", si, si},
          {"N1", "No", "No"},
          {"X1", QStringLiteral("S\u00CC"), QStringLiteral("s\u00EC")},  // other capitals
          {"X2", "Si", "si"},                                            // no accent
          {"X3", "", ""},
          {"X4", "NO", "no"},
          {"P1", "No", si}});
  auto smaltire = Apri<TfrmDaConfermare>();
  auto daPagare = Apri<TfrmConfermati>();
  auto pagati = Apri<TfrmNonConfermati>();
  EXPECT_EQ(Codici(smaltire->lstRecords), (QStringList{"S1", "S2"}));
  EXPECT_EQ(Codici(daPagare->lstRecords), (QStringList{"N1", "S1"}));
  EXPECT_EQ(Codici(pagati->lstRecords), (QStringList{"P1", "S2"}));

  // Captions, the line as built, the look after a complete fill, the focus.
  EXPECT_EQ(smaltire->windowTitle(), QStringLiteral(" Riepilogo merce da smaltire urgentemente"));
  EXPECT_EQ(daPagare->windowTitle(), QStringLiteral(" Riepilogo pagamenti da effettuare"));
  EXPECT_EQ(pagati->windowTitle(), QStringLiteral(" Riepilogo pagamenti effettuati"));
  EXPECT_EQ(daPagare->lstRecords->Riga(0), RigaScadenza(Scheda({"N1", "No", "No"})));
  EXPECT_EQ(daPagare->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(daPagare->focusWidget(), daPagare->txtTrova);
  EXPECT_TRUE(messaggi.mostrati.empty());

  pagati->Close();
  EXPECT_EQ(pagati->lstRecords->count(), 0);
}

TEST_F(ElenchiScadenze, ListedByCauseThenByTheDateAsWritten) {
  Scrivi({{"C1", "No", "No", "Scadenza naturale", "02/01/2025"},
          {"C2", "No", "No", "Scadenza naturale", "01/12/2025"},
          {"C3", "No", "No", "", "31/12/2025"},
          {"C4", "No", "No", "Reso", "15/06/2025"}});
  auto w = Apri<TfrmConfermati>();
  EXPECT_EQ(Codici(w->lstRecords), (QStringList{"C3", "C4", "C2", "C1"}));
}

TEST_F(ElenchiScadenze, AMissingYearFileIsCreatedEmptyAndAnUnreadableOneListsNothing) {
  auto w = Apri<TfrmDaConfermare>();
  EXPECT_TRUE(QFile::exists(Anno()));
  EXPECT_EQ(w->lstRecords->count(), 0);
  QTest::mouseClick(w->btnTrova, Qt::LeftButton);
  ASSERT_EQ(
      messaggi.Testi(),
      QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
  // A double click on the empty list loads nothing and closes the window.
  frmScadenzario->lblPosizione->setText(QStringLiteral("7"));
  QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(frmScadenzario->lblPosizione->text(), QStringLiteral("7"));

  // A year file that cannot be opened: nothing listed, the fill's last steps
  // skipped, and one warning, so the empty list is not read as "nothing due".
  ASSERT_TRUE(QFile::remove(Anno()));
  ASSERT_TRUE(QDir().mkdir(Anno()));
  messaggi.mostrati.clear();
  auto illeggibile = Apri<TfrmNonConfermati>();
  QCoreApplication::processEvents();
  EXPECT_EQ(illeggibile->lstRecords->count(), 0);
  EXPECT_NE(illeggibile->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            kLetturaIncompleta + kLfCrLfCr +
                QStringLiteral("File \"2025.sca\": al posto del file c'è una cartella."));
}

TEST_F(ElenchiScadenze, AReadFailureInTheMiddleKeepsTheLinesReadAndWarns) {
  // Two runs of one block each; C4, in the second, cannot be read. The first
  // ends with C1 and C2, unpaid; before them paid ones, which this list leaves out.
  const int blocco = RecordPerBlocco(TSchedaScadenza::Dimensione);
  std::vector<R> schede(size_t(blocco - 2), R{QStringLiteral("P"), QStringLiteral("No"), kSi});
  schede.insert(schede.end(), {{"C1"}, {"C2"}, {"C3"}, {"C4"}, {"C5"}});
  Scrivi(schede);
  Disco::RecordIlleggibile(Anno(), TSchedaScadenza::Dimensione, blocco + 2);
  auto w = Apri<TfrmConfermati>();
  QCoreApplication::processEvents();
  EXPECT_EQ(Codici(w->lstRecords), (QStringList{"C1", "C2"}));
  EXPECT_NE(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            kLetturaIncompleta + kLfCrLfCr +
                QStringLiteral("File \"2025.sca\": errore di lettura o scrittura sul disco."));
}

TEST_F(ElenchiScadenze, APrintOfAPartialReadSaysItIsIncomplete) {
  RICHIEDE_STRUMENTI_PDF();
  const QString si = kSi;
  // Two runs of one block each; C4, in the second, cannot be read. The first
  // ends with C1 and C2; before them records that only the search shows (no
  // flag set), whose codes come between C1 and C2.
  const int blocco = RecordPerBlocco(TSchedaScadenza::Dimensione);
  std::vector<R> schede;
  for (int i = 1; i <= blocco - 2; ++i)
    schede.push_back({QStringLiteral("C1%1").arg(i, 3, 10, QLatin1Char('0')), "No", ""});
  schede.insert(
      schede.end(),
      {{"C1", si, "No"}, {"C2", si, si}, {"C3", si, si}, {"C4", si, "No"}, {"C5", si, si}});
  Scrivi(schede);
  Disco::RecordIlleggibile(Anno(), TSchedaScadenza::Dimensione, blocco + 2);
  const QStringList avviso = {
      kLetturaIncompleta,
      QStringLiteral("File \"2025.sca\": errore di lettura o scrittura sul disco.")};
  // Each list with the first and the last line it shows.
  struct Caso {
    std::unique_ptr<TFinestraElenco> w;
    QString prima, ultima;
  };
  auto ricerca = Apri<TfrmTrovaScadenzario>();
  ricerca->btnCercaClick();
  // Its count line does not pass for every card that matches either.
  EXPECT_EQ(ricerca->lblTrovate->text(),
            QStringLiteral("Elenco incompleto: %1 schede trovate prima dell'errore di lettura.")
                .arg(blocco));
  Caso casi[] = {{Apri<TfrmDaConfermare>(), "C1", "C2"},
                 {Apri<TfrmConfermati>(), "C1", "C1"},
                 {Apri<TfrmNonConfermati>(), "C2", "C2"},
                 {std::move(ricerca), "C1", "C2"}};
  // A fill that reads the whole file again prints without the warning.
  Disco::Ripara();
  auto intera = Apri<TfrmDaConfermare>();
  QCoreApplication::processEvents();
  // Printed first, read back after: the reader runs as a child process, and
  // no fill may start its threads after that in a ThreadSanitizer build.
  for (Caso& c : casi) c.w->btnStampaClick();
  intera->btnStampaClick();
  ASSERT_EQ(stampa.fileProdotti.size(), std::size(casi) + 1);
  for (size_t i = 0; i < std::size(casi); ++i) {
    SCOPED_TRACE(casi[i].w->metaObject()->className());
    const QString testo = TestoPdf(stampa.fileProdotti[qsizetype(i)]);
    EXPECT_EQ(AvvisoAttorno(testo, avviso, QStringLiteral("Cod. ") + casi[i].prima,
                            QStringLiteral("Cod. ") + casi[i].ultima),
              QString())
        << testo.toStdString();
  }
  const QString completa = TestoPdf(stampa.fileProdotti.last());
  EXPECT_TRUE(completa.contains(QStringLiteral("Cod. C2"))) << completa.toStdString();
  EXPECT_FALSE(completa.contains(kLetturaIncompleta)) << completa.toStdString();
}

TEST_F(ElenchiScadenze, DoubleClickLoadsTheRecordOfTheLineClickedNotItsTwin) {
  // Record 1 is unpaid; record 3, later in the file, gives the same line but
  // is paid and has other notes.
  const QString si = kSi;
  Scrivi(
      {{"A1", "No", "No", "Scadenza naturale", "15/03/2025", "08:30", "Latte intero", "da pagare"},
       {"B1", "No", "No"},
       {"A1", si, si, "Scadenza naturale", "15/03/2025", "08:30", "Latte intero", "pagata"}});
  frmScadenzario->chkEffettuata->setChecked(true);
  auto w = Apri<TfrmConfermati>();
  ASSERT_EQ(Codici(w->lstRecords), (QStringList{"A1", "B1"}));
  DoppioClic(w->lstRecords, 0);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(frmScadenzario->lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(frmScadenzario->txtNote->text(), QStringLiteral("da pagare"));
  EXPECT_FALSE(frmScadenzario->chkEffettuata->isChecked());

  // Meanwhile record 1 is given another cause at another workstation, so its
  // line is no longer the one clicked: records never move, and record 1 is
  // loaded as it is now, not its former twin.
  frmScadenzario->chkEffettuata->setChecked(true);
  auto altra = Apri<TfrmConfermati>();
  TArchivio a = ApriArchivioScadenze(Anno());
  TSchedaScadenza cambiata = TSchedaScadenza::Decodifica(a.Leggi(1));
  cambiata.Causale = QStringLiteral("Reso");
  a.Riscrivi(1, cambiata.Codifica());
  a.Chiudi();
  DoppioClic(altra->lstRecords, 0);
  EXPECT_EQ(frmScadenzario->lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(frmScadenzario->txtDettagli->text(), QStringLiteral("Reso"));
  EXPECT_EQ(frmScadenzario->txtNote->text(), QStringLiteral("da pagare"));
  EXPECT_FALSE(frmScadenzario->chkEffettuata->isChecked());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The summary lists and the search: a double click whose record is gone or
// cannot be read says so over the list and leaves the schedule card alone.
TEST_F(ElenchiScadenze, ADoubleClickThatCannotLoadSaysWhyAndLeavesTheCard) {
  struct Caso {
    const char* nome;
    std::function<void()> guasta;
    QString causa;
  };
  const std::vector<Caso> casi = {
      {"cut to one record",
       [this] { ASSERT_TRUE(QFile(Anno()).resize(TSchedaScadenza::Dimensione)); },
       QStringLiteral("la scheda n. 2 non esiste più: l'archivio ora ne contiene 1")},
      {"an unreadable record",
       [this] { Disco::RecordIlleggibile(Anno(), TSchedaScadenza::Dimensione, 2); },
       QStringLiteral("errore di lettura o scrittura sul disco")},
  };
  for (const Caso& c : casi)
    for (bool ricerca : {false, true}) {
      QFile::remove(Anno());
      Disco::Ripara();
      Scrivi({{"A1", "No", "No"}, {"B1", "No", "No"}, {"C1", "No", "No"}});
      frmScadenzario->CaricaSchedaScadenza(Scheda({"Z9", "No", "No"}), 7);
      messaggi.mostrati.clear();
      std::unique_ptr<TFinestraElenco> w;
      TListaElenco* lista = nullptr;
      if (ricerca) {
        auto r = NuovaRicerca();
        r->btnCercaClick();
        lista = r->lstRecords;
        w = std::move(r);
      } else {
        auto e = Apri<TfrmConfermati>();
        lista = e->lstRecords;
        w = std::move(e);
      }
      ASSERT_EQ(Codici(lista), (QStringList{"A1", "B1", "C1"})) << c.nome;
      c.guasta();
      DoppioClic(lista, 1);
      ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.nome << ricerca;
      EXPECT_EQ(
          messaggi.mostrati[0].testo,
          kSchedaNonRichiamata + kLfCrLfCr + QStringLiteral("File \"2025.sca\": %1.").arg(c.causa))
          << c.nome << ricerca;
      EXPECT_FALSE(w->isVisible());
      EXPECT_EQ(frmScadenzario->lblPosizione->text(), QStringLiteral("7")) << c.nome << ricerca;
      EXPECT_EQ(frmScadenzario->txtPagatore->text(), QStringLiteral("Z9")) << c.nome << ricerca;
    }
}

// Control characters met in stored fields (a file written elsewhere, or
// damaged) are drawn as blanks: every line keeps one line's height and its
// columns, exactly as if the file held blanks there; the lines keep the
// stored characters for the quick find and the print.
TEST_F(ElenchiScadenze, StoredControlCharactersAreDrawnAsBlanks) {
  const std::vector<R> conControlli = {
      {"A1", "No", "No", "Avaria", "15/03/2025", "08:30", "Latte\r\nintero"},
      {"B2", "No", "No", "Ritiro\tlotto 7", "16/03/2025"},
      {"C3", "No", "No", "Scadenza\u007Fnaturale", "17/03/2025", "08:30", "Burro\nfresco"}};
  std::vector<R> bianchi = conControlli;
  for (R& r : bianchi)
    for (QString* t : {&r.causale, &r.nome})
      for (QChar& c : *t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');

  Scrivi(conControlli);
  auto w = Apri<TfrmConfermati>();
  TListaElenco* l = w->lstRecords;
  ASSERT_EQ(Codici(l), (QStringList{"A1", "B2", "C3"}));
  const QImage disegnata = l->viewport()->grab().toImage();
  SalvaPng(w.get(), QStringLiteral("elenco-controlli"));
  const int altezza = l->visualRect(l->model()->index(0, 0)).height();
  EXPECT_LT(altezza, 2 * QFontMetrics(l->font()).lineSpacing());
  for (int i = 1; i < l->count(); ++i) {
    EXPECT_EQ(l->visualRect(l->model()->index(i, 0)).height(), altezza);
    EXPECT_EQ(l->visualRect(l->model()->index(i, 0)).top(),
              l->visualRect(l->model()->index(i - 1, 0)).bottom() + 1);
  }
  EXPECT_EQ(l->Riga(1), RigaScadenza(Scheda(conControlli[1])));
  EXPECT_EQ(l->model()->index(1, 0).data().toString(), RigaScadenza(Scheda(bianchi[1])));
  // The quick find reads the stored lines, as the print does.
  for (const auto& [chiave, riga] :
       {std::pair{"lotto 7", 1}, std::pair{"intero", 0}, std::pair{"fresco", 2}}) {
    w->txtTrova->setText(QString::fromUtf8(chiave));
    QTest::mouseClick(w->btnTrova, Qt::LeftButton);
    EXPECT_EQ(l->currentRow(), riga) << chiave;
  }
  EXPECT_TRUE(l->Righe().at(1).contains(QStringLiteral("Ritiro\tlotto 7")));
  w->Close();

  ASSERT_TRUE(QFile::remove(Anno()));
  Scrivi(bianchi);
  auto uguale = Apri<TfrmConfermati>();
  EXPECT_EQ(uguale->lstRecords->viewport()->grab().toImage(), disegnata);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ElenchiScadenze, PrintTitles) {
  RICHIEDE_STRUMENTI_PDF();
  Scrivi({{"A1", kSi, kSi}});
  const std::vector<std::pair<std::unique_ptr<TFinestraElenco>, QString>> finestre = [&] {
    std::vector<std::pair<std::unique_ptr<TFinestraElenco>, QString>> v;
    v.emplace_back(Apri<TfrmDaConfermare>(),
                   QStringLiteral("Riepilogo merce da smaltire urgentemente"));
    v.emplace_back(Apri<TfrmConfermati>(), QStringLiteral("Riepilogo pagamenti da effettuare"));
    v.emplace_back(Apri<TfrmNonConfermati>(), QStringLiteral("Riepilogo pagamenti effettuati"));
    return v;
  }();
  for (const auto& [w, titolo] : finestre) w->btnStampaClick();
  ASSERT_EQ(stampa.fileProdotti.size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The PDF text may hold "ff" as one ligature.
    const QString testo =
        TestoPdf(stampa.fileProdotti[i]).replace(QChar(0xFB00), QStringLiteral("ff"));
    EXPECT_TRUE(testo.contains(finestre[size_t(i)].second)) << testo.toStdString();
    // The list printed even when empty; the one with the record shows its line.
    EXPECT_EQ(testo.contains(QStringLiteral("Scadenza naturale")), i != 1) << i;
  }
}

TEST_F(ElenchiScadenze, SearchCriteriaOnTheScheduleFields) {
  Scrivi({{"M1", "No", "No", "Scadenza naturale", "15/03/2025", "08:00", "Latte intero"},
          {"M2", "No", "No", "Scadenza naturale", "31/03/2025", "18:08", "Panna da cucina"},
          {"G1", "No", "No", "Reso al fornitore", "03/04/2025", "08:59", "Latte di capra",
           "\u00C8 urgente"},
          {"G2", "No", "No", "Scadenza naturale", "20/05/2025", "09:00", "Crema di latte"}});
  struct Caso {
    std::vector<std::pair<QLineEdit * TfrmTrovaScadenzario::*, QString>> criteri;
    QString conta;
    QStringList codici;
  };
  using T = TfrmTrovaScadenzario;
  const Caso casi[] = {
      // By cause, then by the date as written (day first).
      {{}, "0", {"G1", "M1", "G2", "M2"}},
      {{{&T::txtData, "03/2025"}}, "1", {"M1", "M2"}},
      {{{&T::txtOra, "08:"}}, "1", {"G1", "M1"}},
      {{{&T::txtCodFisc, "latte"}, {&T::txtOra, "08:"}}, "2", {"G1", "M1"}},
      {{{&T::txtCodFisc, "latte"}, {&T::txtNote, " "}}, "1", {"G1", "M1", "G2"}},
      // The blank after it counts: "Crema di latte" ends there.
      {{{&T::txtCodFisc, "latte "}}, "1", {"G1", "M1"}},
      {{{&T::txtDettagli, "RESO"}, {&T::txtPagatore, "g"}}, "2", {"G1"}},
      {{{&T::txtNote, "\u00E8"}}, "1", {}},
  };
  for (const Caso& c : casi) {
    auto w = NuovaRicerca();
    for (const auto& [edit, testo] : c.criteri) (w.get()->*edit)->insert(testo);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    EXPECT_EQ(w->lblConta->text(), c.conta);
    EXPECT_EQ(Codici(w->lstRecords), c.codici) << c.conta.toStdString();
    EXPECT_EQ(w->lblTrovate->text(),
              QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.codici.size()));
    EXPECT_TRUE(w->panContainer->isVisible());
    EXPECT_FALSE(w->panAvvio->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtTrova);
    w->Close();
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ElenchiScadenze, SearchWindowCriteriaChainAndTheFileThatCannotBeRead) {
  auto w = NuovaRicerca();
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Trova scadenze pagamenti in archivio"));
  EXPECT_EQ(w->focusWidget(), w->txtData);
  const std::vector<std::pair<QLineEdit*, QWidget*>> catena{
      {w->txtData, w->effData},           {w->txtOra, w->effOra},
      {w->txtPagatore, w->effPagatore},   {w->txtCodFisc, w->effCodFisc},
      {w->txtCodice, w->effCodice},       {w->txtRecapito, w->effRecapito},
      {w->txtTipologia, w->effTipologia}, {w->txtBeneficiario, w->effBeneficiario},
      {w->txtDettagli, w->effDettagli},   {w->txtNote, w->effNote}};
  QApplication::setActiveWindow(w.get());
  for (size_t i = 0; i < catena.size(); ++i) {
    const auto& [edit, eff] = catena[i];
    ASSERT_EQ(w->focusWidget(), edit) << i;
    EXPECT_TRUE(eff->isVisible()) << i;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(eff->isVisible()) << i;
  }
  EXPECT_EQ(w->focusWidget(), w->txtData);  // round to the first, never to "Cerca"

  ASSERT_TRUE(QDir().mkdir(Anno()));
  QTest::keyClicks(w->txtCodFisc, QStringLiteral("latte"));
  QTest::mousePress(w->btnCerca, Qt::LeftButton);
  EXPECT_TRUE(w->lblAttendere->isVisible());
  QTest::mouseRelease(w->btnCerca, Qt::LeftButton);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            kAccessoNegato + kLfCrLfCr +
                QStringLiteral("File \"2025.sca\": al posto del file c'è una cartella."));
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_TRUE(w->lblAttendere->isVisible());
  EXPECT_EQ(w->txtCodFisc->text(), QStringLiteral("latte"));
  w->Close();
  EXPECT_FALSE(w->lblAttendere->isVisible());
}

TEST_F(ElenchiScadenze, SearchDoubleClickGoesToItsCallerOnly) {
  const QString si = kSi;
  Scrivi({{"A1", "No", "No", "Scadenza naturale", "15/03/2025", "08:30", "Latte intero", "prima"},
          {"A1", si, si, "Scadenza naturale", "15/03/2025", "08:30", "Latte intero", "seconda"}});
  // The twin clicked goes to the schedule card.
  for (const auto& [riga, numero, note] :
       {std::tuple{0, "1", "prima"}, std::tuple{1, "2", "seconda"}}) {
    auto w = NuovaRicerca();
    w->btnCercaClick();
    DoppioClic(w->lstRecords, riga);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmScadenzario->lblPosizione->text(), QString::fromUtf8(numero));
    EXPECT_EQ(frmScadenzario->txtNote->text(), QString::fromUtf8(note));
  }
  // Opened by nobody who waits for a record (whatever its hidden label
  // says), a double click loads nothing and closes the window.
  frmScadenzario->lblPosizione->setText(QStringLiteral("9"));
  auto w = Nuova<TfrmTrovaScadenzario>();
  w->lblMemory->setText(QStringLiteral("Scadenzario"));
  w->Show();
  w->btnCercaClick();
  DoppioClic(w->lstRecords, 0);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(frmScadenzario->lblPosizione->text(), QStringLiteral("9"));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ElenchiScadenze, TabOrderOfTheFrame) {
  // The frame's five controls in the order Tab reaches them.
  auto Ordine = [](QWidget* primo, const std::vector<QWidget*>& cornice) {
    std::vector<QWidget*> visti;
    for (QWidget* w = primo; visti.size() < cornice.size(); w = w->nextInFocusChain()) {
      if (std::find(cornice.begin(), cornice.end(), w) != cornice.end() &&
          std::find(visti.begin(), visti.end(), w) == visti.end())
        visti.push_back(w);
    }
    return visti;
  };
  auto elenco = Apri<TfrmConfermati>();
  EXPECT_EQ(Ordine(elenco->txtTrova, {elenco->txtTrova, elenco->lstRecords, elenco->btnStampa,
                                      elenco->btnTrova, elenco->btnChiudi}),
            (std::vector<QWidget*>{elenco->txtTrova, elenco->lstRecords, elenco->btnStampa,
                                   elenco->btnTrova, elenco->btnChiudi}));
  auto ricerca = NuovaRicerca();
  EXPECT_EQ(Ordine(ricerca->btnCerca, {ricerca->txtTrova, ricerca->lstRecords, ricerca->btnStampa,
                                       ricerca->btnTrova, ricerca->btnChiudi}),
            (std::vector<QWidget*>{ricerca->txtTrova, ricerca->btnTrova, ricerca->lstRecords,
                                   ricerca->btnStampa, ricerca->btnChiudi}));
  // The criteria come before "Chiudi" and "Cerca".
  EXPECT_EQ(ricerca->txtNote->nextInFocusChain(), ricerca->btnAnnulla);
  EXPECT_EQ(ricerca->btnAnnulla->nextInFocusChain(), ricerca->btnCerca);
}

TEST_F(ElenchiScadenze, AFolderThatCanOnlyBeReadStillListsAndLoads) {
  Scrivi({{"A1", "No", "No"}, {"B1", kSi, "No"}});
  CartellaSolaLettura solaLettura(cartella.path());
  auto elenco = Apri<TfrmConfermati>();
  EXPECT_EQ(Codici(elenco->lstRecords), (QStringList{"A1", "B1"}));
  DoppioClic(elenco->lstRecords, 1);
  EXPECT_EQ(frmScadenzario->lblPosizione->text(), QStringLiteral("2"));
  auto ricerca = NuovaRicerca();
  ricerca->txtPagatore->insert(QStringLiteral("a"));
  ricerca->btnCercaClick();
  EXPECT_EQ(Codici(ricerca->lstRecords), QStringList{"A1"});
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A pipe as the year's file: each window says what it is, none waits for a
// writer that never comes.
TEST_F(ElenchiScadenze, APipeAsTheYearsFileIsToldByEachWindow) {
  ASSERT_EQ(mkfifo(QFile::encodeName(Anno()).constData(), 0600), 0);
  const QString causa = QStringLiteral("File \"2025.sca\": non è un file di dati.");
  auto elenco = Apri<TfrmConfermati>();
  EXPECT_EQ(elenco->lstRecords->count(), 0);
  auto ricerca = NuovaRicerca();
  ricerca->txtPagatore->insert(QStringLiteral("a"));
  ricerca->btnCercaClick();
  QCoreApplication::processEvents();
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  for (const MessaggioMostrato& m : messaggi.mostrati)
    EXPECT_TRUE(m.testo.endsWith(causa)) << m.testo.toStdString();
  EXPECT_TRUE(QFileInfo(Anno()).exists() && !QFileInfo(Anno()).isFile());
}
