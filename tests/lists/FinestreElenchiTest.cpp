// The list windows as the user meets them: the product search, the
// under-stock list, the inventory and its start window, and what they share
// (order, look, quick find, print, double click).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>

#include "common/core/Archivio.h"
#include "common/core/RigaElenco.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Guida.h"
#include "common/ui/ListaElenco.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "shell/Avvio.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Pdf.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {

struct P {
  QString codice = {}, nome = {}, tipologia = {}, giacenza = {}, sottoscorta = {}, valore = {};
  QString dataScadenza = QStringLiteral("31/12/2027");
  QString note = {};
};

TSchedaProdotto Scheda(const P& p) {
  TSchedaProdotto s;
  s.Codice = p.codice;
  s.NomeProdotto = p.nome;
  s.Produttore = QStringLiteral("Fattorie Bianchi");
  s.Tipologia = p.tipologia;
  s.DataScadenza = p.dataScadenza;
  s.Costo = QStringLiteral("1,00");
  s.Giacenza = p.giacenza;
  s.Sottoscorta = p.sottoscorta;
  s.Valore = p.valore;
  s.Prezzo = QStringLiteral("1,50");
  s.Note = p.note;
  return s;
}

void ScriviProdotti(const std::vector<P>& prodotti) {
  TArchivio a = ApriArchivioProdotti();
  for (const P& p : prodotti) a.Aggiungi(Scheda(p).Codifica());
  a.Chiudi();
}

// A product file afresh, one product ("C0", "C1", ...) of each value.
void ScriviValori(const std::vector<QString>& valori) {
  QFile::remove(NomeArchivioProdotti());
  std::vector<P> prodotti;
  for (size_t i = 0; i < valori.size(); ++i)
    prodotti.push_back({QStringLiteral("C%1").arg(i), "Prodotto", "Varie", "1", "0", valori[i]});
  ScriviProdotti(prodotti);
}

QStringList Codici(const TListaElenco* l) {
  QStringList c;
  for (int i = 0; i < l->count(); ++i) c << Trim(l->Riga(i).left(25));
  return c;
}

// Types the text; characters beyond ASCII have no key of their own in QTest.
void Digita(QLineEdit* edit, const QString& testo) {
  bool ascii = true;
  for (QChar c : testo) ascii = ascii && c.unicode() < 128;
  if (ascii)
    QTest::keyClicks(edit, testo);
  else
    edit->insert(testo);
}

class Elenco : public FinestreTest {
 protected:
  // A window as the product card opens it (the search, the under-stock
  // list): the chosen product goes to the card.
  template <class W>
  static std::unique_ptr<W> DallaScheda() {
    auto w = std::make_unique<W>(frmMagazzino);
    w->Destinazione = [](const TSchedaProdotto& scheda, int numero) {
      frmMagazzino->CaricaSchedaProdotto(scheda, numero);
    };
    w->Show();
    return w;
  }
  std::unique_ptr<TfrmTrovaMagazzino> NuovaRicerca() { return DallaScheda<TfrmTrovaMagazzino>(); }
  std::unique_ptr<TfrmSottoscorta> NuovaSottoscorta() { return DallaScheda<TfrmSottoscorta>(); }
  std::unique_ptr<TfrmRiepilogo> NuovoInventario(const QString& tipologia) {
    auto w = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
    w->Tipologia = tipologia;
    w->Show();
    return w;
  }
};

}  // namespace

