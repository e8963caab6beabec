// The card window: its layout, the Return chain, the highlight rectangles,
// the hint line, the expiry date's keys, the help, the web search and the
// windows it opens.

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

#include "common/ui/Guida.h"
#include "tests/card/Scheda.h"
#include "tests/report/Aiuti.h"
#include "warehouse/Calendario.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {

// One row of expectations for an input field: the field itself, the text its caption label must
// show, the value its maxLength must equal, and its text alignment.
struct Edit {
  QLineEdit* edit;
  QString didascalia;
  int limite;
  Qt::Alignment allineamento;
};

// Rebuilt from the current frmMagazzino on each call, so the pointers always belong to the window
// open at that moment, even after a test closes and reopens it. The row order is the expected tab
// order, and the Return chain follows it too. The expiry date is txtAccessori, captioned "Data
// scadenza:".
std::vector<Edit> Edits() {
  const Qt::Alignment sx = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment centro = Qt::AlignCenter;
  const Qt::Alignment dx = Qt::AlignRight | Qt::AlignVCenter;
  TfrmMagazzino* m = frmMagazzino;
  return {
      {m->txtCodice, "Codice articolo:", 30, sx},
      {m->txtTipologia, "Tipologia:", 250, sx},
      {m->txtMarca, "Nome prodotto:", 250, sx},
      {m->txtModello, "Produttore:", 250, sx},
      {m->txtDescrizione, "Descrizione:", 250, sx},
      {m->txtAccessori, "Data scadenza:", 10, centro},
      {m->txtFornitore, "Fornitore:", 250, sx},
      {m->txtRecapiti, "Recapito preferenziale:", 50, sx},
      {m->txtData, "Data di acquisto:", 50, sx},
      {m->txtDocumento, "Estremi documento di acquisto:", 250, sx},
      {m->txtOrdine, "Modalità di ordine merce:", 250, sx},
      {m->txtGiacenza, "Giacenza:", 10, centro},
      {m->txtSottoscorta, "Avviso sottoscorta n.", 15, centro},
      {m->txtCosto, "Costo:", 15, dx},
      {m->txtValore, "Valore (costo x giacenza):", 15, dx},
      {m->txtPrezzo, "Prezzo:", 15, dx},
      {m->txtPercIva, "Perc. IVA:", 2, centro},
      {m->txtPrezzo_con_Iva, "Prezzo con IVA:", 15, dx},
      {m->txtCollocazione, "Collocazione in magazzino:", 250, sx},
      {m->txtNote, "Note:", 250, sx},
  };
}

// Finds the highlight rectangle paired with a field by name. It drops the first three characters
// of the field's object name and puts "eff" in front, so txtCodice maps to effCodice. It returns
// null when no child has that name.
TEvidenziatore* EffDi(QLineEdit* e) {
  return frmMagazzino->findChild<TEvidenziatore*>(QStringLiteral("eff") + e->objectName().mid(3));
}

// Lists the fields whose highlight is visible, in Edits() order. Tests compare the result with one
// name, or expect it to be empty, to check that only the focused field is highlighted.
QStringList Evidenziati() {
  QStringList v;
  for (const Edit& e : Edits())
    if (EffDi(e.edit)->isVisible()) v << e.edit->objectName();
  return v;
}

// The caption label that stands 18 units above an edit, left-aligned with it.
QLabel* DidascaliaDi(QLineEdit* e) {
  // Labels that are not visible are skipped. The first visible match in findChildren order wins,
  // and null means that no caption sits there.
  for (QLabel* l : frmMagazzino->panContainer->findChildren<QLabel*>())
    if (l->isVisible() && l->geometry().topLeft() == e->geometry().topLeft() - QPoint(0, 18))
      return l;
  return nullptr;
}

// The sentinel (-1, -1) stands for the centre of the widget. Any other point is in the widget's
// own coordinates. processEvents lets the hover handlers update the hint line before the caller
// checks it.
void Sposta(QWidget* w, QPoint p = QPoint(-1, -1)) {
  QTest::mouseMove(w, p == QPoint(-1, -1) ? w->rect().center() : p);
  QApplication::processEvents();
}

}  // namespace

