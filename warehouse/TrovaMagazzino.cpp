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
  ImpostaRicerca(*this, {{txtCodice, effCodice},
                         {txtTipologia, effTipologia},
                         {txtMarca, effMarca},
                         {txtModello, effModello},
                         {txtDescrizione, effDescrizione},
                         {txtAccessori, effAccessori},
                         {txtFornitore, effFornitore},
                         {txtDocumento, effDocumento},
                         {txtCollocazione, effCollocazione},
                         {txtNote, effNote}},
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
  using S = TSchedaProdotto;
  const TRicercaSchede<S> ricerca({{txtCodice->text(), &S::Codice},
                                   {txtTipologia->text(), &S::Tipologia},
                                   {txtMarca->text(), &S::NomeProdotto},
                                   {txtModello->text(), &S::Produttore},
                                   {txtDescrizione->text(), &S::Descrizione},
                                   {txtAccessori->text(), &S::DataScadenza},
                                   {txtFornitore->text(), &S::Fornitore},
                                   {txtDocumento->text(), &S::Documento},
                                   {txtCollocazione->text(), &S::Collocazione},
                                   {txtNote->text(), &S::Note}});
  Cerca(ricerca, ApriArchivioProdottiLettura, FormaRigaProdotto());
}

void TfrmTrovaMagazzino::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaProdotto>(
      ApriArchivioProdottiLettura, RigaProdotto, [this](const TSchedaProdotto& scheda, int numero) {
        if (Destinazione) Destinazione(scheda, numero);
      });
}
