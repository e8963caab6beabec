/*
 * Dialog that appends one expiry record built from a product. Inserisci opens it modally, and
 * MappaInserimento copies the proposed expiry into the edits. Controlli is the single table that
 * pairs each schedule field with its edit, and both the fill and the save read it. btnChiudiClick
 * writes defaults into empty number edits and requires the code, the name, the cause and a real
 * date. It then appends the record to the year file in lblFile and closes. Return moves the focus
 * through ciclo_.
 */
#include "schedule/InserisciSca.h"

#include <QLineEdit>
#include <exception>

#include "common/core/Formati.h"
#include "common/core/Numeri.h"
#include "common/core/ProdottoInScadenza.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Modale.h"
#include "common/ui/SchedaBase.h"
#include "common/ui/TastiNumero.h"

TfrmInserisciSca* frmInserisciSca = nullptr;

namespace {

// Days of notice written into an empty txtAvviso on save.
const QString kUno = QStringLiteral("1");
// Hour and minute of every saved record: new records expire at 00:00.
const QString kMezzanotte = QStringLiteral("00");

const QString kSenzaCausale = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la causale della scadenza.");
const QString kSalvata = QStringLiteral("La scheda corrente è stata salvata nello Scadenzario.");

// Shown when day, month and year do not make an existing date; in that case nothing is written.
QString DataNonValida(const QString& data) {
  return QStringLiteral("Attenzione: la data di scadenza \"%1\" non è una data valida.").arg(data) +
         kLfCrLfCr + QStringLiteral("La scheda non è stata inserita nello Scadenzario.");
}

}  // namespace

TfrmInserisciSca::TfrmInserisciSca(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#C9D6E3"), QColor("#FFFFFF"));
  // Return order: from txtAvviso through to txtNote, then back to txtAvviso.
  ciclo_ = {txtAvviso,   txtContatto,     txtFornitore, txtPagatore, txtCodFisc,     txtOfficina,
            txtCodice,   txtRecapito,     txtTipologia, txtMarca,    txtDescrizione, txtAccessori,
            txtDettagli, txtBeneficiario, txtCosto,     txtNote};
  // The four number edits are left out here because their own key handlers already handle Return
  // through FiltroNumero.
  for (QLineEdit* e : ciclo_)
    if (e != txtAvviso && e != txtContatto && e != txtFornitore && e != txtCosto)
      Eventi::OnKeyDown(e, [this, e](TTasto& t) {
        if (t.Key == vk::Return) Ritorno(e);
      });
  Eventi::OnKeyDown(txtAvviso, Metodo(&TfrmInserisciSca::txtAvvisoKeyDown));
  Eventi::OnKeyDown(txtContatto, Metodo(&TfrmInserisciSca::txtContattoKeyDown));
  Eventi::OnKeyDown(txtFornitore, Metodo(&TfrmInserisciSca::txtFornitoreKeyDown));
  Eventi::OnKeyDown(txtCosto, Metodo(&TfrmInserisciSca::txtCostoKeyDown));
  Eventi::OnExit(txtContatto, Metodo(&TfrmInserisciSca::txtContattoExit));
  Eventi::OnExit(txtFornitore, Metodo(&TfrmInserisciSca::txtFornitoreExit));
  Eventi::OnExit(txtCosto, Metodo(&TfrmInserisciSca::txtCostoExit));
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmInserisciSca::btnChiudiClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmInserisciSca::btnAnnullaClick);
  FormCreate();
}