using Finestra = Scheda;

// Reopening through the start menu undoes the designed-size geometry that SetUp applied, so the
// window comes back maximised. After a resize to 1400x900 the panel keeps its size and is centred.
// For a 1000x700 panel that puts it at (200, 100).
TEST_F(Finestra, TheWindowIsMaximisedWithItsPanelOfFixedSizeCentred) {
  SalvaPng(frmMagazzino, QStringLiteral("card"));
  frmMagazzino->Close();
  frmAvvio->imgMagazzinoClick();
  EXPECT_TRUE(frmMagazzino->windowState() & Qt::WindowMaximized);
  const QSize pannello = frmMagazzino->panContainer->size();
  frmMagazzino->resize(1400, 900);
  EXPECT_EQ(frmMagazzino->panContainer->size(), pannello);
  EXPECT_EQ(frmMagazzino->panContainer->pos(),
            QPoint((1400 - pannello.width()) / 2, (900 - pannello.height()) / 2));
}

// The comparison against txtAccessori is true only for that row, so that field must be the only
// read-only one. Each highlight is the field's geometry grown by 4 on every side, so a field at
// (10,20) sized 100x22 gives (6,16) sized 108x30.
TEST_F(Finestra, TheTwentyEditsWithTheirCaptionsLimitsAlignmentAndHighlights) {
  for (const Edit& e : Edits()) {
    const std::string nome = e.edit->objectName().toStdString();
    EXPECT_EQ(e.edit->maxLength(), e.limite) << nome;
    EXPECT_EQ(e.edit->alignment(), e.allineamento) << nome;
    EXPECT_TRUE(e.edit->font().bold()) << nome;
    EXPECT_EQ(e.edit->font().pixelSize(), 12) << nome;
    EXPECT_EQ(e.edit->isReadOnly(), e.edit == frmMagazzino->txtAccessori) << nome;
    QLabel* didascalia = DidascaliaDi(e.edit);
    ASSERT_TRUE(didascalia) << nome;
    EXPECT_EQ(didascalia->text(), e.didascalia);
    TEvidenziatore* eff = EffDi(e.edit);
    ASSERT_TRUE(eff) << nome;
    EXPECT_EQ(eff->geometry(), e.edit->geometry().adjusted(-4, -4, 4, 4)) << nome;
  }
}