TEST_F(Elenco, SearchWithoutCriteriaListsEveryProductInListOrder) {
  ScriviProdotti({{"b2", "Burro", "", "1", "0", "1"},
                  {"_z", "Zucchero", "", "1", "0", "1"},
                  {"A10", "Aceto", "", "1", "0", "1"},
                  {"a1", "Acqua", "", "1", "0", "1"},
                  {"\u00C8X", "\u00C8lite", "", "1", "0", "1"},
                  {"B", "Biscotti", "", "1", "0", "1"}});
  auto w = NuovaRicerca();
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_FALSE(w->panContainer->isVisible());
  EXPECT_EQ(w->focusWidget(), w->txtCodice);

  QTest::mousePress(w->btnCerca, Qt::LeftButton);
  EXPECT_TRUE(w->lblAttendere->isVisible());
  QTest::mouseRelease(w->btnCerca, Qt::LeftButton);

  EXPECT_EQ(w->lblConta->text(), QStringLiteral("0"));
  EXPECT_EQ(w->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 6 schede."));
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_FALSE(w->panAvvio->isVisible());
  EXPECT_EQ(w->focusWidget(), w->txtTrova);
  // a-z taken as A-Z, a prefix first, other characters by their code.
  EXPECT_EQ(Codici(w->lstRecords), (QStringList{"a1", "A10", "B", "b2", "_z", "\u00C8X"}));
  EXPECT_EQ(w->lstRecords->Riga(0), RigaProdotto(Scheda({"a1", "Acqua", "", "1", "0", "1"})));

  // The look: Courier New 12, black, no sorting of its own, uniform sizes,
  // items 1600 wide and both scroll bars once the fill is complete.
  TListaElenco* l = w->lstRecords;
  EXPECT_EQ(l->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(l->font().pixelSize(), 12);
  EXPECT_EQ(l->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_TRUE(l->uniformItemSizes());
  EXPECT_EQ(l->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(l->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QApplication::processEvents();
  EXPECT_EQ(l->visualRect(l->model()->index(0, 0)).width(), 1600);
  EXPECT_EQ(l->horizontalScrollBar()->maximum(), 1600 - l->viewport()->width());

  w->Close();
  EXPECT_EQ(w->lstRecords->count(), 0);
  EXPECT_FALSE(w->lblAttendere->isVisible());
}

TEST_F(Elenco, SearchCriteriaAsTyped) {
  ScriviProdotti(
      {{"R1", "Rosmarino", "Erbe", "1", "0", "1", "10/10/2015"},
       {"R2", "Rosmarino", "Erbe", "1", "0", "1", "10/10/2016"},
       {"R3", "Acqua di ROSE", "Cosmetici", "1", "0", "1", "01/01/2015", "\u00C8 profumata"},
       {"L1", "Latte intero", "Latticini", "1", "0", "1", "02/02/2015"},
       {"L2", "Crema di latte", "Latticini", "1", "0", "1", "03/03/2015"}});
  struct Caso {
    QLineEdit* TfrmTrovaMagazzino::*edit;
    QString testo;
  };
  struct Ricerca {
    std::vector<Caso> criteri;
    QString conta;
    QStringList codici;
  };
  const Ricerca ricerche[] = {
      {{{&TfrmTrovaMagazzino::txtMarca, "ros"},
        {&TfrmTrovaMagazzino::txtAccessori, "2015"},
        {&TfrmTrovaMagazzino::txtNote, " "}},
       "2",
       {"R1", "R3"}},
      {{{&TfrmTrovaMagazzino::txtMarca, " latte"}}, "1", {"L2"}},
      {{{&TfrmTrovaMagazzino::txtTipologia, "LATTI"}, {&TfrmTrovaMagazzino::txtCodice, "l1"}},
       "2",
       {"L1"}},
      {{{&TfrmTrovaMagazzino::txtNote, "\u00E8"}}, "1", {}},
      {{{&TfrmTrovaMagazzino::txtNote, "\u00C8 P"}}, "1", {"R3"}},
  };
  for (const Ricerca& r : ricerche) {
    auto w = NuovaRicerca();
    for (const Caso& c : r.criteri) Digita(w.get()->*c.edit, c.testo);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    EXPECT_EQ(w->lblConta->text(), r.conta);
    EXPECT_EQ(Codici(w->lstRecords), r.codici) << r.criteri.front().testo.toStdString();
    EXPECT_EQ(w->lblTrovate->text(),
              QStringLiteral("Il presente elenco contiene %1 schede.").arg(r.codici.size()));
    w->Close();
  }
}

TEST_F(Elenco, SearchCriteriaHighlightAndReturnChain) {
  auto w = NuovaRicerca();
  const std::vector<std::pair<QLineEdit*, QWidget*>> catena{
      {w->txtCodice, w->effCodice},
      {w->txtTipologia, w->effTipologia},
      {w->txtMarca, w->effMarca},
      {w->txtModello, w->effModello},
      {w->txtDescrizione, w->effDescrizione},
      {w->txtAccessori, w->effAccessori},
      {w->txtFornitore, w->effFornitore},
      {w->txtDocumento, w->effDocumento},
      {w->txtCollocazione, w->effCollocazione},
      {w->txtNote, w->effNote}};
  QApplication::setActiveWindow(w.get());
  w->txtCodice->setFocus();
  for (size_t i = 0; i < catena.size(); ++i) {
    const auto& [edit, eff] = catena[i];
    ASSERT_EQ(w->focusWidget(), edit) << i;
    EXPECT_TRUE(eff->isVisible()) << i;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(eff->isVisible()) << i;
  }
  // The last edit leads back to the first, never to "Cerca".
  EXPECT_EQ(w->focusWidget(), w->txtCodice);
  EXPECT_FALSE(w->panContainer->isVisible());
}

TEST_F(Elenco, SearchCreatesAMissingFileAndListsNothing) {
  auto w = NuovaRicerca();
  w->btnCercaClick();
  EXPECT_TRUE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
  EXPECT_EQ(w->lstRecords->count(), 0);
  EXPECT_EQ(w->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
  EXPECT_TRUE(w->panContainer->isVisible());
}

TEST_F(Elenco, SearchThatCannotOpenTheFileKeepsTheCriteria) {
  ASSERT_TRUE(QDir().mkdir(Percorso(QStringLiteral("Magazzino.pro"))));
  auto w = NuovaRicerca();
  QTest::keyClicks(w->txtMarca, QStringLiteral("latte"));
  QTest::mouseClick(w->btnCerca, Qt::LeftButton);
  // Nothing could be read: the message says so, with the file and the cause.
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            kAccessoNegato + kLfCrLfCr +
                QStringLiteral("File \"Magazzino.pro\": al posto del file c'è una cartella."));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Semplice);
  EXPECT_TRUE(w->panAvvio->isVisible());
  EXPECT_FALSE(w->panContainer->isVisible());
  EXPECT_TRUE(w->lblAttendere->isVisible());
  EXPECT_EQ(w->txtMarca->text(), QStringLiteral("latte"));
  EXPECT_EQ(w->lblConta->text(), QStringLiteral("1"));
}

TEST_F(Elenco, AReadFailureShowsTheLinesReadWithOneWarning) {
  // Two runs of one block each; B, in the second, cannot be read. The first
  // ends with E and D, under stock; before them products with stock enough,
  // whose codes come between D and E in the lists.
  const int blocco = RecordPerBlocco(TSchedaProdotto::Dimensione);
  std::vector<P> prodotti;
  QStringList trovati = {"D"};
  for (int i = 1; i <= blocco - 2; ++i) {
    prodotti.push_back({QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("Scorta"), "", "9", "5", "1"});
    trovati << prodotti.back().codice;
  }
  trovati << "E";
  prodotti.insert(prodotti.end(), {{"E", "Uno", "", "1", "5", "1"},
                                   {"D", "Due", "", "1", "5", "1"},
                                   {"C", "Tre", "", "1", "5", "1"},
                                   {"B", "Quattro", "", "1", "5", "1"},
                                   {"A", "Cinque", "", "1", "5", "1"}});
  ScriviProdotti(prodotti);
  Disco::RecordIlleggibile(NomeArchivioProdotti(), TSchedaProdotto::Dimensione, blocco + 2);
  const QString avviso =
      kLetturaIncompleta + kLfCrLfCr +
      QStringLiteral("File \"Magazzino.pro\": errore di lettura o scrittura sul disco.");

  // A print-out of the lines read says what the screen said, before the
  // first line and after the last, so a reorder list on paper does not pass
  // for complete.
  const QStringList avvisoStampato = {
      kLetturaIncompleta,
      QStringLiteral("File \"Magazzino.pro\": errore di lettura o scrittura sul disco.")};
  // Read back at the end: the reader runs as a child process, and no fill
  // may start its threads after that in a ThreadSanitizer build.
  const auto stampaConAvviso = [&](QPushButton* stampaLista) {
    const qsizetype prima = stampa.fileProdotti.size();
    QTest::mouseClick(stampaLista, Qt::LeftButton);
    ASSERT_EQ(stampa.fileProdotti.size(), prima + 1);
  };

  auto scorte = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  scorte->Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Codici(scorte->lstRecords), (QStringList{"D", "E"}));
  EXPECT_NE(scorte->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, avviso);
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  stampaConAvviso(scorte->btnStampa);
  scorte->Close();

  // The search shows what it found before the failure, and says it is not all.
  messaggi.mostrati.clear();
  auto w = NuovaRicerca();
  QTest::mouseClick(w->btnCerca, Qt::LeftButton);
  EXPECT_EQ(Codici(w->lstRecords), trovati);
  EXPECT_TRUE(w->panContainer->isVisible());
  EXPECT_EQ(w->lblTrovate->text(),
            QStringLiteral("Elenco incompleto: %1 schede trovate prima dell'errore di lettura.")
                .arg(trovati.size()));
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, avviso);
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  stampaConAvviso(w->btnStampa);

  if (!StrumentiPdfPresenti()) return;
  for (const QString& file : stampa.fileProdotti) {
    const QString testo = TestoPdf(file);
    EXPECT_EQ(
        AvvisoAttorno(testo, avvisoStampato, QStringLiteral("D Due"), QStringLiteral("E Uno")),
        QString())
        << testo.toStdString();
  }
  EXPECT_EQ(stampa.fileProdotti.size(), 2);
}

TEST_F(Elenco, QuickFindInTheList) {
  ScriviProdotti({{"A", "Latte intero", "", "1", "0", "1"},
                  {"B", "Burro", "", "1", "0", "1"},
                  {"C", "Crema di LATTE", "", "1", "0", "1"},
                  {"D", "Caff\u00E8", "", "1", "0", "1"}});
  auto w = NuovaRicerca();
  w->btnCercaClick();
  TListaElenco* l = w->lstRecords;
  QTest::keyClicks(w->txtTrova, QStringLiteral("LATTE"));
  QTest::keyClick(w->txtTrova, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), w->btnTrova);
  // Return on the focused button presses it.
  QTest::keyClick(w->btnTrova, Qt::Key_Return);
  EXPECT_EQ(l->currentRow(), 0);
  EXPECT_TRUE(l->selectionModel()->isRowSelected(0));
  w->txtTrova->setText(QStringLiteral("latte"));  // the same key in small letters
  w->btnTrovaClick();
  EXPECT_EQ(l->currentRow(), 2);
  w->btnTrovaClick();
  EXPECT_EQ(l->currentRow(), 0);  // round from the last line to the first
  w->txtTrova->setText(QStringLiteral("burro"));
  w->btnTrovaClick();
  EXPECT_EQ(l->currentRow(), 1);
  w->btnTrovaClick();
  EXPECT_EQ(l->currentRow(), 1);  // the lone hit again
  w->txtTrova->setText(QStringLiteral("latte"));
  w->btnTrovaClick();
  EXPECT_EQ(l->currentRow(), 0);  // a new key from line 0
  w->btnTrovaClick();
  EXPECT_EQ(l->currentRow(), 2);
  w->Close();

  // The last key belongs to the class and is emptied at every showing: the
  // same key in a new window starts again from line 0.
  auto altra = NuovaRicerca();
  altra->btnCercaClick();
  altra->lstRecords->setCurrentRow(2);
  altra->txtTrova->setText(QStringLiteral("latte"));
  altra->btnTrovaClick();
  EXPECT_EQ(altra->lstRecords->currentRow(), 0);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Elenco, FindOnAnEmptyListShowsItsMessage) {
  auto sottoscorta = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  sottoscorta->Show();
  sottoscorta->txtTrova->setText(QStringLiteral("x"));
  QTest::mouseClick(sottoscorta->btnTrova, Qt::LeftButton);
  auto inventario = NuovoInventario(QString());
  QTest::keyClicks(inventario->txtTrova, QStringLiteral("x"));
  QTest::keyClick(inventario->txtTrova, Qt::Key_Return);  // no handler of its own
  EXPECT_EQ(inventario->focusWidget(), inventario->txtTrova);
  QTest::mouseClick(inventario->btnTrova, Qt::LeftButton);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  for (const auto& m : messaggi.mostrati)
    EXPECT_EQ(m.testo,
              QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Semplice);
  EXPECT_EQ(messaggi.mostrati[0].pulsanti, Pulsanti::Ok);
  EXPECT_EQ(messaggi.mostrati[1].tipo, TipoMessaggio::Informazione);
  EXPECT_EQ(messaggi.mostrati[1].pulsanti, Pulsanti::OkAnnulla);
}

TEST_F(Elenco, UnderStockListSkipsRecordsThatDoNotConvert) {
  ScriviProdotti({{"P1", "Pari", "", "3", "3", "1"},
                  {"P2", "Sopra", "", "4", "3", "1"},
                  {"P3", "Negativo", "", "-5", "0", "1"},
                  {"P4", "Senza giacenza", "", "", "3", "1"},
                  {"P5", "Minimo illeggibile", "", "1", "tre", "1"},
                  {"P6", "Decimali", "", "2,5", "2,5", "1"},
                  {"P7", "Dopo", "", "1", "2", "1"}});
  auto w = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  w->Show();
  EXPECT_EQ(Codici(w->lstRecords), (QStringList{"P1", "P3", "P6", "P7"}));
  EXPECT_EQ(w->lstRecords->Riga(0), RigaProdotto(Scheda({"P1", "Pari", "", "3", "3", "1"})));
  EXPECT_EQ(w->focusWidget(), w->txtTrova);
  EXPECT_EQ(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(messaggi.mostrati.empty());
  w->Close();
  EXPECT_EQ(w->lstRecords->count(), 0);
}

TEST_F(Elenco, InventoryTypeFilterAndHeader) {
  ScriviProdotti({{"V1", "Rosso", "Vino rosso", "1", "0", "1,00"},
                  {"V2", "Bianco", "VINO", "1", "0", "2,00"},
                  {"V3", "Aceto", "Aceto di vino", "1", "0", "4,00"},
                  {"L1", "Latte", "Latticini", "1", "0", "8,00"},
                  {"X1", "Senza tipo", "", "1", "0", "16,00"},
                  {"E1", "Accento", "\u00C8lite", "1", "0", "32,00"}});
  struct Caso {
    QString filtro;
    QStringList codici;
    QString intestazione, totale;
  };
  const Caso casi[] = {
      {"vino", {"V1", "V2", "V3"}, "vino", "\u20AC 7,00"},
      {"  vino", {}, "vino", "\u20AC 0,00"},
      {"",
       {"E1", "L1", "V1", "V2", "V3", "X1"},
       "Tutti gli articoli in magazzino.",
       "\u20AC 63,00"},
      {"   ",
       {"E1", "L1", "V1", "V2", "V3", "X1"},
       "Tutti gli articoli in magazzino.",
       "\u20AC 63,00"},
      {"\u00E8", {}, "\u00E8", "\u20AC 0,00"},
  };
  for (const Caso& c : casi) {
    auto w = NuovoInventario(c.filtro);
    EXPECT_EQ(Codici(w->lstRecords), c.codici) << "'" << c.filtro.toStdString() << "'";
    EXPECT_EQ(w->titTipologia->text(), c.intestazione);
    EXPECT_EQ(w->lblTotale->text(), c.totale);
    EXPECT_EQ(w->panInfo->text(),
              QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.codici.size()));
    EXPECT_EQ(w->focusWidget(), w->txtTrova);
    w->Close();
  }
}

TEST_F(Elenco, InventoryTotalAndTheValueThatDoesNotConvert) {
  struct Caso {
    std::vector<QString> valori;
    QString totale;
  };
  const Caso casi[] = {
      {{"10", "2,5"}, "\u20AC 12,50"},
      {{"1000", "234,5"}, "\u20AC 1234,50"},
      {{"12,345"}, "\u20AC 12,345"},
      {{"0,00"}, "\u20AC 0,00"},
      // A value that is not a number: listed, left out of the total, and the
      // products after it are there too.
      {{"5,25", "non so", "", "7"}, "\u20AC 12,25"},
  };
  for (const Caso& c : casi) {
    ScriviValori(c.valori);
    auto w = NuovoInventario(QString());
    EXPECT_EQ(w->lblTotale->text(), c.totale);
    EXPECT_EQ(w->lstRecords->count(), int(c.valori.size()));
    EXPECT_EQ(w->panInfo->text(),
              QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.valori.size()));
    w->Close();
  }
}