void TfrmInserisciSca::FormCreate() {
  ImpostaFormati();
  // The type keeps 30 characters in the schedule: no more can be typed.
  const std::pair<QLineEdit*, int> limiti[] = {
      {txtAvviso, 3},      {txtContatto, 15},      {txtFornitore, 15},    {txtPagatore, 30},
      {txtCodFisc, 250},   {txtOfficina, 250},     {txtCodice, 30},       {txtRecapito, 250},
      {txtTipologia, 250}, {txtMarca, 50},         {txtDescrizione, 250}, {txtAccessori, 10},
      {txtDettagli, 250},  {txtBeneficiario, 250}, {txtCosto, 15},        {txtNote, 250}};
  for (const auto& [edit, limite] : limiti) ImpostaLimite(edit, limite);
  // Notice days and stock get false, the two amounts true, which is the same virgola flag
  // FiltroNumero passes for each of these edits.
  for (QLineEdit* e : {txtAvviso, txtContatto}) SoloNumero(e, false);
  for (QLineEdit* e : {txtFornitore, txtCosto}) SoloNumero(e, true);
}

void TfrmInserisciSca::FormShow() { PortaFuoco(txtAvviso); }

// The schedule field each edit shows (the composed date is lblData's).
std::vector<std::pair<QString TSchedaScadenza::*, QLineEdit*>> TfrmInserisciSca::Controlli() const {
  using S = TSchedaScadenza;
  // Edit names do not follow the fields: Codice is typed in txtPagatore, Tipologia in txtCodice
  // and Costo in txtFornitore. Changing a pair here changes both what is shown and what is saved.
  return {{&S::Giorno, txtGiorno},
          {&S::Mese, txtMese},
          {&S::Anno, lblAnno},
          {&S::GiorniPreavviso, txtAvviso},
          {&S::Codice, txtPagatore},
          {&S::NomeProdotto, txtCodFisc},
          {&S::Produttore, txtRecapito},
          {&S::Tipologia, txtCodice},
          {&S::Fornitore, txtTipologia},
          {&S::Recapito, txtMarca},
          {&S::Documento, txtDescrizione},
          {&S::DataAcquisto, txtAccessori},
          {&S::Costo, txtFornitore},
          {&S::Collocazione, txtBeneficiario},
          {&S::Causale, txtDettagli},
          {&S::Descrizione, txtOfficina},
          {&S::PrezzoConIva, txtCosto},
          {&S::Giacenza, txtContatto},
          {&S::Note, txtNote}};
}

void TfrmInserisciSca::MappaInserimento(const TSchedaProdotto& p) {
  const TSchedaScadenza proposta = ProponiScadenza(p);
  // The target file comes from the proposal's year; btnChiudiClick appends to whatever lblFile
  // holds at that point.
  lblFile->setText(PercorsoAnno(proposta.Anno));
  lblScadenzario->setText(QStringLiteral("Scadenzario anno ") + proposta.Anno);
  // Every pair except txtAvviso is overwritten, so the notice days keep whatever that edit already
  // held.
  for (const auto& [campo, edit] : Controlli())
    if (edit != txtAvviso) ScriviTesto(edit, proposta.*campo);
}