TEST_F(Finestra, TheCommandsArrowsButtonsAndHiddenLabels) {
  // Listed in the order the column must show them from top to bottom. Each one must also have its
  // caption, a valid picture and the pointing-hand cursor.
  const std::vector<std::pair<TImmagine*, QString>> comandi = {
      {frmMagazzino->cmdNuovo, "Nuovo"},
      {frmMagazzino->cmdDuplica, "Duplica"},
      {frmMagazzino->cmdFile, "Allega file"},
      {frmMagazzino->cmdSalva, "Salva"},
      {frmMagazzino->cmdTrova, "Trova"},
      {frmMagazzino->cmdStampa, "Stampa"},
      {frmMagazzino->cmdPDF, "Crea PDF"},
      {frmMagazzino->cmdWeb, "Cerca sul Web"},
      {frmMagazzino->cmdSottoscorta, "Sottoscorta"},
      {frmMagazzino->cmdEsporta, "Esporta archivio"},
      {frmMagazzino->cmdGuida, "Guida"},
      {frmMagazzino->cmdEsci, "Esci"}};
  // Each command after the first must sit lower than the one before it. The first has no
  // predecessor, so its position is not checked.
  for (std::size_t i = 0; i < comandi.size(); ++i) {
    TImmagine* c = comandi[i].first;
    // Top to bottom in the column.
    if (i > 0) {
      EXPECT_GT(c->y(), comandi[i - 1].first->y()) << comandi[i].second.toStdString();
    }
    EXPECT_EQ(c->didascalia(), comandi[i].second);
    EXPECT_TRUE(c->valida()) << comandi[i].second.toStdString();
    EXPECT_EQ(c->cursor().shape(), Qt::PointingHandCursor);
  }
  for (TImmagine* f : {frmMagazzino->cmdPrimo, frmMagazzino->cmdIndietro, frmMagazzino->cmdAvanti,
                       frmMagazzino->cmdUltimo}) {
    EXPECT_TRUE(f->valida());
    EXPECT_EQ(f->cursor().shape(), Qt::PointingHandCursor);
  }
  // The position label must sit between the back and forward arrows, with its text centred.
  EXPECT_LT(frmMagazzino->cmdIndietro->x(), frmMagazzino->lblPosizione->x());
  EXPECT_GT(frmMagazzino->cmdAvanti->x(), frmMagazzino->lblPosizione->x());
  EXPECT_EQ(frmMagazzino->lblPosizione->alignment(), Qt::AlignCenter);

  const std::vector<std::pair<QPushButton*, QString>> pulsanti = {
      {frmMagazzino->btnAggiungi, "+"},
      {frmMagazzino->btnSottrai, "-"},
      {frmMagazzino->btnValore, "Calcola valore"},
      {frmMagazzino->btnCalcola, "Calcola"},
      {frmMagazzino->btnScorpora, "Scorpora"},
      {frmMagazzino->btnPneumatici, "Altre informazioni"},
      {frmMagazzino->btnScadenzario, "Inserisci in Scadenzario"}};
  for (const auto& [b, t] : pulsanti) {
    EXPECT_EQ(b->text(), t);
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
  }

  // These labels must stay hidden on a freshly opened card.
  for (QLabel* l :
       {frmMagazzino->memConsumo, frmMagazzino->memAderenza, frmMagazzino->memRumore,
        frmMagazzino->memOnde, frmMagazzino->lblFile01, frmMagazzino->lblFile02,
        frmMagazzino->lblFile03, frmMagazzino->lblDesc01, frmMagazzino->lblDesc02,
        frmMagazzino->lblDesc03, frmMagazzino->lblCartella, frmMagazzino->lblCartellaDesc})
    EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();

  // Tab order: the edits, then the push buttons.
  QStringList ordine;
  // Walks the whole focus chain once, starting and ending at txtCodice. It keeps only widgets that
  // take Tab focus and are visible. Because the expected list holds only fields and push buttons,
  // the picture commands must stay out of the Tab order.
  QWidget* w = frmMagazzino->txtCodice;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) ordine << w->objectName();
    w = w->nextInFocusChain();
  } while (w != frmMagazzino->txtCodice);
  QStringList atteso;
  for (const Edit& e : Edits()) atteso << e.edit->objectName();
  atteso << "btnAggiungi"
         << "btnSottrai"
         << "btnValore"
         << "btnCalcola"
         << "btnScorpora"
         << "btnPneumatici"
         << "btnScadenzario";
  EXPECT_EQ(ordine, atteso);
}

// Five Returns starting from txtCodice reach txtAccessori. The sixth Return opens the date picker
// instead, and cancelling it leaves the focus on that field.
TEST_F(Finestra, ReturnMovesAlongTheChainAndTheExpiryDateOpensThePickerInstead) {
  Clic(frmMagazzino->txtCodice);
  QStringList visti;
  auto invio = [&] {
    QTest::keyClick(frmMagazzino->focusWidget(), Qt::Key_Return);
    visti << frmMagazzino->focusWidget()->objectName();
  };
  for (int i = 0; i < 5; ++i) invio();
  EXPECT_EQ(visti, (QStringList{"txtTipologia", "txtMarca", "txtModello", "txtDescrizione",
                                "txtAccessori"}));

  bool aperto = false;
  // The handler runs when the picker opens and cancels it from inside, so the modal window returns
  // control to the test.
  QuandoSiApre<TfrmCalendario>([&](TfrmCalendario* w) {
    aperto = true;
    w->btnAnnullaClick();
  });
  invio();
  EXPECT_TRUE(aperto);
  EXPECT_EQ(visti.last(), QStringLiteral("txtAccessori"));

  // The user reaches the supplier with the mouse.
  Attiva();
  Clic(frmMagazzino->txtFornitore);
  visti.clear();
  // Fourteen Returns from txtFornitore end on txtNote, and the last one wraps around to txtCodice.
  for (int i = 0; i < 14; ++i) invio();
  EXPECT_EQ(visti,
            (QStringList{"txtRecapiti", "txtData", "txtDocumento", "txtOrdine", "txtGiacenza",
                         "txtSottoscorta", "txtCosto", "txtValore", "txtPrezzo", "txtPercIva",
                         "txtPrezzo_con_Iva", "txtCollocazione", "txtNote", "txtCodice"}));
  // Return changes no text on its way.
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("0,00"));
}

