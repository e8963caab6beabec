#include "warehouse/TrovaMagazzino.h"

#include "common/core/Elenchi.h"
#include "common/core/Formati.h"
#include "common/core/SchedaProdotto.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

namespace {
QString gUltimaChiave;
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : TFinestraRicerca(owner, gUltimaChiave) {
  Ui::TfrmTrovaMagazzino::setupUi(this);
  Ui::TCorniceElenco::setupUi(panContainer);
  ImpostaCornice(*this, QStringLiteral(":/img/lists/banner-trova-magazzino.svg"));
  using S = TSchedaProdotto;
  // The criteria in their Return order.
  campi_ = {{txtCodice, effCodice, &S::Codice},
            {txtTipologia, effTipologia, &S::Tipologia},
            {txtMarca, effMarca, &S::NomeProdotto},
            {txtModello, effModello, &S::Produttore},
            {txtDescrizione, effDescrizione, &S::Descrizione},
            {txtAccessori, effAccessori, &S::DataScadenza},
            {txtFornitore, effFornitore, &S::Fornitore},
            {txtDocumento, effDocumento, &S::Documento},
            {txtCollocazione, effCollocazione, &S::Collocazione},
            {txtNote, effNote, &S::Note}};
  ImpostaRicerca(*this, CriteriSchermo<TCriterioRicerca>(campi_),
                 {panAvvio, lblAttendere, lblConta, lblTrovate, btnCerca, btnAnnulla});

  connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaMagazzino::btnCercaClick);
  Eventi::OnDblClick(lstRecords->viewport(), this, &TfrmTrovaMagazzino::lstRecordsDblClick);
  FormCreate();
}

void TfrmTrovaMagazzino::FormCreate() { ImpostaFormati(); }

void TfrmTrovaMagazzino::FormShow() {
  AzzeraElenco();
  txtCodice->setFocus();
}

QString TfrmTrovaMagazzino::TitoloStampa() const {
  return QStringLiteral("Riepilogo articoli in magazzino");
}

void TfrmTrovaMagazzino::btnCercaClick() {
  Cerca(RicercaDaCampi(campi_), ApriArchivioProdottiLettura, FormaRigaProdotto());
}

void TfrmTrovaMagazzino::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaProdotto>(
      ApriArchivioProdottiLettura, RigaProdotto, [this](const TSchedaProdotto& scheda, int numero) {
        if (Destinazione) Destinazione(scheda, numero);
      });
}
