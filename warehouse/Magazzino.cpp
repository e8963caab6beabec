/*
 * Runs the product card. The constructor declares every edit with its length limit and focus
 * successor, every command with its hint, and the record rules, then hands them all to
 * PreparaScheda. kControlliScheda pairs each record field with a control, and both loading and
 * composing a record go through it. Saving checks the code and the name, normalises the number
 * edits and recomputes prices and value before the encoded record goes to Archivia. The other
 * commands open modal dialogs: each dialog gets the card's current texts, and its Destinazione
 * callback writes the results back into the card's controls.
 */
#include "warehouse/Magazzino.h"

#include <QLineEdit>
#include <exception>
#include <utility>

#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "common/core/Numeri.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Frecce.h"
#include "common/ui/Guida.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Modale.h"
#include "common/ui/OpenURL.h"
#include "common/ui/TastiNumero.h"
#include "warehouse/AllegaCartella.h"
#include "warehouse/Calendario.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/StampaArticolo.h"
#include "warehouse/TrovaMagazzino.h"

// Starts out null; nothing in this file sets it.
TfrmMagazzino* frmMagazzino = nullptr;

namespace {

const QString kSchedaInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kScadenzarioSenzaPosizione = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario salvare la scheda del "
    "prodotto in magazzino.");
const QString kScadenzarioSenzaCodice = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario indicare il codice "
    "articolo.");
const QString kScadenzarioSenzaNome = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario indicare il nome del "
    "prodotto.");
const QString kScadenzarioSenzaData = QStringLiteral(
    "Attenzione: per registrare i dati nello Scadenzario è prima necessario indicare la data di "
    "scadenza del prodotto.");
// The rejected text is quoted in the first sentence, and kLfCrLfCr separates it from the advice.
QString ScadenzarioDataNonValida(const QString& data) {
  return QStringLiteral(
             "Attenzione: la data di scadenza del prodotto \"%1\" non è una data valida.")
             .arg(data) +
         kLfCrLfCr +
         QStringLiteral(
             "Per registrare i dati nello Scadenzario scegliere di nuovo la data di scadenza con "
             "il "
             "calendario.");
}
const QString kCalcolaNonValido =
    QStringLiteral("Attenzione: valori non validi.") + kCrLfCrLf +
    QStringLiteral(
        "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
const QString kScorporaNonValido =
    QStringLiteral("Attenzione: valori non validi.") + kCrLfCrLf +
    QStringLiteral(
        "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di premere il "
        "pulsante Scorpora.");
// A value, cost or stock that its field cannot hold.
const QString kValoreNonValido =
    QStringLiteral("Attenzione: valori non validi.") + kCrLfCrLf +
    QStringLiteral(
        "Inserire correttamente il costo e la giacenza prima di premere il pulsante Calcola "
        "valore.");
const QString kWebSenzaNome = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo "
    "relativo al nome del prodotto.");
// Shown when building or opening the search address throws.
const QString kWebNonRiuscita =
    QStringLiteral(
        "Attenzione: il sistema non permette di collegarsi al motore di ricerca di "
        "Google.") +
    kLfCrLfCr +
    QStringLiteral("Accertarsi che la propria connessione a Internet funzioni correttamente.");

// The search engine's page; the query goes after it as "q".
const QString kRicercaWeb = QStringLiteral("http://www.google.com/search");

}  // namespace