// Values whose sum passes the largest number there is: the total is no
// number (it used to show € 0,00). The window says so and warns once; the
// products and their count are shown.
TEST_F(Elenco, AnInventoryWhoseTotalIsBeyondReachSaysSo) {
  const QString avviso = QStringLiteral(
      "Attenzione: il valore totale supera il massimo che il programma può calcolare.\r\n\r\n"
      "Verificare il valore delle schede in elenco.");
  const struct {
    const char* nome;
    std::vector<QString> valori;
  } casi[] = {
      {"beyond the largest", {"1E308", "1E308", "5"}},
      {"below the lowest", {"-1E308", "-1E308"}},
      // Once beyond, later values do not bring it back.
      {"beyond, then lower values", {"1E308", "1E308", "-1E308", "-1E308"}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    messaggi.mostrati.clear();
    ScriviValori(c.valori);
    auto w = NuovoInventario(QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lblTotale->text(), QStringLiteral("non calcolabile"));
    EXPECT_EQ(messaggi.Testi(), QStringList{avviso});
    EXPECT_EQ(w->lstRecords->count(), int(c.valori.size()));
    EXPECT_EQ(w->panInfo->text(),
              QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.valori.size()));
    w->Close();
  }
}

TEST_F(Elenco, InventoryOfAMissingFile) {
  auto w = NuovoInventario(QStringLiteral("vino"));
  EXPECT_TRUE(QFile::exists(NomeArchivioProdotti()));
  EXPECT_EQ(w->lstRecords->count(), 0);
  EXPECT_EQ(w->titTipologia->text(), QStringLiteral("Tutti gli articoli in magazzino."));
  EXPECT_EQ(w->lblTotale->text(), QStringLiteral("\u20AC 0,00"));
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Il presente inventario contiene 0 articoli."));
}