void TfrmInserisciSca::btnChiudiClick() {
  try {
    const auto data = ComponiDataScadenza(txtGiorno->text(), txtMese->text(), lblAnno->text());
    // A date that cannot be composed leaves lblData empty; the saved DataScadenza is read from
    // lblData only after the existence check.
    lblData->setText(data.value_or(QString()));

    // The defaults stay even when a check below refuses the save.
    if (Vuoto(txtContatto)) ScriviTesto(txtContatto, kZero);
    if (Vuoto(txtCosto)) ScriviTesto(txtCosto, kZeroImporto);
    if (Vuoto(txtFornitore)) ScriviTesto(txtFornitore, kZeroImporto);
    if (Vuoto(txtAvviso)) ScriviTesto(txtAvviso, kUno);

    // Checked in this order: the first empty edit gets its message and the focus, and nothing is
    // saved.
    const std::pair<QLineEdit*, const QString*> richiesti[] = {{txtPagatore, &kSalvaSenzaCodice},
                                                               {txtCodFisc, &kSalvaSenzaNome},
                                                               {txtDettagli, &kSenzaCausale}};
    for (const auto& [edit, messaggio] : richiesti)
      if (Vuoto(edit)) {
        Avviso(*messaggio);
        PortaFuoco(edit);
        return;
      }
    // A record without a real date would never reach a list or an alert.
    if (!ComponiDataEsistente(txtGiorno->text(), txtMese->text(), lblAnno->text())) {
      // Shows the composed date or, failing that, the trimmed parts joined by spaces: day 31,
      // month febbraio and year 2025 with nothing composed give "31 febbraio 2025".
      Avviso(DataNonValida(data.value_or(Trim(txtGiorno->text()) + QLatin1Char(' ') +
                                         Trim(txtMese->text()) + QLatin1Char(' ') +
                                         Trim(lblAnno->text()))));
      return;
    }

    TSchedaScadenza s;
    for (const auto& [campo, edit] : Controlli()) s.*campo = Trim(edit->text());
    s.DataScadenza = Trim(lblData->text());
    s.Ore = kMezzanotte;
    s.Minuti = kMezzanotte;
    s.OraScadenza = ComponiOraScadenza(kMezzanotte, kMezzanotte);
    // New records carry DaSmaltire kNo and Pagato kSi, so the disposal list and the Pagato-kNo
    // list leave them out, while the Pagato-kSi list shows them.
    s.DaSmaltire = kNo;
    s.Pagato = kSi;

    TArchivio archivio = ApriArchivioScadenze(Trim(lblFile->text()));
    // Aggiungi returns the new record's number, which is shown in lblPosizione before the
    // confirmation.
    const int n = archivio.Aggiungi(s.Codifica());
    archivio.Chiudi();
    lblPosizione->setText(QString::number(n));
    MessageDlg(kSalvata, TipoMessaggio::Informazione, Pulsanti::OkAnnulla);
    Close();
  } catch (const std::exception& e) {
    MessageDlg(AccessoNegato(e), TipoMessaggio::Errore, Pulsanti::OkAnnulla);
  }
}

void TfrmInserisciSca::btnAnnullaClick() { Close(); }

// Linear search for the edit in ciclo_, so an edit outside it leaves the focus where it is. The
// index wraps: Return in txtNote (index 15) goes to txtAvviso (index 0).
void TfrmInserisciSca::Ritorno(QLineEdit* edit) {
  for (std::size_t i = 0; i < ciclo_.size(); ++i)
    if (ciclo_[i] == edit) {
      PortaFuoco(ciclo_[(i + 1) % ciclo_.size()]);
      return;
    }
}

// TastoNumeroORitorno is given Ritorno for this edit as the action for Return; virgola is passed
// through unchanged.
void TfrmInserisciSca::FiltroNumero(QLineEdit* edit, TTasto& t, bool virgola) {
  TastoNumeroORitorno(t, virgola, [this, edit] { Ritorno(edit); });
}

void TfrmInserisciSca::txtAvvisoKeyDown(TTasto& t) { FiltroNumero(txtAvviso, t, false); }
void TfrmInserisciSca::txtContattoKeyDown(TTasto& t) { FiltroNumero(txtContatto, t, false); }
void TfrmInserisciSca::txtFornitoreKeyDown(TTasto& t) { FiltroNumero(txtFornitore, t, true); }
void TfrmInserisciSca::txtCostoKeyDown(TTasto& t) { FiltroNumero(txtCosto, t, true); }

void TfrmInserisciSca::txtContattoExit() { LasciaIntero(txtContatto); }
void TfrmInserisciSca::txtFornitoreExit() { LasciaImporto(txtFornitore); }
void TfrmInserisciSca::txtCostoExit() { LasciaImporto(txtCosto); }

// The product is captured by reference, and the lambda fills the new dialog through
// MappaInserimento.
void TfrmInserisciSca::Inserisci(QWidget* proprietario, const TSchedaProdotto& prodotto) {
  ApriModaleCon<TfrmInserisciSca>(
      proprietario, [&prodotto](TfrmInserisciSca& dialogo) { dialogo.MappaInserimento(prodotto); });
}
