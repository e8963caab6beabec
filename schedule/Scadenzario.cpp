/*
 * Runs the expiry schedule window. It has a start panel, where a four-digit year is chosen, the
 * imminent-expiry scan runs each time the window is shown, and the calendar's date goes to the day
 * and month grids. It also has a card that edits one record of the chosen year's file. The
 * constructor hands PreparaScheda the field chain, the commands and the callbacks that open the
 * year file (for writing or only for reading) and load a decoded record. kControlliScheda is the
 * one pairing of record fields with controls, used for loading, composing and importing.
 * btnApriClick must run before any card command, because it sets lblFile and lblAnno, which the
 * openers, the lists, the search, the export and the save read.
 */
#include "schedule/Scadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <exception>
#include <utility>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "common/core/Numeri.h"
#include "common/core/ProdottoInScadenza.h"
#include "common/core/ScadenzeImminenti.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Frecce.h"
#include "common/ui/Guida.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Modale.h"
#include "common/ui/Suono.h"
#include "common/ui/TastiNumero.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/NonConfermati.h"
#include "schedule/StampaScadenza.h"
#include "schedule/TrovaScadenzario.h"
#include "warehouse/TrovaMagazzino.h"

TfrmScadenzario* frmScadenzario = nullptr;

namespace {

// kCaptionAnno is followed by the year in btnApriClick; kCaption is restored on show and on close.
const QString kCaption = QStringLiteral(" Quorvel - Scadenze Articoli");
const QString kCaptionAnno = QStringLiteral(" Quorvel - Scadenze articoli anno ");
// The hour and minute drop-downs of a blank card, and of a duplicated one, start at this text.
const QString kOreZero = QStringLiteral("00");

const QString kAnnoQuattroCifre =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kSalvataNuova = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kDataValida =
    QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
// Shown when ComponiDataScadenza gives no date from day, month and year, and followed by
// kDataValida's reminder.
const QString kMeseDalMenu =
    QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kLfCrLfCr + kDataValida;

// Used both as the card rules' error callback and by cmdSalvaClick's catch, so every archive
// exception reaches the user through the same AccessoNegato message with OK and Cancel.
void ErroreArchivio(const std::exception& e) {
  MessageDlg(AccessoNegato(e), TipoMessaggio::Errore, Pulsanti::OkAnnulla);
}

// Keeps the text when it is exactly one of the list's items, trimmed; empties it otherwise.
void TieniSeInElenco(QComboBox* c) {
  // Only the search text is trimmed; on a match the text stays as typed. The match is exact and
  // case-sensitive, so an item typed in other letter cases is emptied.
  if (c->findText(Trim(c->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
    ScriviTesto(c->lineEdit(), QString());
}

}  // namespace

bool IsDate(const QString& testo) { return StrToDate(testo).has_value(); }

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TSchedaBase(owner) {
  // Must come first: every line below reaches controls that setupUi creates.
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  // The date and time drop-downs write their text in the plain face, not in
  // their panels' bold.
  QFont semplice = font();
  semplice.setBold(false);
  for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
    c->lineEdit()->setFont(semplice);
  ImpostaSfondo(QColor("#8FA3B8"), QColor("#FFFFFF"));
  MantieniCentrati({panAvvio, panContainer});
  // Both openers read lblFile when they are called, not now, so they follow the year chosen last
  // in btnApriClick.
  const TRegoleScheda regole{
      .apri = [this] { return ApriAnno(); },
      // The arrows only read: a folder that cannot be written is no obstacle.
      .apriLettura = [this] { return ApriArchivioScadenzeLettura(Trim(lblFile->text())); },
      .carica = [this](const QByteArray& dati,
                       int n) { CaricaSchedaScadenza(TSchedaScadenza::Decodifica(dati), n); },
      .errore = ErroreArchivio,
      .salvataNuova = kSalvataNuova,
      .consumaRitorno = true};
  using T = TfrmScadenzario;
  using enum TastiCampo;
  // Each entry gives the control, its eff companion, the most characters it takes, the control
  // that follows it (txtNote leads back to txtGiorno, closing the ring), a key rule and, where one
  // is given, the rule run on leaving.
  std::vector<TCampoScheda> campi = {
      {txtGiorno, effGiorno, 2, txtMese, Elenco, {}, Metodo(&T::txtGiornoExit)},
      {txtMese, effMese, 10, txtOreApp, Elenco, {}, Metodo(&T::txtMeseExit)},
      {txtOreApp, effOreApp, 2, txtMinutiApp, Elenco, {}, Metodo(&T::txtOreAppExit)},
      {txtMinutiApp, effMinutiApp, 2, txtAvviso, Elenco, {}, Metodo(&T::txtMinutiAppExit)},
      {txtAvviso, effAvviso, 3, txtPagatore, Cifre},
      {txtPagatore, effPagatore, 30, txtCodFisc},
      {txtCodFisc, effCodFisc, 250, txtRecapito},
      {txtRecapito, effRecapito, 250, txtCodice},
      // The type is stored in 30 characters: no more can be typed.
      {txtCodice, effCodice, 30, txtTipologia},
      {txtTipologia, effTipologia, 250, txtMarca},
      {txtMarca, effMarca, 50, txtDescrizione},
      {txtDescrizione, effDescrizione, 250, txtAccessori},
      {txtAccessori, effAccessori, 10, txtFornitore},
      {txtFornitore, effFornitore, 15, txtBeneficiario, Importo, {}, Metodo(&T::txtFornitoreExit)},
      {txtBeneficiario, effBeneficiario, 250, txtDettagli},
      {txtDettagli, effDettagli, 250, txtOfficina},
      {txtOfficina, effOfficina, 250, txtCosto},
      {txtCosto, effCosto, 15, txtContatto, Importo, {}, Metodo(&T::txtCostoExit)},
      {txtContatto, effContatto, 15, txtNote, Cifre, {}, Metodo(&T::txtContattoExit)},
      {txtNote, effNote, 250, txtGiorno},
  };
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) {
    // Typed text never becomes a new list item; together with TieniSeInElenco on leaving, the
    // drop-downs hold only list values or nothing.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Values come from the list: no completion while typing.
    c->setCompleter(nullptr);
  }
  // This loop has to run before PreparaScheda, because campi is moved into that call and must not
  // be read afterwards.
  for (const TCampoScheda& c : campi) c.eff->hide();
  // Each entry gives a control, its click handler and an optional text; the two check boxes carry
  // only the text, with no handler.
  const TComandoScheda comandi[] = {
      {btnGiorno, Metodo(&T::btnGiornoClick)},
      {btnMese, Metodo(&T::btnMeseClick)},
      {imgGuida, Metodo(&T::imgGuidaClick)},
      {imgEsci, Metodo(&T::imgEsciClick)},
      {cmdImporta, Metodo(&T::cmdImportaClick),
       QStringLiteral("Importa i dati dal Magazzino Prodotti.")},
      {cmdDaConfermare, Metodo(&T::cmdDaConfermareClick),
       QStringLiteral("Visualizza il riepilogo della merce da smaltire con urgenza.")},
      {cmdDaEffettuare, Metodo(&T::cmdDaEffettuareClick),
       QStringLiteral("Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non.")},
      {cmdEffettuate, Metodo(&T::cmdEffettuateClick),
       QStringLiteral("Visualizza il riepilogo storico dei pagamenti effettuati.")},
      {chkDaConfermare,
       {},
       QStringLiteral("Spunta questa casella per annotare che la merce ha bisogno di essere "
                      "smaltita con urgenza.")},
      {chkEffettuata,
       {},
       QStringLiteral("Spunta questa casella per annotare che il pagamento è stata effettuato.")},
  };
  PreparaScheda(*this, regole, std::move(campi), comandi);
  Collega();
  FormCreate();
}

void TfrmScadenzario::FormCreate() {
  ImpostaFormati();
  // The calendar starts on today, and btnGiornoClick and btnMeseClick pass this date to the grids
  // when no other day is picked.
  calAppuntamenti->setSelectedDate(Ambiente::Oggi());
  // At most four characters can be typed, but fewer can, so btnApriClick still rejects any other
  // length.
  ImpostaLimite(txtAnno, 4);
  SoloNumero(txtAnno, false);
}

void TfrmScadenzario::Collega() {
  // The year box's keys go through txtAnnoKeyDown, which sends focus to btnApri.
  Eventi::OnKeyDown(txtAnno, Metodo(&TfrmScadenzario::txtAnnoKeyDown));
  connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
  // Moving the pointer over any of these background widgets runs FormMouseMove, which empties
  // panInfo.
  for (QWidget* sfondo : std::initializer_list<QWidget*>{
           this,           panContainer,  shpContainer,  shpSezione01, shpSezione03,
           shpSezione04,   shpSezione05,  shpSezione06,  shpSezione07, bkgSezione01_A,
           bkgSezione01_B, bkgEffettuata, shpEffettuata, shpFrecce,    shpInfo,
           panControlli,   imgDecoro,     icoData,       icoOra,       icoConduttore,
           grpData,        grpOra,        lblPosizione})
    Eventi::OnMouseMove(sfondo, Metodo(&TfrmScadenzario::FormMouseMove));
}

// --- the card -------------------------------------------------------------------

namespace {
// The controls keep the names of an older card (txtPagatore holds the article
// code, txtCodFisc the product name, ...): this table is their pairing with
// the record's fields, the two flags' check boxes among them.
constexpr std::array<TLegameCampo<TSchedaScadenza, TfrmScadenzario>, 25> kControlliScheda{{
    {&TSchedaScadenza::Giorno, Controllo<&TfrmScadenzario::txtGiorno>},
    {&TSchedaScadenza::Mese, Controllo<&TfrmScadenzario::txtMese>},
    {&TSchedaScadenza::Anno, Controllo<&TfrmScadenzario::lblAnno>},
    {&TSchedaScadenza::DataScadenza, Controllo<&TfrmScadenzario::lblData>},
    {&TSchedaScadenza::Ore, Controllo<&TfrmScadenzario::txtOreApp>},
    {&TSchedaScadenza::Minuti, Controllo<&TfrmScadenzario::txtMinutiApp>},
    {&TSchedaScadenza::OraScadenza, Controllo<&TfrmScadenzario::lblOra>},
    {&TSchedaScadenza::GiorniPreavviso, Controllo<&TfrmScadenzario::txtAvviso>},
    {&TSchedaScadenza::Codice, Controllo<&TfrmScadenzario::txtPagatore>},
    {&TSchedaScadenza::NomeProdotto, Controllo<&TfrmScadenzario::txtCodFisc>},
    {&TSchedaScadenza::Produttore, Controllo<&TfrmScadenzario::txtRecapito>},
    {&TSchedaScadenza::Tipologia, Controllo<&TfrmScadenzario::txtCodice>},
    {&TSchedaScadenza::Fornitore, Controllo<&TfrmScadenzario::txtTipologia>},
    {&TSchedaScadenza::Recapito, Controllo<&TfrmScadenzario::txtMarca>},
    {&TSchedaScadenza::Documento, Controllo<&TfrmScadenzario::txtDescrizione>},
    {&TSchedaScadenza::DataAcquisto, Controllo<&TfrmScadenzario::txtAccessori>},
    {&TSchedaScadenza::Costo, Controllo<&TfrmScadenzario::txtFornitore>},
    {&TSchedaScadenza::Collocazione, Controllo<&TfrmScadenzario::txtBeneficiario>},
    {&TSchedaScadenza::Causale, Controllo<&TfrmScadenzario::txtDettagli>},
    {&TSchedaScadenza::Descrizione, Controllo<&TfrmScadenzario::txtOfficina>},
    {&TSchedaScadenza::PrezzoConIva, Controllo<&TfrmScadenzario::txtCosto>},
    {&TSchedaScadenza::Giacenza, Controllo<&TfrmScadenzario::txtContatto>},
    {&TSchedaScadenza::Note, Controllo<&TfrmScadenzario::txtNote>},
    {&TSchedaScadenza::DaSmaltire, Controllo<&TfrmScadenzario::chkDaConfermare>},
    {&TSchedaScadenza::Pagato, Controllo<&TfrmScadenzario::chkEffettuata>},
}};
// Checked at compile time: the build fails unless this table passes OgniCampoUnaVolta against
// CampiScadenza, so the table and the record's field list must change together.
static_assert(OgniCampoUnaVolta(CampiScadenza, kControlliScheda));
}  // namespace

void TfrmScadenzario::CaricaSchedaScadenza(const TSchedaScadenza& scheda, int numero) {
  // The same table as ComponiScheda, so a record that is loaded and then composed again passes
  // through the same field-to-control pairing.
  CaricaTesti(scheda, numero, kControlliScheda, true);
}

TSchedaScadenza TfrmScadenzario::ComponiScheda() const { return ComponiTesti(kControlliScheda); }

void TfrmScadenzario::MappaImportazione(const TSchedaProdotto& p) {
  // Passages not marked as imported are skipped. For each one that is imported, the whole table is
  // searched for the control paired with its schedule field, and that control gets the trimmed
  // product field; a field with no control gets nothing.
  for (const TPassaggioProdotto& passaggio : ProdottoInScadenza) {
    if (!passaggio.importato) continue;
    for (const auto& legame : kControlliScheda)
      if (legame.campo == passaggio.scadenza)
        ImpostaTestoControllo(legame.controllo(*this), Trim(p.*(passaggio.prodotto)));
  }
}

void TfrmScadenzario::TogliSelezioni() {
  for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) {
    const QString testo = c->currentText();
    // Setting index -1 drops the list selection and empties the edit, so the text is saved first
    // and written back: the visible value stays, and no list item is selected any more.
    c->setCurrentIndex(-1);
    ScriviTesto(c->lineEdit(), testo);
  }
}

void TfrmScadenzario::subNuovoRecord() {
  // Selections are dropped before the texts are written, so the blank values below are what the
  // drop-downs show and compose.
  TogliSelezioni();
  for (QComboBox* c : {txtGiorno, txtMese}) ScriviTesto(c->lineEdit(), QString());
  for (QComboBox* c : {txtOreApp, txtMinutiApp}) ScriviTesto(c->lineEdit(), kOreZero);
  // Amounts and the quantity start at their zero texts, the same ones cmdSalvaClick writes into
  // empty boxes, so a new card passes the save's normalisation unchanged.
  for (QLineEdit* e : {txtFornitore, txtCosto}) ScriviTesto(e, kZeroImporto);
  ScriviTesto(txtContatto, kZero);
  for (QLineEdit* e :
       {txtAvviso, txtPagatore, txtCodFisc, txtRecapito, txtCodice, txtTipologia, txtMarca,
        txtDescrizione, txtAccessori, txtBeneficiario, txtDettagli, txtOfficina, txtNote})
    ScriviTesto(e, QString());
  chkDaConfermare->setChecked(false);
  chkEffettuata->setChecked(false);
  // An empty lblPosizione is what marks the card as new.
  lblPosizione->clear();
  Fuoco(txtGiorno);
}

TArchivio TfrmScadenzario::ApriAnno() const { return ApriArchivioScadenze(Trim(lblFile->text())); }

void TfrmScadenzario::btnApriClick() {
  const QString testo = txtAnno->text();
  // The check counts the raw text. Any length other than four warns and leaves the start panel up,
  // with focus back on the year.
  if (testo.size() != 4) {
    Avviso(kAnnoQuattroCifre);
    PortaFuoco(txtAnno);
    return;
  }
  const QString anno = Trim(testo);
  // From here on ApriAnno, the arrows, the lists, the search and the export all use this path.
  lblFile->setText(PercorsoAnno(anno));
  // lblAnno is the year ComponiDataScadenza puts into the date on save, and it is also the
  // record's Anno through kControlliScheda.
  lblAnno->setText(anno);
  setWindowTitle(kCaptionAnno + anno);
  panAvvio->hide();
  panContainer->show();
  subNuovoRecord();
}

void TfrmScadenzario::cmdNuovoClick() { subNuovoRecord(); }

void TfrmScadenzario::cmdSalvaClick() {
  try {
    // Empty numeric boxes get their zero texts before any check, so they never block a save.
    if (Vuoto(txtContatto)) ScriviTesto(txtContatto, kZero);
    if (Vuoto(txtCosto)) ScriviTesto(txtCosto, kZeroImporto);
    if (Vuoto(txtFornitore)) ScriviTesto(txtFornitore, kZeroImporto);
    // After this, currentText is exactly what the edits show, and that is what the checks and
    // ComponiScheda read.
    TogliSelezioni();

    // The length is taken after trimming, so a day " 5" counts as one character and fails the
    // two-digit check.
    const auto lunghezza = [](const QWidget* w) { return Trim(TestoControllo(w)).size(); };
    // Every condition is evaluated up front, and the loop stops at the first true one. An empty
    // day therefore gets the first message, not the two-digit one, which also holds for it.
    const struct {
      bool manca;
      const char* messaggio;
      QWidget* fuoco;
    } controlli[] = {
        {Vuoto(txtGiorno), "il giorno della scadenza.", txtGiorno},
        {lunghezza(txtGiorno) < 2, "il giorno della scadenza usando due cifre.", txtGiorno},
        {Vuoto(txtMese), "il mese della scadenza.", txtMese},
        {Vuoto(txtOreApp), "l'ora della scadenza.", txtOreApp},
        {Vuoto(txtMinutiApp), "i minuti dell'ora della scadenza.", txtMinutiApp},
        {lunghezza(txtOreApp) < 2, "l'ora della scadenza usando due cifre.", txtOreApp},
        {lunghezza(txtMinutiApp) < 2, "i minuti dell'ora della scadenza usando due cifre.",
         txtMinutiApp},
        {Vuoto(txtAvviso), "i giorni di preavviso.", txtAvviso},
        {Vuoto(txtPagatore), "il codice articolo.", txtPagatore},
        {Vuoto(txtCodFisc), "il nome del prodotto.", txtCodFisc},
        {Vuoto(txtDettagli), "la causale della scadenza.", txtDettagli},
    };
    for (const auto& c : controlli) {
      if (!c.manca) continue;
      // Nothing is written to the file here. The warning names what is missing, and focus goes to
      // the control to fill.
      Avviso(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
             QString::fromUtf8(c.messaggio));
      Fuoco(c.fuoco);
      return;
    }

    // The time label is written before the date checks, so it shows the new time even when the
    // save then stops.
    lblOra->setText(ComponiOraScadenza(txtOreApp->currentText(), txtMinutiApp->currentText()));
    const auto data =
        ComponiDataScadenza(txtGiorno->currentText(), txtMese->currentText(), lblAnno->text());
    if (!data) {
      Avviso(kMeseDalMenu);
      Fuoco(txtMese);
      return;
    }
    // The date label is written before the existence check, so a date that does not exist, such as
    // day 31 of a 30-day month, stays on screen with the warning.
    lblData->setText(*data);
    if (!IsDate(*data)) {
      ShowMessage(QStringLiteral("Attenzione: la data ") + Trim(*data) +
                  QStringLiteral(" non esiste.") + kLfCrLfCr + kDataValida);
      Fuoco(txtGiorno);
      return;
    }

    // ComponiScheda reads the controls after all the steps above, so the zeroed amounts, lblData
    // and lblOra are in the encoded record.
    Archivia(ComponiScheda().Codifica());
  } catch (const std::exception& e) {
    ErroreArchivio(e);
  }
}

void TfrmScadenzario::cmdDuplicaClick() {
  // The lambda touches only the date and the time: day and month are emptied and the time is set
  // to 00:00, so the copy needs its own expiry, and focus goes to the day.
  Duplica(
      {},
      [this] {
        for (QComboBox* c : {txtGiorno, txtMese}) ScriviTesto(c->lineEdit(), QString());
        for (QComboBox* c : {txtOreApp, txtMinutiApp}) ScriviTesto(c->lineEdit(), kOreZero);
        TogliSelezioni();
      },
      txtGiorno);
}

// --- field rules ------------------------------------------------------------------

void TfrmScadenzario::txtAnnoKeyDown(TTasto& t) {
  // When TastoNumeroORitorno calls this lambda, focus goes to btnApri and the key is zeroed, so
  // nothing else handles it.
  TastoNumeroORitorno(t, false, [this, &t] {
    btnApri->setFocus();
    t.Key = 0;
    t.KeyChar = QChar();
  });
}

// On leaving, a drop-down keeps its text only when it is exactly a list item; the two amounts and
// the quantity pass through LasciaImporto and LasciaIntero.
void TfrmScadenzario::txtGiornoExit() { TieniSeInElenco(txtGiorno); }
void TfrmScadenzario::txtMeseExit() { TieniSeInElenco(txtMese); }
void TfrmScadenzario::txtOreAppExit() { TieniSeInElenco(txtOreApp); }
void TfrmScadenzario::txtMinutiAppExit() { TieniSeInElenco(txtMinutiApp); }
void TfrmScadenzario::txtFornitoreExit() { LasciaImporto(txtFornitore); }
void TfrmScadenzario::txtCostoExit() { LasciaImporto(txtCosto); }
void TfrmScadenzario::txtContattoExit() { LasciaIntero(txtContatto); }

// --- the window ---------------------------------------------------------------------

void TfrmScadenzario::ImpostaBanner(bool assenti, bool presenti) {
  // Passing false for both hides both banners, the case used when the scan could not read
  // everything.
  imgAssenti->setVisible(assenti);
  imgPresenti->setVisible(presenti);
}

void TfrmScadenzario::ScansioneAvviso() {
  // The scan is for today's date and covers this year's file and the later years' files that
  // exist.
  const TEsitoImminenti esito = ScansioneImminenti(Ambiente::Oggi());
  // Any imminent expiry shows the presence banner and plays the sound, even when some file was
  // unreadable; HaMedia guards against a sound file that did not load.
  if (esito.imminenti > 0) {
    ImpostaBanner(false, true);
    btnOK->setEnabled(true);
    Riproduttore().ImpostaFile(Ambiente::PercorsoProgramma(QStringLiteral("Avviso.mp3")));
    if (Riproduttore().HaMedia()) Riproduttore().Riproduci();
  } else if (esito.Completa()) {
    ImpostaBanner(true, false);
    btnOK->setEnabled(false);
  } else {
    // Nothing found but not everything read: neither banner may speak for
    // the archive, and the list stays one click away.
    ImpostaBanner(false, false);
    btnOK->setEnabled(true);
  }
  // Said once the window stands on the screen, not over the start menu.
  if (!esito.Completa()) {
    const QString testo = AccessoNegato(esito.guasti);
    // testo is captured by value because the lambda runs after this method returns. The error
    // appears even when imminent expiries were found.
    QTimer::singleShot(0, this,
                       [testo] { MessageDlg(testo, TipoMessaggio::Errore, Pulsanti::OkAnnulla); });
  }
}

void TfrmScadenzario::FormShow() {
  // Each showing returns to the start panel with the current year and scans again, whatever year
  // was open before.
  setWindowTitle(kCaption);
  panContainer->hide();
  panAvvio->show();
  ScriviTesto(txtAnno, QString::number(Ambiente::Oggi().year()));
  PortaFuoco(txtAnno);
  ScansioneAvviso();
}

void TfrmScadenzario::FormClose() {
  setWindowTitle(kCaption);
  panContainer->hide();
  panAvvio->show();
  // Stops the alert sound if one was loaded, so it does not keep playing after the window closes.
  if (Riproduttore().HaMedia()) Riproduttore().Ferma();
}

void TfrmScadenzario::FormMouseMove() { panInfo->clear(); }

void TfrmScadenzario::imgGuidaClick() { MostraGuida(this, QStringLiteral("scadenzario")); }
void TfrmScadenzario::imgEsciClick() { Close(); }
void TfrmScadenzario::cmdGuidaClick() { imgGuidaClick(); }

template <class F>
void TfrmScadenzario::ApriSullAnno() {
  ApriModaleCon<F>(this, [this](F& finestra) {
    // FileAnno gets lblFile as it stands, and the opened window trims it. The chosen record comes
    // back with its number, which CaricaSchedaScadenza puts in lblPosizione.
    finestra.FileAnno = lblFile->text();
    finestra.Destinazione = [this](const TSchedaScadenza& scheda, int numero) {
      CaricaSchedaScadenza(scheda, numero);
    };
  });
}

void TfrmScadenzario::btnOKClick() { ApriModale<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() {
  // The day grid receives the calendar's selected date, not the card's date.
  ApriModaleCon<TfrmExpGiornaliere>(
      this, [this](TfrmExpGiornaliere& g) { g.Giorno = calAppuntamenti->selectedDate(); });
}
void TfrmScadenzario::btnMeseClick() {
  ApriModaleCon<TfrmExpMensili>(
      this, [this](TfrmExpMensili& g) { g.Giorno = calAppuntamenti->selectedDate(); });
}
void TfrmScadenzario::cmdEsportaClick() {
  // The export works on the open year's file, not on the card.
  ApriModaleCon<TfrmExpScadenzario>(
      this, [this](TfrmExpScadenzario& g) { g.FileAnno = lblFile->text(); });
}
void TfrmScadenzario::cmdDaConfermareClick() { ApriSullAnno<TfrmDaConfermare>(); }
void TfrmScadenzario::cmdDaEffettuareClick() { ApriSullAnno<TfrmConfermati>(); }
void TfrmScadenzario::cmdEffettuateClick() { ApriSullAnno<TfrmNonConfermati>(); }
void TfrmScadenzario::cmdTrovaClick() { ApriSullAnno<TfrmTrovaScadenzario>(); }

void TfrmScadenzario::cmdImportaClick() {
  // The product's number is ignored and only its fields are mapped, so lblPosizione stays as it
  // was and the card remains new or the loaded record.
  ApriModale<TfrmTrovaMagazzino>(
      this, [this](const TSchedaProdotto& prodotto, int) { MappaImportazione(prodotto); });
}

// The controls are composed as they stand, with no checks and no saving, so unsaved edits are
// printed.
void TfrmScadenzario::cmdStampaClick() { StampaScadenza(this, ComponiScheda()); }