TEST_F(Elenco, InventoryInRunsOfRecordsAddsInFileOrderAndKeepsWhatCameBeforeAFailure) {
  // Runs of one block: C1 and C2 end the first, C3 and C4 begin the second, C5
  // is in the third; the others are drinks of no value.
  // Added one by one in file order the total is 8,025625; run by run it would be 8,03125.
  const int blocco = RecordPerBlocco(TSchedaProdotto::Dimensione);
  std::vector<P> prodotti;
  QStringList tutti;
  const auto bevande = [&](int fino) {
    while (int(prodotti.size()) < fino) {
      prodotti.push_back({QStringLiteral("B%1").arg(prodotti.size(), 3, 10, QLatin1Char('0')),
                          QStringLiteral("Acqua"), QStringLiteral("Bevande"), "1", "0", "0"});
      tutti << prodotti.back().codice;
    }
  };
  bevande(blocco - 2);
  prodotti.insert(prodotti.end(), {{"C1", "Uno", "Varie", "1", "0", "1E14"},
                                   {"C2", "Due", "Varie", "1", "0", "0,01"},
                                   {"C3", "Tre", "Varie", "1", "0", "-1E14"},
                                   {"C4", "Quattro", "Varie", "1", "0", "0,01"}});
  bevande(2 * blocco);
  prodotti.push_back({"C5", "Cinque", "", "1", "0", "8"});
  ScriviProdotti(prodotti);
  auto w = NuovoInventario(QString());
  EXPECT_EQ(Codici(w->lstRecords), tutti + QStringList({"C1", "C2", "C3", "C4", "C5"}));
  EXPECT_EQ(w->lblTotale->text(), QStringLiteral("\u20AC 8,0256"));
  w->Close();

  // C5 cannot be read: the four before it are listed, the header and the
  // running total are theirs, and the fill stops there.
  Disco::RecordIlleggibile(NomeArchivioProdotti(), TSchedaProdotto::Dimensione, 2 * blocco + 1);
  w = std::make_unique<TfrmRiepilogo>(frmMenuRiepilogo);
  w->Tipologia = QStringLiteral("var");
  w->Show();
  // The warning comes once the window is on screen.
  EXPECT_TRUE(messaggi.mostrati.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(Codici(w->lstRecords), (QStringList{"C1", "C2", "C3", "C4"}));
  EXPECT_EQ(w->lblTotale->text(), QStringLiteral("0,025625"));
  EXPECT_EQ(w->titTipologia->text(), QStringLiteral("var"));
  // The count line counts the lines shown and says they are not all.
  EXPECT_EQ(w->panInfo->text(),
            QStringLiteral("Inventario incompleto: 4 articoli letti prima dell'errore, valore "
                           "totale parziale."));
  EXPECT_NE(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The partial sum is not passed off as the total: one warning names the
  // file and the cause.
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            kLetturaIncompleta + kLfCrLfCr +
                QStringLiteral("File \"Magazzino.pro\": errore di lettura o scrittura sul disco."));

  // Its print-out says so before the first product and under the total.
  if (!StrumentiPdfPresenti()) return;
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  const QString testo = TestoPdf(stampa.fileProdotti[0]);
  EXPECT_EQ(AvvisoAttorno(testo,
                          {kLetturaIncompleta, QStringLiteral("File \"Magazzino.pro\": errore di "
                                                              "lettura o scrittura sul disco.")},
                          QStringLiteral("C1 "), QStringLiteral("VALORE TOTALE: 0,025625\n")),
            QString())
      << testo.toStdString();
}

// A read that fails in the first block shows no line; the window must not
// look like an empty warehouse (a total of zero, "0 articoli") nor like all
// products when a type was asked for.
TEST_F(Elenco, AnInventoryThatReadNothingLooksNeitherEmptyNorComplete) {
  ScriviProdotti({{"V1", "Rosso", "Vino rosso", "1", "0", "12"},
                  {"V2", "Bianco", "Vino bianco", "1", "0", "8"}});
  Disco::RecordIlleggibile(NomeArchivioProdotti(), TSchedaProdotto::Dimensione, 1);
  struct Caso {
    QString filtro, intestazione;
  };
  for (const Caso& c : {Caso{QStringLiteral("vino"), QStringLiteral("vino")},
                        Caso{QString(), QStringLiteral("Tutti gli articoli in magazzino.")}}) {
    messaggi.mostrati.clear();
    auto w = NuovoInventario(c.filtro);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lstRecords->count(), 0);
    EXPECT_EQ(w->titTipologia->text(), c.intestazione);
    EXPECT_EQ(w->lblTotale->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->panInfo->text(),
              QStringLiteral("Inventario incompleto: 0 articoli letti prima dell'errore, valore "
                             "totale parziale."));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
    w->MostraComeProgettata();
    SalvaPng(w.get(),
             QStringLiteral("inventario-illeggibile-") + (c.filtro.isEmpty() ? "tutti" : c.filtro));
  }
}