// SetUp leaves the focus on txtCodice, so at the start only its highlight shows.
TEST_F(Finestra, ExactlyTheFocusedEditIsHighlighted) {
  EXPECT_EQ(Evidenziati(), QStringList{"txtCodice"});
  for (const Edit& e : Edits()) {
    if (e.edit == frmMagazzino->txtAccessori) continue;  // any key there opens the picker
    Clic(e.edit);
    EXPECT_EQ(Evidenziati(), QStringList{e.edit->objectName()});
  }
  Clic(frmMagazzino->txtAccessori);
  EXPECT_EQ(Evidenziati(), QStringList{"txtAccessori"});
  // A click on a picture command does not take the focus; Tab to a push button does.
  Clic(frmMagazzino->txtNote);
  // The picture command leaves the focus on txtNote, so its highlight stays visible.
  Clic(frmMagazzino->cmdPrimo);
  EXPECT_EQ(Evidenziati(), QStringList{"txtNote"});
  QTest::keyClick(frmMagazzino->txtNote, Qt::Key_Tab);
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->btnAggiungi);
  // Push buttons have no highlight, so with the focus on one none shows.
  EXPECT_TRUE(Evidenziati().isEmpty());
}

TEST_F(Finestra, TheExpiryDateIsEmptiedByBackspaceAndDeleteAndChosenFromThePicker) {
  // Both keys must empty the date field without opening the picker.
  for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete}) {
    frmMagazzino->txtAccessori->setText(QStringLiteral("05/03/2025"));
    Clic(frmMagazzino->txtAccessori);
    QTest::keyClick(frmMagazzino->txtAccessori, k);
    EXPECT_TRUE(frmMagazzino->txtAccessori->text().isEmpty());
  }

  frmMagazzino->txtAccessori->setText(QStringLiteral("05/03/2025"));
  QPointer<TfrmCalendario> picker;
  QuandoSiApre<TfrmCalendario>([&](TfrmCalendario* w) {
    picker = w;
    // The picker must be a new instance owned by the card, not the shared frmCalendario.
    EXPECT_NE(w, frmCalendario);
    EXPECT_EQ(w->parentWidget(), frmMagazzino);
    EXPECT_EQ(w->calAppuntamenti->selectedDate(),
              QDate(2026, 12, 12));  // today, not the card's date
    w->btnAnnullaClick();
  });
  // Typing any character opens the picker. Cancelling it keeps the previous date, and the QPointer
  // turning null shows the picker was deleted.
  QTest::keyClicks(frmMagazzino->txtAccessori, QStringLiteral("x"));
  EXPECT_TRUE(picker.isNull());  // freed when it closed
  EXPECT_EQ(frmMagazzino->txtAccessori->text(), QStringLiteral("05/03/2025"));

  QuandoSiApre<TfrmCalendario>([&](TfrmCalendario* w) {
    w->calAppuntamenti->setSelectedDate(QDate(2027, 1, 18));
    QTest::mouseClick(w->btnImportaData, Qt::LeftButton);
  });
  // F2 opens the picker as well. The imported date is written as day/month/year with zero padding,
  // so 18 January 2027 becomes "18/01/2027".
  QTest::keyClick(frmMagazzino->txtAccessori, Qt::Key_F2);
  EXPECT_EQ(frmMagazzino->txtAccessori->text(), QStringLiteral("18/01/2027"));
  // Picking a date does not give the card a record number: the position label stays empty.
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
}

