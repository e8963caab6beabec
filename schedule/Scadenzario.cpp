#include "schedule/Scadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <exception>
#include <memory>
#include <utility>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "common/core/Numeri.h"
#include "common/core/ScadenzeImminenti.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Frecce.h"
#include "common/ui/Guida.h"
#include "common/ui/Messaggi.h"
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

const QString kCaption = QStringLiteral(" Quorvel - Scadenze Articoli");
const QString kCaptionAnno = QStringLiteral(" Quorvel - Scadenze articoli anno ");
const QString kOreZero = QStringLiteral("00");

const QString kAnnoQuattroCifre =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kSalvataModifica = QStringLiteral(
    "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kSalvataNuova = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kDuplicaNuova = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
const QString kDuplicata =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
    kLfCrLfCr + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");
const QString kDataValida =
    QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
const QString kMeseDalMenu =
    QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kLfCrLfCr + kDataValida;

void Avviso(const QString& testo) { MessageDlg(testo, TipoMessaggio::Avviso, Pulsanti::OkAnnulla); }
void Informazione(const QString& testo) {
  MessageDlg(testo, TipoMessaggio::Informazione, Pulsanti::OkAnnulla);
}
void ErroreArchivio(const std::exception& e) {
  MessageDlg(AccessoNegato(e), TipoMessaggio::Errore, Pulsanti::OkAnnulla);
}

QLineEdit* EditDi(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

QString Testo(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return static_cast<const QLabel*>(w)->text();
}

void ImpostaTesto(QWidget* w, const QString& t) {
  if (QLineEdit* e = EditDi(w))
    ScriviTesto(e, t);
  else
    static_cast<QLabel*>(w)->setText(t);
}

bool Vuoto(const QWidget* w) { return Trim(Testo(w)).isEmpty(); }

// Keeps the text when it is exactly one of the list's items, trimmed; empties it otherwise.
void TieniSeInElenco(QComboBox* c) {
  if (c->findText(Trim(c->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
    ScriviTesto(c->lineEdit(), QString());
}

void CaricaFlag(QCheckBox* box, const QString& testo) {
  if (const auto flag = LeggiFlag(testo)) box->setChecked(*flag);
}

// The drop-downs take their values from the list: only Backspace, Delete,
// Left and Right reach them.
void FiltraTastoElenco(TTasto& t) {
  if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
  t.Key = 0;
  t.KeyChar = QChar();
}

}  // namespace

bool IsDate(const QString& testo) { return StrToDate(testo).has_value(); }

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  ImpostaSfondo(QColor("#8FA3B8"), QColor("#FFFFFF"));
  MantieniCentrati({panAvvio, panContainer});
  campi_ = {
      {txtGiorno, effGiorno, 2},          {txtMese, effMese, 10},
      {txtOreApp, effOreApp, 2},          {txtMinutiApp, effMinutiApp, 2},
      {txtAvviso, effAvviso, 3},          {txtPagatore, effPagatore, 30},
      {txtCodFisc, effCodFisc, 250},      {txtRecapito, effRecapito, 250},
      // The type is stored in 30 characters: no more can be typed.
      {txtCodice, effCodice, 30},         {txtTipologia, effTipologia, 250},
      {txtMarca, effMarca, 50},           {txtDescrizione, effDescrizione, 250},
      {txtAccessori, effAccessori, 10},   {txtFornitore, effFornitore, 15},
      {txtBeneficiario, effBeneficiario, 250}, {txtDettagli, effDettagli, 250},
      {txtOfficina, effOfficina, 250},    {txtCosto, effCosto, 15},
      {txtContatto, effContatto, 15},     {txtNote, effNote, 250},
  };
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) {
    c->setInsertPolicy(QComboBox::NoInsert);
    // Values come from the list: no completion while typing.
    c->setCompleter(nullptr);
  }
  for (const Campo& c : campi_) c.eff->hide();
  Collega();
  FormCreate();
}

void TfrmScadenzario::FormCreate() {
  ImpostaFormati();
  calAppuntamenti->setSelectedDate(Ambiente::Oggi());
  ImpostaLimite(txtAnno, 4);
  for (const Campo& c : campi_) ImpostaLimite(EditDi(c.controllo), c.limite);
}

void TfrmScadenzario::Collega() {
  // Highlight first, so that a field's rule runs after its highlight is hidden.
  for (const Campo& c : campi_) Eventi::Evidenzia(c.controllo, c.eff);

  for (const Campo& c : campi_) {
    QWidget* campo = c.controllo;
    const bool elenco = qobject_cast<QComboBox*>(campo) != nullptr;
    const bool cifre = campo == txtAvviso || campo == txtContatto;
    const bool importo = campo == txtFornitore || campo == txtCosto;
    Eventi::OnKeyDown(campo, [this, campo, elenco, cifre, importo](TTasto& t) {
      if (t.Key == vk::Return) {
        Fuoco(Ritorno(campo));
        // Nothing else: a drop-down must not take Return as a new item.
        t.Key = 0;
        t.KeyChar = QChar();
        return;
      }
      if (elenco) FiltraTastoElenco(t);
      if (cifre || importo) FiltraTastoNumero(t, importo);
    });
  }
  Eventi::OnKeyDown(txtAnno, this, &TfrmScadenzario::txtAnnoKeyDown);

  Eventi::OnExit(txtGiorno, this, &TfrmScadenzario::txtGiornoExit);
  Eventi::OnExit(txtMese, this, &TfrmScadenzario::txtMeseExit);
  Eventi::OnExit(txtOreApp, this, &TfrmScadenzario::txtOreAppExit);
  Eventi::OnExit(txtMinutiApp, this, &TfrmScadenzario::txtMinutiAppExit);
  Eventi::OnExit(txtFornitore, this, &TfrmScadenzario::txtFornitoreExit);
  Eventi::OnExit(txtCosto, this, &TfrmScadenzario::txtCostoExit);
  Eventi::OnExit(txtContatto, this, &TfrmScadenzario::txtContattoExit);

  connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);

  const std::pair<TImmagine*, void (TfrmScadenzario::*)()> comandi[] = {
      {btnGiorno, &TfrmScadenzario::btnGiornoClick},
      {btnMese, &TfrmScadenzario::btnMeseClick},
      {imgGuida, &TfrmScadenzario::imgGuidaClick},
      {imgEsci, &TfrmScadenzario::imgEsciClick},
      {cmdNuovo, &TfrmScadenzario::cmdNuovoClick},
      {cmdDuplica, &TfrmScadenzario::cmdDuplicaClick},
      {cmdSalva, &TfrmScadenzario::cmdSalvaClick},
      {cmdTrova, &TfrmScadenzario::cmdTrovaClick},
      {cmdImporta, &TfrmScadenzario::cmdImportaClick},
      {cmdStampa, &TfrmScadenzario::cmdStampaClick},
      {cmdEsporta, &TfrmScadenzario::cmdEsportaClick},
      {cmdDaConfermare, &TfrmScadenzario::cmdDaConfermareClick},
      {cmdDaEffettuare, &TfrmScadenzario::cmdDaEffettuareClick},
      {cmdEffettuate, &TfrmScadenzario::cmdEffettuateClick},
      {cmdGuida, &TfrmScadenzario::imgGuidaClick},
      {cmdEsci, &TfrmScadenzario::cmdEsciClick},
      {cmdPrimo, &TfrmScadenzario::cmdPrimoClick},
      {cmdIndietro, &TfrmScadenzario::cmdIndietroClick},
      {cmdAvanti, &TfrmScadenzario::cmdAvantiClick},
      {cmdUltimo, &TfrmScadenzario::cmdUltimoClick},
  };
  for (const auto& [comando, gestore] : comandi) connect(comando, &TImmagine::clicked, this, gestore);

  // Hint line. Each control handles its own pointer moves only: a caption or
  // an edit never passes a move on to the band beneath it.
  for (QWidget* w : panContainer->findChildren<QWidget*>()) w->setAttribute(Qt::WA_NoMousePropagation);
  const std::pair<QWidget*, QString> suggerimenti[] = {
      {cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
      {cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda "
                                  "duplicando i dati correnti.")},
      {cmdSalva, QStringLiteral("Salva la scheda corrente in archivio.")},
      {cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
      {cmdImporta, QStringLiteral("Importa i dati dal Magazzino Prodotti.")},
      {cmdStampa, QStringLiteral("Stampa la scheda corrente.")},
      {cmdEsporta, QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
      {cmdDaConfermare,
       QStringLiteral("Visualizza il riepilogo della merce da smaltire con urgenza.")},
      {cmdDaEffettuare, QStringLiteral("Visualizza il riepilogo dei pagamenti da effettuare, sia "
                                       "scaduti che non.")},
      {cmdEffettuate, QStringLiteral("Visualizza il riepilogo storico dei pagamenti effettuati.")},
      {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
      {cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
      {cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
      {cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
      {cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
      {cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
      {chkDaConfermare, QStringLiteral("Spunta questa casella per annotare che la merce ha "
                                       "bisogno di essere smaltita con urgenza.")},
      {chkEffettuata, QStringLiteral("Spunta questa casella per annotare che il pagamento è "
                                     "stata effettuato.")},
  };
  Eventi::Suggerimenti(panInfo, suggerimenti);
  for (QWidget* sfondo : std::initializer_list<QWidget*>{
           this, panContainer, shpContainer, shpSezione01, shpSezione03, shpSezione04,
           shpSezione05, shpSezione06, shpSezione07, bkgSezione01_A, bkgSezione01_B,
           bkgEffettuata, shpEffettuata, shpFrecce, shpInfo, panControlli, imgDecoro, icoData,
           icoOra, icoConduttore, grpData, grpOra, lblPosizione})
    Eventi::OnMouseMove(sfondo, this, &TfrmScadenzario::FormMouseMove);
}

// --- the card -------------------------------------------------------------------

std::array<QWidget*, 23> TfrmScadenzario::ControlliScheda() const {
  return {txtGiorno,    txtMese,        lblAnno,         lblData,     txtOreApp,   txtMinutiApp,
          lblOra,       txtAvviso,      txtPagatore,     txtCodFisc,  txtRecapito, txtCodice,
          txtTipologia, txtMarca,       txtDescrizione,  txtAccessori, txtFornitore,
          txtBeneficiario, txtDettagli, txtOfficina,     txtCosto,    txtContatto, txtNote};
}

QWidget* TfrmScadenzario::Ritorno(const QWidget* controllo) const {
  for (std::size_t i = 0; i < campi_.size(); ++i)
    if (campi_[i].controllo == controllo) return campi_[(i + 1) % campi_.size()].controllo;
  return nullptr;
}

void TfrmScadenzario::Fuoco(QWidget* controllo) {
  PortaFuoco(controllo);
  // A window that is not active gets no focus events: the highlight follows
  // the focus all the same.
  for (const Campo& c : campi_) c.eff->setVisible(c.controllo == focusWidget());
}

void TfrmScadenzario::CaricaSchedaScadenza(const TSchedaScadenza& scheda, int numero) {
  const auto controlli = ControlliScheda();
  for (std::size_t i = 0; i < controlli.size(); ++i)
    ImpostaTesto(controlli[i], Trim(scheda.*(CampiScadenza[i].Membro)));
  CaricaFlag(chkDaConfermare, scheda.DaSmaltire);
  CaricaFlag(chkEffettuata, scheda.Pagato);
  lblPosizione->setText(QString::number(numero));
}

TSchedaScadenza TfrmScadenzario::ComponiScheda() const {
  TSchedaScadenza s;
  const auto controlli = ControlliScheda();
  for (std::size_t i = 0; i < controlli.size(); ++i)
    s.*(CampiScadenza[i].Membro) = Trim(Testo(controlli[i]));
  s.DaSmaltire = TestoFlag(chkDaConfermare->isChecked());
  s.Pagato = TestoFlag(chkEffettuata->isChecked());
  return s;
}

void TfrmScadenzario::MappaImportazione(const TSchedaProdotto& p) {
  const std::pair<QLineEdit*, const QString*> mappa[] = {
      {txtPagatore, &p.Codice},         {txtCodFisc, &p.NomeProdotto},
      {txtRecapito, &p.Produttore},     {txtCodice, &p.Tipologia},
      {txtTipologia, &p.Fornitore},     {txtMarca, &p.Recapito},
      {txtDescrizione, &p.Documento},   {txtAccessori, &p.DataAcquisto},
      {txtFornitore, &p.Costo},         {txtBeneficiario, &p.Collocazione},
      {txtOfficina, &p.Descrizione},    {txtCosto, &p.PrezzoConIva},
      {txtContatto, &p.Giacenza},
  };
  for (const auto& [edit, campo] : mappa) ScriviTesto(edit, Trim(*campo));
}

void TfrmScadenzario::TogliSelezioni() {
  for (QComboBox* c : {txtGiorno, txtMese, txtOreApp, txtMinutiApp}) {
    const QString testo = c->currentText();
    c->setCurrentIndex(-1);
    ScriviTesto(c->lineEdit(), testo);
  }
}

void TfrmScadenzario::subNuovoRecord() {
  TogliSelezioni();
  for (QComboBox* c : {txtGiorno, txtMese}) ScriviTesto(c->lineEdit(), QString());
  for (QComboBox* c : {txtOreApp, txtMinutiApp}) ScriviTesto(c->lineEdit(), kOreZero);
  for (QLineEdit* e : {txtFornitore, txtCosto}) ScriviTesto(e, kZeroImporto);
  ScriviTesto(txtContatto, kZero);
  for (QLineEdit* e : {txtAvviso, txtPagatore, txtCodFisc, txtRecapito, txtCodice, txtTipologia,
                       txtMarca, txtDescrizione, txtAccessori, txtBeneficiario, txtDettagli,
                       txtOfficina, txtNote})
    ScriviTesto(e, QString());
  chkDaConfermare->setChecked(false);
  chkEffettuata->setChecked(false);
  lblPosizione->clear();
  Fuoco(txtGiorno);
}

TArchivio TfrmScadenzario::ApriAnno() const { return ApriArchivioScadenze(Trim(lblFile->text())); }

void TfrmScadenzario::btnApriClick() {
  const QString testo = txtAnno->text();
  if (testo.size() != 4) {
    Avviso(kAnnoQuattroCifre);
    txtAnno->setFocus();
    return;
  }
  const QString anno = Trim(testo);
  lblFile->setText(PercorsoAnno(anno));
  lblAnno->setText(anno);
  setWindowTitle(kCaptionAnno + anno);
  panAvvio->hide();
  panContainer->show();
  subNuovoRecord();
}

void TfrmScadenzario::cmdNuovoClick() { subNuovoRecord(); }

void TfrmScadenzario::cmdSalvaClick() {
  try {
    if (Vuoto(txtContatto)) ScriviTesto(txtContatto, kZero);
    if (Vuoto(txtCosto)) ScriviTesto(txtCosto, kZeroImporto);
    if (Vuoto(txtFornitore)) ScriviTesto(txtFornitore, kZeroImporto);
    TogliSelezioni();

    const auto lunghezza = [](const QWidget* w) { return Trim(Testo(w)).size(); };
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
      Avviso(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
             QString::fromUtf8(c.messaggio));
      Fuoco(c.fuoco);
      return;
    }

    lblOra->setText(ComponiOraScadenza(txtOreApp->currentText(), txtMinutiApp->currentText()));
    const auto data =
        ComponiDataScadenza(txtGiorno->currentText(), txtMese->currentText(), lblAnno->text());
    if (!data) {
      Avviso(kMeseDalMenu);
      Fuoco(txtMese);
      return;
    }
    lblData->setText(*data);
    if (!IsDate(*data)) {
      ShowMessage(QStringLiteral("Attenzione: la data ") + Trim(*data) + QStringLiteral(" non esiste.") +
                  kLfCrLfCr + kDataValida);
      Fuoco(txtGiorno);
      return;
    }

    TArchivio archivio = ApriAnno();
    const TEsitoSalvataggio esito = SalvaScheda(archivio, lblPosizione->text(), ComponiScheda().Codifica());
    archivio.Chiudi();
    lblPosizione->setText(QString::number(esito.numero));
    Informazione(esito.aggiunta ? kSalvataNuova : kSalvataModifica);
  } catch (const std::exception& e) {
    ErroreArchivio(e);
  }
}

void TfrmScadenzario::cmdDuplicaClick() {
  if (Vuoto(lblPosizione)) {
    Avviso(kDuplicaNuova);
    return;
  }
  lblPosizione->clear();
  try {
    TArchivio archivio = ApriArchivioScadenzeLettura(Trim(lblFile->text()));
    for (QComboBox* c : {txtGiorno, txtMese}) ScriviTesto(c->lineEdit(), QString());
    for (QComboBox* c : {txtOreApp, txtMinutiApp}) ScriviTesto(c->lineEdit(), kOreZero);
    TogliSelezioni();
    Fuoco(txtGiorno);
    archivio.Chiudi();
    Informazione(kDuplicata);
  } catch (const std::exception& e) {
    ErroreArchivio(e);
  }
}

void TfrmScadenzario::Carica(TArchivio& archivio, int n) {
  // Read whole before any control changes: a failed read leaves the card as it was.
  const TSchedaScadenza scheda = TSchedaScadenza::Decodifica(archivio.Leggi(n));
  archivio.Chiudi();
  CaricaSchedaScadenza(scheda, n);
}

TRegoleFrecce TfrmScadenzario::Frecce() {
  // The arrows only read: a folder that cannot be written is no obstacle.
  return {[this] { return ApriArchivioScadenzeLettura(Trim(lblFile->text())); },
          [this](TArchivio& a, int n) { Carica(a, n); }, ErroreArchivio};
}

void TfrmScadenzario::cmdPrimoClick() { EseguiFreccia(Freccia::Prima, lblPosizione, Frecce()); }
void TfrmScadenzario::cmdIndietroClick() { EseguiFreccia(Freccia::Precedente, lblPosizione, Frecce()); }
void TfrmScadenzario::cmdAvantiClick() { EseguiFreccia(Freccia::Successiva, lblPosizione, Frecce()); }
void TfrmScadenzario::cmdUltimoClick() { EseguiFreccia(Freccia::Ultima, lblPosizione, Frecce()); }

// --- field rules ------------------------------------------------------------------

void TfrmScadenzario::txtAnnoKeyDown(TTasto& t) {
  if (t.Key == vk::Return) {
    btnApri->setFocus();
    t.Key = 0;
    t.KeyChar = QChar();
    return;
  }
  FiltraTastoNumero(t, false);
}

void TfrmScadenzario::txtGiornoExit() { TieniSeInElenco(txtGiorno); }
void TfrmScadenzario::txtMeseExit() { TieniSeInElenco(txtMese); }
void TfrmScadenzario::txtOreAppExit() { TieniSeInElenco(txtOreApp); }
void TfrmScadenzario::txtMinutiAppExit() { TieniSeInElenco(txtMinutiApp); }
void TfrmScadenzario::txtFornitoreExit() { ScriviTesto(txtFornitore, NormalizzaImporto(txtFornitore->text(), 4)); }
void TfrmScadenzario::txtCostoExit() { ScriviTesto(txtCosto, NormalizzaImporto(txtCosto->text(), 4)); }
void TfrmScadenzario::txtContattoExit() { ScriviTesto(txtContatto, NormalizzaIntero(txtContatto->text())); }

// --- the window ---------------------------------------------------------------------

void TfrmScadenzario::ImpostaBanner(bool assenti, bool presenti) {
  imgAssenti->setVisible(assenti);
  imgPresenti->setVisible(presenti);
}

void TfrmScadenzario::ScansioneAvviso() {
  const TEsitoImminenti esito = ScansioneImminenti(Ambiente::Oggi());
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
    const QString testo = kAccessoNegato + kLfCrLfCr + esito.errori.join(QLatin1Char('\n'));
    QTimer::singleShot(0, this,
                       [testo] { MessageDlg(testo, TipoMessaggio::Errore, Pulsanti::OkAnnulla); });
  }
}

void TfrmScadenzario::FormShow() {
  setWindowTitle(kCaption);
  panContainer->hide();
  panAvvio->show();
  ScriviTesto(txtAnno, QString::number(Ambiente::Oggi().year()));
  txtAnno->setFocus();
  ScansioneAvviso();
}

void TfrmScadenzario::FormClose() {
  setWindowTitle(kCaption);
  panContainer->hide();
  panAvvio->show();
  if (Riproduttore().HaMedia()) Riproduttore().Ferma();
}

void TfrmScadenzario::FormMouseMove() { panInfo->clear(); }

void TfrmScadenzario::imgGuidaClick() { MostraGuida(this, QStringLiteral("scadenzario")); }
void TfrmScadenzario::imgEsciClick() { Close(); }
void TfrmScadenzario::cmdEsciClick() { Close(); }

namespace {
template <class F>
void ApriModale(QWidget* owner) {
  auto finestra = std::make_unique<F>(owner);
  finestra->ShowModal();
}
}  // namespace

void TfrmScadenzario::btnOKClick() { ApriModale<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { ApriModale<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { ApriModale<TfrmExpMensili>(this); }
void TfrmScadenzario::cmdEsportaClick() { ApriModale<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { ApriModale<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { ApriModale<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { ApriModale<TfrmNonConfermati>(this); }

void TfrmScadenzario::cmdTrovaClick() {
  auto trova = std::make_unique<TfrmTrovaScadenzario>(this);
  trova->Destinazione = [this](const TSchedaScadenza& scheda, int numero) { CaricaSchedaScadenza(scheda, numero); };
  trova->ShowModal();
}

void TfrmScadenzario::cmdImportaClick() {
  auto trova = std::make_unique<TfrmTrovaMagazzino>(this);
  trova->Destinazione = [this](const TSchedaProdotto& prodotto, int) { MappaImportazione(prodotto); };
  trova->ShowModal();
}

void TfrmScadenzario::cmdStampaClick() { StampaScadenza(this, ComponiScheda()); }