TEST_F(Elenco, InventoryPrintAddsTheTotalLines) {
  RICHIEDE_STRUMENTI_PDF();
  ScriviProdotti({{"B1", "Birra", "Bevande", "1", "0", "1000"},
                  {"A1", "Acqua", "Bevande", "1", "0", "234,5"}});
  auto w = NuovoInventario(QStringLiteral("bevande"));
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  const QString testo = TestoPdf(stampa.fileProdotti[0]);
  EXPECT_TRUE(testo.contains(QStringLiteral("Inventario merce - Tipologia: bevande")))
      << testo.toStdString();
  const int acqua = testo.indexOf(QStringLiteral("A1 Acqua"));
  const int birra = testo.indexOf(QStringLiteral("B1 Birra"));
  const int trattini = testo.indexOf(QStringLiteral("--------------------------\n"));
  const int totale = testo.indexOf(QStringLiteral("VALORE TOTALE: \u20AC 1234,50"));
  EXPECT_GE(acqua, 0);
  EXPECT_LT(acqua, birra);
  EXPECT_LT(birra, trattini);
  EXPECT_LT(trattini, totale);
}

TEST_F(Elenco, AStoredLineBreakPrintsAsBlanksOnTheProductsOwnLine) {
  RICHIEDE_STRUMENTI_PDF();
  // A name pasted with CR, LF, CR LF, a tab, DEL and a C1 control, between
  // two ordinary products.
  const QString nome = QStringLiteral("Riga1\rRiga2\nRiga3\r\nRiga4\tT\u007FU\u008DV");
  ScriviProdotti({{"A1", "Acqua", "Bevande", "1", "0", "1"},
                  {"B1", nome, "Bevande", "2", "0", "22,5"},
                  {"C1", "Caffe", "Bevande", "3", "0", "333"}});
  const QByteArray archivio = LeggiFile(Percorso("Magazzino.pro"));
  auto w = NuovoInventario(QString());
  QTest::mouseClick(w->btnStampa, Qt::LeftButton);
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  const QStringList righe = TestoPdf(stampa.fileProdotti[0]).split(QLatin1Char('\n'));
  // Each product is one line, its value at its end: nothing of it stands on
  // a line of its own or between the lines of the others, and each control
  // character is a blank (no box in its place).
  const QStringList attese = {
      "A1 Acqua Fattorie Bianchi Scad. 31/12/2027 Costo: \u20AC 1,00 Giacenza: 1 Valore: \u20AC 1",
      "B1 Riga1 Riga2 Riga3 Riga4 T U V Fattorie Bi Scad. 31/12/2027 Costo: \u20AC 1,00 "
      "Giacenza: 2 Valore: \u20AC 22,5",
      "C1 Caffe Fattorie Bianchi Scad. 31/12/2027 Costo: \u20AC 1,00 Giacenza: 3 Valore: \u20AC "
      "333"};
  const qsizetype primo = righe.indexOf(attese[0]);
  ASSERT_GE(primo, 0) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righe.mid(primo, 3), attese) << righe.join(QLatin1Char('\n')).toStdString();
  // The print changes nothing stored.
  EXPECT_EQ(LeggiFile(Percorso("Magazzino.pro")), archivio);
}

