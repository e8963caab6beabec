#include "schedule/TrovaScadenzario.h"

#include "common/core/Elenchi.h"
#include "common/core/Formati.h"
#include "common/core/SchedaScadenza.h"
#include "schedule/ElencoScadenze.h"

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

namespace {
QString gUltimaChiave;
}  // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : TFinestraRicerca(owner, gUltimaChiave) {
  Ui::TfrmTrovaScadenzario::setupUi(this);
  Ui::TCorniceElenco::setupUi(panContainer);
  ImpostaCornice(*this, QStringLiteral(":/img/lists/banner-risultati.svg"));
  ImpostaRicerca(*this, {{txtData, effData},
                         {txtOra, effOra},
                         {txtPagatore, effPagatore},
                         {txtCodFisc, effCodFisc},
                         {txtCodice, effCodice},
                         {txtRecapito, effRecapito},
                         {txtTipologia, effTipologia},
                         {txtBeneficiario, effBeneficiario},
                         {txtDettagli, effDettagli},
                         {txtNote, effNote}},
                 {panAvvio, lblAttendere, lblConta, lblTrovate, btnCerca, btnAnnulla});

  connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaScadenzario::btnCercaClick);
  Eventi::OnDblClick(lstRecords->viewport(), this, &TfrmTrovaScadenzario::lstRecordsDblClick);
  FormCreate();
}

void TfrmTrovaScadenzario::FormCreate() { ImpostaFormati(); }

void TfrmTrovaScadenzario::FormShow() {
  AzzeraElenco();
  txtData->setFocus();
}

QString TfrmTrovaScadenzario::TitoloStampa() const {
  return QStringLiteral("Riepilogo scadenze articoli");
}

void TfrmTrovaScadenzario::btnCercaClick() {
  using S = TSchedaScadenza;
  const TRicercaSchede<S> ricerca({{txtData->text(), &S::DataScadenza},
                                   {txtOra->text(), &S::OraScadenza},
                                   {txtPagatore->text(), &S::Codice},
                                   {txtCodFisc->text(), &S::NomeProdotto},
                                   {txtCodice->text(), &S::Tipologia},
                                   {txtRecapito->text(), &S::Produttore},
                                   {txtTipologia->text(), &S::Fornitore},
                                   {txtBeneficiario->text(), &S::Collocazione},
                                   {txtDettagli->text(), &S::Causale},
                                   {txtNote->text(), &S::Note}});
  Cerca(ricerca, ApriAnnoScadenzario, FormaRigaScadenza());
}

void TfrmTrovaScadenzario::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaScadenza>(ApriAnnoScadenzario, RigaScadenza,
                                       [this](const TSchedaScadenza& scheda, int numero) {
                                         if (Destinazione) Destinazione(scheda, numero);
                                       });
}