TEST_F(Finestra, TheHintLineFollowsThePointer) {
  const std::vector<std::pair<QWidget*, QString>> suggerimenti = {
      {frmMagazzino->cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
      {frmMagazzino->cmdDuplica,
       "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
      {frmMagazzino->cmdFile, "Allega file alla scheda corrente."},
      {frmMagazzino->cmdSalva, "Salva la scheda corrente in archivio."},
      {frmMagazzino->cmdTrova, "Trova una scheda in archivio."},
      {frmMagazzino->cmdStampa, "Stampa la scheda corrente."},
      {frmMagazzino->cmdPDF, "Esporta la scheda in formato PDF."},
      {frmMagazzino->cmdWeb,
       "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
      {frmMagazzino->cmdSottoscorta, "Visualizza l'elenco dei materiali in esaurimento."},
      {frmMagazzino->cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
      {frmMagazzino->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
      {frmMagazzino->cmdEsci, "Esci da questa schermata di lavoro."},
      {frmMagazzino->cmdPrimo, "Visualizza la prima scheda in archivio."},
      {frmMagazzino->cmdIndietro, "Visualizza la scheda precedente in archivio."},
      {frmMagazzino->cmdAvanti, "Visualizza la scheda successiva in archivio."},
      {frmMagazzino->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
      {frmMagazzino->btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantità."},
      {frmMagazzino->btnSottrai, "Aggiorna la giacenza sottraendo una certa quantità."},
      {frmMagazzino->btnValore,
       "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
      {frmMagazzino->btnCalcola,
       "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
      {frmMagazzino->btnScorpora,
       "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
       "all'aliquota IVA indicata."},
      {frmMagazzino->btnPneumatici, "Registra ulteriori informazioni sul prodotto corrente."},
      {frmMagazzino->btnScadenzario,
       "Registra nello Scadenzario i dati relativi al prodotto corrente."},
      {frmMagazzino->txtAccessori,
       "Premi un tasto qualsiasi per importare una data dal calendario."},
  };
  QLabel* info = frmMagazzino->panInfo;
  // The hint text shown before the pointer has passed over any hinted control.
  const QString iniziale = QStringLiteral("Pronto per archiviare una nuova scheda...");
  // Edits, captions, section pictures and their boxes, the hint strip: nothing changes.
  const std::vector<QWidget*> neutri = {
      frmMagazzino->txtCodice,    frmMagazzino->txtCosto,      DidascaliaDi(frmMagazzino->txtNote),
      frmMagazzino->imgSezione02, frmMagazzino->shpImmagine03, frmMagazzino->shpInfo,
      frmMagazzino->panInfo,      frmMagazzino->lblPezzi};
  // Each of these is touched near its top-left corner, and the hint must keep its starting text.
  for (QWidget* w : neutri) {
    Sposta(w, QPoint(2, 2));
    EXPECT_EQ(info->text(), iniziale) << w->objectName().toStdString();
  }
  // The hint is reset to "altro" first, so a match proves that this move set the text.
  for (const auto& [controllo, testo] : suggerimenti) {
    info->setText(QStringLiteral("altro"));
    Sposta(controllo);
    EXPECT_EQ(info->text(), testo) << controllo->objectName().toStdString();
    Sposta(controllo, QPoint(3, 3));  // every move, not only the entry
    EXPECT_EQ(info->text(), testo);
  }
  // Moved from a command onto an edit, the command's hint stays.
  Sposta(frmMagazzino->txtMarca);
  EXPECT_EQ(info->text(), suggerimenti.back().second);
  // The background empties it.
  for (QWidget* sfondo : std::initializer_list<QWidget*>{
           frmMagazzino->shpSezione01, frmMagazzino->shpSezione02, frmMagazzino->shpSezione03,
           frmMagazzino->shpSezione04, frmMagazzino->bkgContainer, frmMagazzino->panControlli,
           frmMagazzino->shpFrecce, frmMagazzino->shpDecoro, frmMagazzino->imgDecoro,
           frmMagazzino->lblPosizione, frmMagazzino}) {
    info->setText(QStringLiteral("altro"));
    Sposta(sfondo, sfondo == frmMagazzino->imgDecoro || sfondo == frmMagazzino->lblPosizione
                       ? QPoint(-1, -1)
                       : QPoint(3, 3));
    EXPECT_TRUE(info->text().isEmpty()) << sfondo->objectName().toStdString();
  }
}

// The help must be a new window owned by the card. Its text is split on blank CRLF lines into 14
// paragraphs, each non-empty and without surrounding whitespace. Closing it with btnChiudi frees
// it, which the null QPointer confirms.
TEST_F(Finestra, TheHelpHasItsTitleAndFourteenParagraphs) {
  QPointer<TfrmGuida> guida;
  QuandoSiApre<TfrmGuida>([&](TfrmGuida* w) {
    guida = w;
    EXPECT_NE(w, frmGuida);
    EXPECT_EQ(w->parentWidget(), frmMagazzino);
    EXPECT_EQ(w->lblTitolo->text(), QStringLiteral("Applicazione Magazzino Prodotti."));
    const QStringList paragrafi = w->txtGuida->Text().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragrafi.size(), 14);
    for (const QString& p : paragrafi) {
      EXPECT_FALSE(p.trimmed().isEmpty());
      EXPECT_EQ(p, p.trimmed());
    }
    EXPECT_TRUE(paragrafi.at(1).contains(QStringLiteral("Nuovo")));
    EXPECT_TRUE(paragrafi.at(2).contains(QStringLiteral("Duplica")));
    EXPECT_TRUE(paragrafi.at(7).contains(QStringLiteral("Tipologia")));
    EXPECT_TRUE(paragrafi.at(11).contains(QStringLiteral("Cerca sul Web")));
    EXPECT_TRUE(paragrafi.at(13).contains(QStringLiteral("Esporta archivio")));
    QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
  });
  Clic(frmMagazzino->cmdGuida);
  EXPECT_TRUE(guida.isNull());
}

TEST_F(Finestra, TheWebSearchNeedsANameAndHandsTheAddressToTheOpenerInOnePiece) {
  const QString avviso = QStringLiteral(
      "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo "
      "relativo al nome del prodotto.");
  // A name of only blanks counts as empty. The warning appears, the focus moves to the name field,
  // and nothing is opened.
  Clic(frmMagazzino->txtNote);
  frmMagazzino->txtMarca->setText(QStringLiteral("   "));
  frmMagazzino->txtModello->setText(QStringLiteral("Caseificio"));
  Clic(frmMagazzino->cmdWeb);
  UltimoMessaggio(avviso, TipoMessaggio::Avviso);
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtMarca);
  EXPECT_TRUE(aperture.empty());

  // The engine receives exactly the name and the producer typed, joined by a
  // blank (there also when the producer is empty).
  struct Caso {
    QString nome, produttore, indirizzo;
  };
  // An empty expected address means only the decoded query is checked for that case. For " Yogurt
  // bianco " with no producer, trimming and joining gives "Yogurt bianco " and the encoded address
  // ends in "%20".
  const std::vector<Caso> casi = {
      {" Yogurt bianco ", "", "http://www.google.com/search?q=Yogurt%20bianco%20"},
      {"Sòle & C.", "", "http://www.google.com/search?q=S%C3%B2le%20%26%20C.%20"},
      {"Caffè d'orzo", " Bottega \"Rossi\" & figli ", ""},
      {"Olio #1", "A+B=C", "http://www.google.com/search?q=Olio%20%231%20A%2BB%3DC"},
      {"Ψωμί 100%", "Αθήνα", ""},
  };
  for (const Caso& c : casi) {
    aperture.clear();
    frmMagazzino->txtMarca->setText(c.nome);
    frmMagazzino->txtModello->setText(c.produttore);
    Clic(frmMagazzino->cmdWeb);
    ASSERT_EQ(aperture.size(), 1u);
    const QString indirizzo = aperture[0].indirizzo.toString(QUrl::FullyEncoded);
    // The opener's target is the full address wrapped in double quotes.
    EXPECT_EQ(aperture[0].target, QLatin1Char('"') + indirizzo + QLatin1Char('"'));
    if (!c.indirizzo.isEmpty()) {
      EXPECT_EQ(indirizzo, c.indirizzo);
    }
    const QUrl url(indirizzo, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), QStringLiteral("http://www.google.com/search"));
    const QUrlQuery domanda(url);
    EXPECT_EQ(domanda.queryItems().size(), 1);
    // The single q item must decode back to the trimmed name, a blank and the trimmed producer.
    EXPECT_EQ(domanda.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              c.nome.trimmed() + QLatin1Char(' ') + c.produttore.trimmed())
        << indirizzo.toStdString();
  }
  // Across all cases only the first warning was shown.
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(Finestra, TheSearchTheUnderStockListAndTheExportOpenFreshOwnedModalWindows) {
  // The null pointer is passed only so its type can be deduced; the window type T comes from it.
  auto apri = [&](auto* tipo, TImmagine* comando) {
    using T = std::remove_pointer_t<decltype(tipo)>;
    QPointer<T> aperta;
    QuandoSiApre<T>([&](T* w) {
      aperta = w;
      EXPECT_EQ(w->parentWidget(), frmMagazzino);
      EXPECT_TRUE(w->isModal());
      if constexpr (!std::is_same_v<T, TfrmExpMagazzino>) {
        // The product chosen in the search or the list comes to the card with its number.
        const int n = std::is_same_v<T, TfrmSottoscorta> ? 5 : 3;
        // The search window and the under-stock list hand the chosen product to the card through
        // Destinazione. The card must then show the record number and load that product's code.
        // The list is given product 5, the search product 3.
        ASSERT_TRUE(w->Destinazione);
        w->Destinazione(Prodotto(n), n);
        EXPECT_EQ(frmMagazzino->lblPosizione->text(), QString::number(n));
        EXPECT_EQ(frmMagazzino->ComponiScheda().Codice, Prodotto(n).Codice);
      }
      w->Close();
    });
    Clic(comando);
    // A null QPointer after Close shows the window was deleted.
    EXPECT_TRUE(aperta.isNull()) << T::staticMetaObject.className();
  };
  apri(static_cast<TfrmTrovaMagazzino*>(nullptr), frmMagazzino->cmdTrova);
  apri(static_cast<TfrmSottoscorta*>(nullptr), frmMagazzino->cmdSottoscorta);
  apri(static_cast<TfrmExpMagazzino*>(nullptr), frmMagazzino->cmdEsporta);
  // The shared search window stays hidden, so a fresh instance served the search.
  EXPECT_FALSE(frmTrovaMagazzino->isVisible());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Finestra, StampaAndCreaPdfPassOnTheCardAsItStands) {
  RICHIEDE_STRUMENTI_PDF();
  // Leading and trailing blanks must be gone in print. The "\n" in the check proves that nothing
  // follows the trimmed code on its line.
  frmMagazzino->txtCodice->setText(QStringLiteral("  LAT-77 "));
  frmMagazzino->txtMarca->setText(QStringLiteral("Burrata pugliese"));
  // memOnde is a hidden label, yet its text still reaches the print under "Confezione:".
  frmMagazzino->memOnde->setText(QStringLiteral("Vaschetta"));
  Clic(frmMagazzino->cmdStampa);
  EXPECT_EQ(stampa.dialoghi, 1);
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  const QString stampato = TestoPdf(stampa.fileProdotti[0]);
  EXPECT_TRUE(stampato.contains(QStringLiteral("Codice articolo: LAT-77\n")))
      << stampato.toStdString();
  EXPECT_TRUE(stampato.contains(QStringLiteral("Nome prodotto: Burrata pugliese")));
  EXPECT_TRUE(stampato.contains(QStringLiteral("Confezione: Vaschetta")));

  // The answer "Si" is queued before the click, so the question the PDF command asks receives it.
  messaggi.Rispondi(Risposta::Si);
  Clic(frmMagazzino->cmdPDF);
  const QString pdf = Percorso(QStringLiteral("Articolo.pdf"));
  ASSERT_EQ(aperture.size(), 1u);
  // The PDF is written as Articolo.pdf in the test folder and opened as a local file.
  EXPECT_EQ(aperture[0].indirizzo, QUrl::fromLocalFile(pdf));
  EXPECT_TRUE(TestoPdf(pdf).contains(QStringLiteral("Nome prodotto: Burrata pugliese")));
  // Nothing was saved on the way.
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
}