TEST_F(Elenco, InventoryHelpAndClose) {
  auto w = NuovoInventario(QString());
  QStringList visti;
  QuandoSiApre<TfrmGuida>([&](TfrmGuida* g) {
    visti << g->lblTitolo->text() << g->txtGuida->toPlainText();
    g->Close();
  });
  QTest::mouseClick(w->imgGuida, Qt::LeftButton);
  ASSERT_EQ(visti.size(), 2);
  EXPECT_EQ(visti[0], QStringLiteral("Applicazione Inventario Merce."));
  EXPECT_EQ(
      visti[1].split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts).size(), 3);

  QTest::mouseClick(w->btnEsci, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(Elenco, InventoryStartWindow) {
  ScriviProdotti(
      {{"V1", "Rosso", "Vino rosso", "1", "0", "1"}, {"L1", "Latte", "Latticini", "1", "0", "1"}});
  frmMenuRiepilogo->txtTipologia->setText(QStringLiteral("resto"));
  frmMenuRiepilogo->Show();
  EXPECT_TRUE(frmMenuRiepilogo->txtTipologia->text().isEmpty());
  EXPECT_EQ(frmMenuRiepilogo->focusWidget(), frmMenuRiepilogo->txtTipologia);
  QTest::keyClicks(frmMenuRiepilogo->txtTipologia, QStringLiteral("vino"));
  QTest::keyClick(frmMenuRiepilogo->txtTipologia, Qt::Key_Return);  // does nothing
  EXPECT_EQ(frmMenuRiepilogo->focusWidget(), frmMenuRiepilogo->txtTipologia);
  QTest::keyClick(frmMenuRiepilogo->txtTipologia, Qt::Key_Tab);
  EXPECT_EQ(frmMenuRiepilogo->focusWidget(), frmMenuRiepilogo->btnVisualizza);

  // A mouse press shows the wait label under the modal list, which lists the
  // type typed; the label goes when the list closes.
  QStringList codici;
  bool attesaVisibile = false;
  QuandoSiApre<TfrmRiepilogo>([&](TfrmRiepilogo* r) {
    codici = Codici(r->lstRecords);
    attesaVisibile = frmMenuRiepilogo->lblAttendere->isVisible();
    r->btnEsciClick();
  });
  QTest::mouseClick(frmMenuRiepilogo->btnVisualizza, Qt::LeftButton);
  EXPECT_EQ(codici, QStringList{"V1"});
  EXPECT_TRUE(attesaVisibile);
  EXPECT_FALSE(frmMenuRiepilogo->lblAttendere->isVisible());
  EXPECT_EQ(frmMenuRiepilogo->txtTipologia->text(), QStringLiteral("vino"));

  // From the keyboard the list opens without the wait label.
  QuandoSiApre<TfrmRiepilogo>([&](TfrmRiepilogo* r) {
    attesaVisibile = frmMenuRiepilogo->lblAttendere->isVisible();
    r->Close();
  });
  frmMenuRiepilogo->btnVisualizza->setFocus();
  QTest::keyClick(frmMenuRiepilogo->btnVisualizza, Qt::Key_Space);
  EXPECT_FALSE(attesaVisibile);

  QTest::mouseClick(frmMenuRiepilogo->imgEsci, Qt::LeftButton);
  EXPECT_FALSE(frmMenuRiepilogo->isVisible());
  EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(Elenco, DoubleClickOnAnEmptyListClosesTheWindow) {
  auto w = std::make_unique<TfrmSottoscorta>(frmMagazzino);
  w->Show();
  QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Records 1 and 3 give the same line; record 4 too, but its minimum stock
// keeps it off the under-stock list.
void ScriviGemelli() {
  TArchivio a = ApriArchivioProdotti();
  TSchedaProdotto s = Scheda({"A1", "Acqua", "Bevande", "1", "2", "1"});
  s.Descrizione = QStringLiteral("prima");
  a.Aggiungi(s.Codifica());
  a.Aggiungi(Scheda({"B1", "Burro", "Latticini", "1", "2", "1"}).Codifica());
  s.Descrizione = QStringLiteral("seconda");
  a.Aggiungi(s.Codifica());
  s.Descrizione = QStringLiteral("fuori elenco");
  s.Sottoscorta = QStringLiteral("0");
  a.Aggiungi(s.Codifica());
  a.Chiudi();
}

TEST_F(Elenco, DoubleClickLoadsTheRecordOfTheLineClicked) {
  ScriviGemelli();
  frmMagazzino->Show();
  // The search lists the three twins in file order (records 1, 3 and 4); each
  // line loads its own record, not the last twin in the file.
  for (const auto& [riga, numero, descrizione] :
       {std::tuple{0, "1", "prima"}, std::tuple{1, "3", "seconda"},
        std::tuple{2, "4", "fuori elenco"}}) {
    auto ricerca = NuovaRicerca();
    ricerca->btnCercaClick();
    ASSERT_EQ(Codici(ricerca->lstRecords), (QStringList{"A1", "A1", "A1", "B1"}));
    DoppioClic(ricerca->lstRecords, riga);
    EXPECT_FALSE(ricerca->isVisible());
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QString::fromUtf8(numero)) << riga;
    EXPECT_EQ(frmMagazzino->ComponiScheda().Descrizione, QString::fromUtf8(descrizione)) << riga;
  }

  // The under-stock list lists records 1 to 3 only; its second twin is record 3.
  auto sottoscorta = NuovaSottoscorta();
  ASSERT_EQ(Codici(sottoscorta->lstRecords), (QStringList{"A1", "A1", "B1"}));
  DoppioClic(sottoscorta->lstRecords, 1);
  EXPECT_FALSE(sottoscorta->isVisible());
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("3"));
  EXPECT_EQ(frmMagazzino->ComponiScheda().Descrizione, QStringLiteral("seconda"));

  // A line of its own loads its record.
  auto altra = NuovaSottoscorta();
  DoppioClic(altra->lstRecords, 2);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(frmMagazzino->ComponiScheda().Codice, QStringLiteral("B1"));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Another workstation on the same folder, as a process of its own: "cambia"
// saves record n with another code, name and description, as its card
// would; "accorcia" cuts the file to n records (a copy put back from an
// older stick). The order comes as its arguments: file, what, n.
RegistraFiglio figlioAltraPostazione("altra-postazione", [] {
  const QStringList ordine = ArgomentiFiglio();
  if (ordine.size() != 3) return 2;
  const QString& percorso = ordine[0];
  const int n = ordine[2].toInt();
  TArchivio a = ApriArchivio(percorso, TSchedaProdotto::Dimensione);
  if (ordine[1] == QLatin1String("cambia")) {
    TSchedaProdotto s = TSchedaProdotto::Decodifica(a.Leggi(n));
    s.Codice = QStringLiteral("YG-010");
    s.NomeProdotto = QStringLiteral("Yogurt greco");
    s.Descrizione = QStringLiteral("cambiata altrove");
    a.Riscrivi(n, s.Codifica());
    a.Chiudi();
    return 0;
  }
  a.Chiudi();
  return QFile(percorso).resize(qint64(n) * TSchedaProdotto::Dimensione) ? 0 : 1;
});

namespace {

// Runs the other workstation and waits for it.
void AltraPostazione(const QString& percorso, const QString& azione, int n) {
  EXPECT_EQ(AttendiFiglio("altra-postazione", {percorso, azione, QString::number(n)}), 0);
}

}  // namespace

// The two windows of the product card that load a product on a double
// click: the search (every product) and the under-stock list.
class DoppioClicProdotti : public Elenco {
 protected:
  enum class Finestra { Ricerca, Sottoscorta };
  static constexpr Finestra kFinestre[] = {Finestra::Ricerca, Finestra::Sottoscorta};

  std::unique_ptr<TFinestraElenco> Apri(Finestra f, TListaElenco*& lista) {
    if (f == Finestra::Ricerca) {
      auto w = NuovaRicerca();
      w->btnCercaClick();
      lista = w->lstRecords;
      return w;
    }
    auto w = NuovaSottoscorta();
    lista = w->lstRecords;
    return w;
  }
  // Record n's line in the window's list.
  static int RigaDi(const TListaElenco* lista, int numero) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->Numero(i) == numero) return i;
    return -1;
  }
  // The card on record 2 (B1), as the user left it before opening the list.
  void SchedaSulSecondo() {
    frmMagazzino->CaricaSchedaProdotto(Scheda({"B1", "Burro", "Latticini", "1", "2", "1"}), 2);
    messaggi.mostrati.clear();
  }
  QString Magazzino() const { return Percorso(QStringLiteral("Magazzino.pro")); }
};