TfrmMagazzino::TfrmMagazzino(QWidget* owner) : TSchedaBase(owner) {
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  ImpostaSfondo(QColor("#BACDE1"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  // Bytes read from the product file are decoded into a record and loaded together with their
  // record number, and any access error becomes a warning through AccessoNegato.
  const TRegoleScheda regole{
      .apri = ApriArchivioProdotti,
      .apriLettura = ApriArchivioProdottiLettura,
      .carica = [this](const QByteArray& dati,
                       int n) { CaricaSchedaProdotto(TSchedaProdotto::Decodifica(dati), n); },
      .errore = [](const std::exception& e) { Avviso(AccessoNegato(e)); },
      .salvataNuova = kSchedaInserita,
      .successivaSvuota = true};
  using T = TfrmMagazzino;
  // Builds a field that has its own key and leave handlers; the seven number edits use it, while
  // the plain text fields use the short form with a limit and a successor only.
  const auto numero = [this](QLineEdit* e, TEvidenziatore* eff, QLineEdit* ritorno, int limite,
                             TastiCampo tasti, void (T::*tasto)(TTasto&), void (T::*lascia)()) {
    return TCampoScheda{e, eff, limite, ritorno, tasti, Metodo(tasto), Metodo(lascia)};
  };
  // Each entry gives the edit, its highlight, its character limit and the edit focused next;
  // txtNote hands the focus back to txtCodice, closing the loop. txtAccessori has no successor,
  // and its key handler opens the calendar instead.
  std::vector<TCampoScheda> campi = {
      {txtCodice, effCodice, 30, txtTipologia},
      {txtTipologia, effTipologia, 250, txtMarca},
      {txtMarca, effMarca, 250, txtModello},
      {txtModello, effModello, 250, txtDescrizione},
      {txtDescrizione, effDescrizione, 250, txtAccessori},
      {txtAccessori, effAccessori, 10, nullptr, TastiCampo::Testo, Metodo(&T::txtAccessoriKeyDown)},
      {txtFornitore, effFornitore, 250, txtRecapiti},
      {txtRecapiti, effRecapiti, 50, txtData},
      {txtData, effData, 50, txtDocumento},
      {txtDocumento, effDocumento, 250, txtOrdine},
      {txtOrdine, effOrdine, 250, txtGiacenza},
      numero(txtGiacenza, effGiacenza, txtSottoscorta, 10, TastiCampo::Cifre,
             &T::txtGiacenzaKeyDown, &T::txtGiacenzaExit),
      numero(txtSottoscorta, effSottoscorta, txtCosto, 15, TastiCampo::Cifre,
             &T::txtSottoscortaKeyDown, &T::txtSottoscortaExit),
      numero(txtCosto, effCosto, txtValore, 15, TastiCampo::Importo, &T::txtCostoKeyDown,
             &T::txtCostoExit),
      numero(txtValore, effValore, txtPrezzo, 15, TastiCampo::Importo, &T::txtValoreKeyDown,
             &T::txtValoreExit),
      numero(txtPrezzo, effPrezzo, txtPercIva, 15, TastiCampo::Importo, &T::txtPrezzoKeyDown,
             &T::txtPrezzoExit),
      numero(txtPercIva, effPercIva, txtPrezzo_con_Iva, 2, TastiCampo::Cifre, &T::txtPercIvaKeyDown,
             &T::txtPercIvaExit),
      numero(txtPrezzo_con_Iva, effPrezzo_con_Iva, txtCollocazione, 15, TastiCampo::Importo,
             &T::txtPrezzo_con_IvaKeyDown, &T::txtPrezzo_con_IvaExit),
      {txtCollocazione, effCollocazione, 250, txtNote},
      {txtNote, effNote, 250, txtCodice},
  };
  // Each entry gives a control, its handler and its hint text; txtAccessori gets only a hint,
  // because its key handler is already set among the fields.
  const TComandoScheda comandi[] = {
      {cmdFile, Metodo(&T::cmdFileClick), QStringLiteral("Allega file alla scheda corrente.")},
      {cmdPDF, Metodo(&T::cmdPDFClick), QStringLiteral("Esporta la scheda in formato PDF.")},
      {cmdWeb, Metodo(&T::cmdWebClick),
       QStringLiteral(
           "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.")},
      {cmdSottoscorta, Metodo(&T::cmdSottoscortaClick),
       QStringLiteral("Visualizza l'elenco dei materiali in esaurimento.")},
      {btnAggiungi, Metodo(&T::btnAggiungiClick),
       QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità.")},
      {btnSottrai, Metodo(&T::btnSottraiClick),
       QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità.")},
      {btnValore, Metodo(&T::btnValoreClick),
       QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo "
                      "per la giacenza.")},
      {btnCalcola, Metodo(&T::btnCalcolaClick),
       QStringLiteral(
           "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.")},
      {btnScorpora, Metodo(&T::btnScorporaClick),
       QStringLiteral(
           "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
           "all'aliquota IVA indicata.")},
      {btnPneumatici, Metodo(&T::btnPneumaticiClick),
       QStringLiteral("Registra ulteriori informazioni sul prodotto corrente.")},
      {btnScadenzario, Metodo(&T::btnScadenzarioClick),
       QStringLiteral("Registra nello Scadenzario i dati relativi al prodotto corrente.")},
      {txtAccessori,
       {},
       QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario.")},
  };
  // campi is moved from here and must not be used afterwards.
  PreparaScheda(*this, regole, std::move(campi), comandi);
  Collega();
  FormCreate();
}

void TfrmMagazzino::FormCreate() { ImpostaFormati(); }

void TfrmMagazzino::Collega() {
  // Moving the pointer over any of these background widgets empties the hint line panInfo.
  for (QWidget* sfondo : std::initializer_list<QWidget*>{
           this, panContainer, bkgContainer, shpSezione01, shpSezione02, shpSezione03, shpSezione04,
           panControlli, shpFrecce, shpDecoro, imgDecoro, lblPosizione})
    Eventi::OnMouseMove(sfondo, Metodo(&TfrmMagazzino::FormMouseMove));
}

// --- records ------------------------------------------------------------------

// The controls keep the names the card was drawn with (txtMarca holds the
// product name, memConsumo the height, ...): this table is their pairing with
// the record's fields.
namespace {
// The same table serves CaricaSchedaProdotto and ComponiScheda, so a pairing changed here changes
// loading and saving together.
constexpr std::array<TLegameCampo<TSchedaProdotto, TfrmMagazzino>, 32> kControlliScheda{{
    {&TSchedaProdotto::Codice, Controllo<&TfrmMagazzino::txtCodice>},
    {&TSchedaProdotto::Tipologia, Controllo<&TfrmMagazzino::txtTipologia>},
    {&TSchedaProdotto::NomeProdotto, Controllo<&TfrmMagazzino::txtMarca>},
    {&TSchedaProdotto::Produttore, Controllo<&TfrmMagazzino::txtModello>},
    {&TSchedaProdotto::DataScadenza, Controllo<&TfrmMagazzino::txtAccessori>},
    {&TSchedaProdotto::Descrizione, Controllo<&TfrmMagazzino::txtDescrizione>},
    {&TSchedaProdotto::Fornitore, Controllo<&TfrmMagazzino::txtFornitore>},
    {&TSchedaProdotto::Recapito, Controllo<&TfrmMagazzino::txtRecapiti>},
    {&TSchedaProdotto::DataAcquisto, Controllo<&TfrmMagazzino::txtData>},
    {&TSchedaProdotto::Costo, Controllo<&TfrmMagazzino::txtCosto>},
    {&TSchedaProdotto::Valore, Controllo<&TfrmMagazzino::txtValore>},
    {&TSchedaProdotto::Documento, Controllo<&TfrmMagazzino::txtDocumento>},
    {&TSchedaProdotto::ModalitaOrdine, Controllo<&TfrmMagazzino::txtOrdine>},
    {&TSchedaProdotto::Prezzo, Controllo<&TfrmMagazzino::txtPrezzo>},
    {&TSchedaProdotto::PercIva, Controllo<&TfrmMagazzino::txtPercIva>},
    {&TSchedaProdotto::PrezzoConIva, Controllo<&TfrmMagazzino::txtPrezzo_con_Iva>},
    {&TSchedaProdotto::Collocazione, Controllo<&TfrmMagazzino::txtCollocazione>},
    {&TSchedaProdotto::Giacenza, Controllo<&TfrmMagazzino::txtGiacenza>},
    {&TSchedaProdotto::Sottoscorta, Controllo<&TfrmMagazzino::txtSottoscorta>},
    {&TSchedaProdotto::Altezza, Controllo<&TfrmMagazzino::memConsumo>},
    {&TSchedaProdotto::Larghezza, Controllo<&TfrmMagazzino::memAderenza>},
    {&TSchedaProdotto::Lunghezza, Controllo<&TfrmMagazzino::memRumore>},
    {&TSchedaProdotto::Confezione, Controllo<&TfrmMagazzino::memOnde>},
    {&TSchedaProdotto::Note, Controllo<&TfrmMagazzino::txtNote>},
    {&TSchedaProdotto::File01, Controllo<&TfrmMagazzino::lblFile01>},
    {&TSchedaProdotto::File02, Controllo<&TfrmMagazzino::lblFile02>},
    {&TSchedaProdotto::File03, Controllo<&TfrmMagazzino::lblFile03>},
    {&TSchedaProdotto::DescFile01, Controllo<&TfrmMagazzino::lblDesc01>},
    {&TSchedaProdotto::DescFile02, Controllo<&TfrmMagazzino::lblDesc02>},
    {&TSchedaProdotto::DescFile03, Controllo<&TfrmMagazzino::lblDesc03>},
    {&TSchedaProdotto::Cartella, Controllo<&TfrmMagazzino::lblCartella>},
    {&TSchedaProdotto::CartellaDesc, Controllo<&TfrmMagazzino::lblCartellaDesc>},
}};
// A change to this table or to CampiProdotto that makes OgniCampoUnaVolta false stops the build.
static_assert(OgniCampoUnaVolta(CampiProdotto, kControlliScheda));
}  // namespace

void TfrmMagazzino::CaricaSchedaProdotto(const TSchedaProdotto& scheda, int numero) {
  CaricaTesti(scheda, numero, kControlliScheda, false);
}

TSchedaProdotto TfrmMagazzino::ComponiScheda() const { return ComponiTesti(kControlliScheda); }

// Blanks the card: text edits become empty, the four amounts take kZeroImporto, the rate and both
// counts take kZero. All hidden labels are cleared too, lblPosizione among them, so the card
// counts as new.
void TfrmMagazzino::SchedaVuota() {
  for (QLineEdit* e :
       {txtCodice, txtTipologia, txtMarca, txtModello, txtAccessori, txtDescrizione, txtFornitore,
        txtRecapiti, txtData, txtDocumento, txtOrdine, txtCollocazione, txtNote})
    ScriviTesto(e, QString());
  for (QLineEdit* e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
    ScriviTesto(e, kZeroImporto);
  for (QLineEdit* e : {txtPercIva, txtGiacenza, txtSottoscorta}) ScriviTesto(e, kZero);
  for (QLabel* l : {memConsumo, memAderenza, memRumore, memOnde, lblFile01, lblFile02, lblFile03,
                    lblDesc01, lblDesc02, lblDesc03, lblCartella, lblCartellaDesc, lblPosizione})
    l->clear();
  Fuoco(txtCodice);
}

// Every showing of the window starts from a blank card.
void TfrmMagazzino::FormShow() { SchedaVuota(); }

void TfrmMagazzino::cmdNuovoClick() { SchedaVuota(); }

void TfrmMagazzino::cmdSalvaClick() {
  try {
    // The code and the name are required; the focus goes to the first one that is missing.
    if (Vuoto(txtCodice)) {
      Avviso(kSalvaSenzaCodice);
      Fuoco(txtCodice);
      return;
    }
    if (Vuoto(txtMarca)) {
      Avviso(kSalvaSenzaNome);
      Fuoco(txtMarca);
      return;
    }
    // Empty number edits are filled before they are read, so an empty stock is saved as kZero
    // instead of failing the check below.
    for (QLineEdit* e : {txtGiacenza, txtSottoscorta, txtPercIva})
      if (Vuoto(e)) ScriviTesto(e, kZero);
    for (QLineEdit* e : {txtCosto, txtValore, txtPrezzo, txtPrezzo_con_Iva})
      if (Vuoto(e)) ScriviTesto(e, kZeroImporto);
    // Stock and reorder level are rounded to zero decimals and written back as whole numbers.
    for (QLineEdit* e : {txtGiacenza, txtSottoscorta}) {
      const auto quantita = LeggiNumero(e->text());
      const auto intera = quantita ? ScriviNumero(Rounder(*quantita, 0)) : std::nullopt;
      // If the stock passes and the reorder level fails, the stock edit has already been rewritten
      // when the save stops.
      if (!intera) {
        // No file is at fault: the save stops here, before the file is opened.
        Avviso(AccessoNegato(
            QStringLiteral("la quantità \"%1\" non è un numero").arg(Trim(e->text()))));
        return;
      }
      ScriviTesto(e, *intera);
    }
    // Both calculations run on the current texts. An invalid price is warned about and zeroed
    // inside Prezzi, and the save then goes on with those zeros.
    btnCalcolaClick();
    btnValoreClick();
    // Salva takes no focus: the number edit still being typed in has not been
    // left, and is stored in the form that leaving it gives. (A loaded record
    // is stored back as it was.)
    if (QWidget* f = focusWidget(); f == txtCosto || f == txtPrezzo)
      LasciaImporto(static_cast<QLineEdit*>(f));
    else if (f == txtPercIva)
      LasciaIntero(txtPercIva);

    // Any exception from composing, encoding or storing the record reaches the handler below as an
    // access warning.
    Archivia(ComponiScheda().Codifica());
  } catch (const std::exception& e) {
    Avviso(AccessoNegato(e));
  }
}

void TfrmMagazzino::cmdDuplicaClick() {
  // The copy keeps every field except the three attachments, their descriptions and the folder,
  // which the first callback empties.
  Duplica(
      [this] {
        for (QLabel* l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03,
                          lblCartella, lblCartellaDesc})
          l->clear();
      },
      {}, txtCodice);
}

// --- number fields ------------------------------------------------------------

void TfrmMagazzino::txtGiacenzaKeyDown(TTasto& t) { TastoCampo(txtGiacenza, t); }
void TfrmMagazzino::txtSottoscortaKeyDown(TTasto& t) { TastoCampo(txtSottoscorta, t); }
void TfrmMagazzino::txtCostoKeyDown(TTasto& t) { TastoCampo(txtCosto, t); }
void TfrmMagazzino::txtValoreKeyDown(TTasto& t) { TastoCampo(txtValore, t); }
void TfrmMagazzino::txtPrezzoKeyDown(TTasto& t) { TastoCampo(txtPrezzo, t); }
void TfrmMagazzino::txtPercIvaKeyDown(TTasto& t) { TastoCampo(txtPercIva, t); }
void TfrmMagazzino::txtPrezzo_con_IvaKeyDown(TTasto& t) { TastoCampo(txtPrezzo_con_Iva, t); }

// The leaving handlers run after the highlight's.
void TfrmMagazzino::txtGiacenzaExit() { LasciaIntero(txtGiacenza); }
void TfrmMagazzino::txtSottoscortaExit() { LasciaIntero(txtSottoscorta); }
void TfrmMagazzino::txtCostoExit() { LasciaImporto(txtCosto); }
void TfrmMagazzino::txtValoreExit() { LasciaImporto(txtValore); }
void TfrmMagazzino::txtPrezzoExit() { LasciaImporto(txtPrezzo); }
void TfrmMagazzino::txtPercIvaExit() { LasciaIntero(txtPercIva); }
void TfrmMagazzino::txtPrezzo_con_IvaExit() { LasciaImporto(txtPrezzo_con_Iva); }

// "Calcola" and "Scorpora": the three price edits from the rule's result; a
// result that is not valid is said, and the focus goes to the price with VAT.
void TfrmMagazzino::Prezzi(EsitoCalcolo (*regola)(const QString&, const QString&, const QString&),
                           const QString& nonValido) {
  // The result used when the rule throws: not valid, with every edit zeroed.
  EsitoCalcolo e{false, kZeroImporto, kZero, kZeroImporto};
  try {
    // The rule receives the three texts exactly as typed, untrimmed.
    e = regola(txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text());
  } catch (const std::exception&) {
    e = {false, kZeroImporto, kZero, kZeroImporto};
  }
  // The warning comes before the edits are rewritten, so the user sees the message before the
  // zeros appear.
  if (!e.valido) Avviso(nonValido);
  ScriviTesto(txtPrezzo, e.prezzo);
  ScriviTesto(txtPercIva, e.percIva);
  ScriviTesto(txtPrezzo_con_Iva, e.prezzoConIva);
  if (!e.valido) Fuoco(txtPrezzo_con_Iva);
}

// Calcola computes the price with VAT from the price and the rate; Scorpora works back from the
// price with VAT. They share only this routine.
void TfrmMagazzino::btnCalcolaClick() { Prezzi(Calcola, kCalcolaNonValido); }
void TfrmMagazzino::btnScorporaClick() { Prezzi(Scorpora, kScorporaNonValido); }

void TfrmMagazzino::btnValoreClick() {
  // The result used when CalcolaValore throws: every edit zeroed.
  EsitoValore e{false, kZeroImporto, kZero, kZeroImporto};
  try {
    e = CalcolaValore(txtCosto->text(), txtGiacenza->text(), txtValore->text());
  } catch (const std::exception&) {
    e = {false, kZeroImporto, kZero, kZeroImporto};
  }
  // Only a text that its field cannot hold is told; one that is no number is
  // zeroed without a message.
  if (e.fuoriCampo) Avviso(kValoreNonValido);
  // Cost, stock and value are rewritten in every case, zeros included.
  ScriviTesto(txtCosto, e.costo);
  ScriviTesto(txtGiacenza, e.giacenza);
  ScriviTesto(txtValore, e.valore);
}

// --- the window ---------------------------------------------------------------

void TfrmMagazzino::txtAccessoriKeyDown(TTasto& t) {
  // Back and Delete empty the expiry date; any other key opens the calendar, and the chosen day is
  // written through DateToStr.
  if (t.Key == vk::Back || t.Key == vk::Delete) {
    txtAccessori->clear();
    return;
  }
  ApriModale<TfrmCalendario>(
      this, [this](const QDate& giorno) { ScriviTesto(txtAccessori, DateToStr(giorno)); });
}

void TfrmMagazzino::FormMouseMove() { panInfo->clear(); }

void TfrmMagazzino::cmdGuidaClick() { MostraGuida(this, QStringLiteral("magazzino")); }

void TfrmMagazzino::cmdWebClick() {
  try {
    // The name is the only required part of the query; the producer, taken from txtModello,
    // follows after a space.
    const QString nome = Trim(txtMarca->text());
    if (nome.isEmpty()) {
      Avviso(kWebSenzaNome);
      Fuoco(txtMarca);
      return;
    }
    const QString indirizzo = IndirizzoConParametri(
        kRicercaWeb, {{QStringLiteral("q"), nome + QLatin1Char(' ') + Trim(txtModello->text())}});
    // The address is passed to TMisc::Open wrapped in double quotes.
    TMisc::Open(QLatin1Char('"') + indirizzo + QLatin1Char('"'));
  } catch (const std::exception&) {
    Avviso(kWebNonRiuscita);
  }
}

void TfrmMagazzino::cmdFileClick() {
  // The label pointers are copied into the Destinazione callback, so it keeps working after these
  // local arrays are gone.
  const std::array<QLabel*, 3> file{lblFile01, lblFile02, lblFile03};
  const std::array<QLabel*, 3> descrizioni{lblDesc01, lblDesc02, lblDesc03};
  // The dialog receives the trimmed texts; the chosen attachments are written back exactly as the
  // dialog returns them.
  TAllegati allegati;
  for (int i = 0; i < 3; ++i) {
    allegati.file[i] = Trim(file[i]->text());
    allegati.descrizione[i] = Trim(descrizioni[i]->text());
  }
  ApriModaleCon<TfrmAllegaCartella>(this, [&](TfrmAllegaCartella& allega) {
    allega.ImpostaAllegati(allegati);
    allega.Destinazione = [file, descrizioni](const TAllegati& scelti) {
      for (int i = 0; i < 3; ++i) {
        file[i]->setText(scelti.file[i]);
        descrizioni[i]->setText(scelti.descrizione[i]);
      }
    };
  });
}

void TfrmMagazzino::cmdTrovaClick() {
  // The chosen record and its number replace the card's contents; nothing in the card is saved
  // first.
  ApriModale<TfrmTrovaMagazzino>(this, [this](const TSchedaProdotto& scheda, int numero) {
    CaricaSchedaProdotto(scheda, numero);
  });
}

void TfrmMagazzino::cmdSottoscortaClick() {
  ApriModale<TfrmSottoscorta>(this, [this](const TSchedaProdotto& scheda, int numero) {
    CaricaSchedaProdotto(scheda, numero);
  });
}
// The export dialog gets no data from the card.
void TfrmMagazzino::cmdEsportaClick() { ApriModale<TfrmExpMagazzino>(this); }

// The sheet shows the card as it stands, saved or not.
void TfrmMagazzino::cmdStampaClick() { StampaArticolo(this, ComponiScheda()); }
void TfrmMagazzino::cmdPDFClick() { CreaPdfArticolo(this, ComponiScheda()); }

void TfrmMagazzino::btnScadenzarioClick() {
  // messaggio is a reference to one of the message constants above, which outlive the check.
  struct Requisito {
    bool manca;
    const QString& messaggio;
    QLineEdit* fuoco;
  };
  // The conditions are tested in this order, and only the first one that fails is reported; an
  // unsaved card is refused first, with the focus on the code.
  const Requisito requisiti[] = {
      {Vuoto(lblPosizione), kScadenzarioSenzaPosizione, txtCodice},
      {Vuoto(txtCodice), kScadenzarioSenzaCodice, txtCodice},
      {Vuoto(txtMarca), kScadenzarioSenzaNome, txtMarca},
      {Vuoto(txtAccessori), kScadenzarioSenzaData, txtAccessori},
  };
  for (const Requisito& r : requisiti)
    if (r.manca) {
      Avviso(r.messaggio);
      Fuoco(r.fuoco);
      return;
    }
  // Without a real date the schedule would hold a record no list or alert shows.
  const QString data = Trim(txtAccessori->text());
  // The date text is split into day, month and year, and those three must form a real date.
  const TDataDivisa divisa = DividiDataScadenza(data);
  if (!ComponiDataEsistente(divisa.giorno, divisa.mese, divisa.anno)) {
    Avviso(ScadenzarioDataNonValida(data));
    Fuoco(txtAccessori);
    return;
  }
  // If app/ has not set InserisciInScadenzario, the click does nothing once the checks pass.
  if (InserisciInScadenzario) InserisciInScadenzario(*this);
}

void TfrmMagazzino::ApriGiacenza(const QString& modo) {
  // The card keeps the "0" even when the dialog is cancelled.
  if (Vuoto(txtGiacenza)) ScriviTesto(txtGiacenza, kZero);
  // The dialog opens with the mode label, the card's trimmed stock, a quantity of kZero and a
  // total equal to the stock; its Destinazione writes the total back into txtGiacenza. modo is a
  // reference to one of the two static labels, which outlive the dialog.
  ApriModaleCon<TfrmGiacenza>(this, [this, &modo](TfrmGiacenza& giacenza) {
    giacenza.lblAggiunta->setText(modo);
    const QString attuale = Trim(txtGiacenza->text());
    ScriviTesto(giacenza.txtGiacenza, attuale);
    ScriviTesto(giacenza.txtAggiunta, kZero);
    ScriviTesto(giacenza.txtTotale, attuale);
    giacenza.Destinazione = [this](const QString& totale) { ScriviTesto(txtGiacenza, totale); };
  });
}

void TfrmMagazzino::btnAggiungiClick() { ApriGiacenza(TfrmGiacenza::kAggiungere); }
void TfrmMagazzino::btnSottraiClick() { ApriGiacenza(TfrmGiacenza::kSottrarre); }

void TfrmMagazzino::btnPneumaticiClick() {
  // The four labels are passed as indexes 0 to 3 in this order, and the callback writes them back
  // by the same indexes.
  const std::array<QLabel*, 4> etichette{memConsumo, memAderenza, memRumore, memOnde};
  TAltreInformazioni informazioni;
  for (int i = 0; i < 4; ++i) informazioni[i] = Trim(etichette[i]->text());
  ApriModaleCon<TfrmDatiPneumatici>(this, [&](TfrmDatiPneumatici& dati) {
    dati.ImpostaInformazioni(informazioni);
    dati.Destinazione = [etichette](const TAltreInformazioni& scelte) {
      for (int i = 0; i < 4; ++i) etichette[i]->setText(scelte[i]);
    };
  });
}