// Workstation A lists the products; B saves a change to record 1, which
// gives it another line; A double-clicks the line: records never move, so
// record 1 is loaded as it is now.
TEST_F(DoppioClicProdotti, AfterAnotherWorkstationChangedTheRecordItLoadsAsItIsNow) {
  frmMagazzino->Show();
  for (Finestra f : kFinestre) {
    QFile::remove(Magazzino());
    ScriviGemelli();
    SchedaSulSecondo();
    TListaElenco* lista = nullptr;
    auto w = Apri(f, lista);
    const int riga = RigaDi(lista, 1);
    ASSERT_EQ(lista->Riga(riga).left(2), QStringLiteral("A1"));
    AltraPostazione(Magazzino(), QStringLiteral("cambia"), 1);
    DoppioClic(lista, riga);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
    const TSchedaProdotto caricata = frmMagazzino->ComponiScheda();
    EXPECT_EQ(caricata.Codice, QStringLiteral("YG-010"));
    EXPECT_EQ(caricata.NomeProdotto, QStringLiteral("Yogurt greco"));
    EXPECT_EQ(caricata.Descrizione, QStringLiteral("cambiata altrove"));
  }
}

// A double click whose record cannot be had says why over the list, and the
// card keeps the record it showed: nothing looks loaded that was not.
TEST_F(DoppioClicProdotti, WhenTheRecordCannotBeReadOrIsGoneItSaysWhyAndTheCardStays) {
  frmMagazzino->Show();
  struct Caso {
    const char* nome;
    std::function<void(const QString&)> guasta;
    QString causa;
  };
  const std::vector<Caso> casi = {
      {"cut by another workstation",
       [](const QString& m) { AltraPostazione(m, QStringLiteral("accorcia"), 2); },
       QStringLiteral("la scheda n. 3 non esiste più: l'archivio ora ne contiene 2")},
      {"an unreadable record",
       [](const QString& m) { Disco::RecordIlleggibile(m, TSchedaProdotto::Dimensione, 3); },
       QStringLiteral("errore di lettura o scrittura sul disco")},
      {"a folder in the file's place",
       [](const QString& m) {
         QFile::remove(m);
         QDir().mkdir(m);
       },
       QStringLiteral("al posto del file c'è una cartella")},
  };
  for (Finestra f : kFinestre)
    for (const Caso& c : casi) {
      QDir().rmdir(Magazzino());
      QFile::remove(Magazzino());
      Disco::Ripara();
      ScriviGemelli();
      SchedaSulSecondo();
      TListaElenco* lista = nullptr;
      auto w = Apri(f, lista);
      const int riga = RigaDi(lista, 3);
      ASSERT_GE(riga, 0) << c.nome;
      c.guasta(Magazzino());
      DoppioClic(lista, riga);
      ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.nome;
      EXPECT_EQ(messaggi.mostrati[0].testo,
                kSchedaNonRichiamata + kLfCrLfCr +
                    QStringLiteral("File \"Magazzino.pro\": %1.").arg(c.causa))
          << c.nome;
      EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso) << c.nome;
      EXPECT_FALSE(w->isVisible()) << c.nome;
      EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2")) << c.nome;
      EXPECT_EQ(frmMagazzino->ComponiScheda().Codice, QStringLiteral("B1")) << c.nome;
    }
}

// A record that cannot be read spares its neighbours: each double click
// reads its own record alone.
TEST_F(DoppioClicProdotti, BesideAnUnreadableRecordTheNeighboursLoad) {
  std::vector<P> prodotti;
  for (int i = 1; i <= 60; ++i)
    prodotti.push_back({QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Prodotto"), QString(), QStringLiteral("1"),
                        QStringLiteral("5"), QStringLiteral("1")});
  ScriviProdotti(prodotti);
  frmMagazzino->Show();
  for (Finestra f : kFinestre)
    for (int numero : {1, 49, 51, 60}) {
      Disco::Ripara();
      SchedaSulSecondo();
      TListaElenco* lista = nullptr;
      auto w = Apri(f, lista);
      ASSERT_EQ(lista->count(), 60);
      // The disk fails on record 50 after the list was filled.
      Disco::RecordIlleggibile(Magazzino(), TSchedaProdotto::Dimensione, 50);
      DoppioClic(lista, RigaDi(lista, numero));
      EXPECT_TRUE(messaggi.mostrati.empty()) << numero;
      EXPECT_EQ(frmMagazzino->lblPosizione->text(), QString::number(numero));
      EXPECT_EQ(frmMagazzino->ComponiScheda().Codice,
                QStringLiteral("C%1").arg(numero, 2, 10, QLatin1Char('0')));
    }
}

TEST_F(Elenco, ASecondCallerGetsTheChosenProductAndTheProductCardIsLeftAlone) {
  ScriviGemelli();
  frmMagazzino->Show();
  frmMagazzino->CaricaSchedaProdotto(Scheda({"B1", "Burro", "Latticini", "1", "2", "1"}), 2);
  // Another caller (the schedule's import) and a search nobody waits for.
  QStringList ricevuti;
  for (bool destinazione : {true, false}) {
    auto w = std::make_unique<TfrmTrovaMagazzino>(frmMagazzino);
    if (destinazione)
      w->Destinazione = [&](const TSchedaProdotto& scheda, int numero) {
        ricevuti << scheda.Codice + QLatin1Char(' ') + scheda.Descrizione + QLatin1Char(' ') +
                        QString::number(numero);
      };
    w->Show();
    w->btnCercaClick();
    DoppioClic(w->lstRecords, 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(frmMagazzino->ComponiScheda().Codice, QStringLiteral("B1"));
  }
  // Once, with the twin clicked.
  EXPECT_EQ(ricevuti, QStringList{QStringLiteral("A1 prima 1")});
  EXPECT_TRUE(messaggi.mostrati.empty());
}
