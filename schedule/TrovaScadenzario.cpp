/*
 * Searches one year's schedule file. The constructor frames the window and registers ten criteria,
 * each pairing a text box with a record field, along with an opener that reads FileAnno when a
 * search runs.
 */
#include "schedule/TrovaScadenzario.h"

#include "common/core/Formati.h"
#include "common/core/RigaElenco.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/Testo.h"

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

namespace {
// A single string for the whole program, handed to every search window this file creates, so each
// instance shares it.
QString gUltimaChiave;
}  // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : TFinestraTrova(owner, gUltimaChiave) {
  Ui::TfrmTrovaScadenzario::setupUi(this);
  ImpostaCornice(*this, panContainer, QStringLiteral(":/img/lists/banner-risultati.svg"));
  using S = TSchedaScadenza;
  // The criteria in their Return order.
  const auto apri = [this] { return ApriArchivioScadenzeLettura(Trim(FileAnno)); };
  // As on the card, control names differ from their fields: txtPagatore searches Codice and
  // txtCodFisc searches NomeProdotto.
  ImpostaCampi(*this, {apri, &FormaRigaScadenza()},
               {{txtData, effData, &S::DataScadenza},
                {txtOra, effOra, &S::OraScadenza},
                {txtPagatore, effPagatore, &S::Codice},
                {txtCodFisc, effCodFisc, &S::NomeProdotto},
                {txtCodice, effCodice, &S::Tipologia},
                {txtRecapito, effRecapito, &S::Produttore},
                {txtTipologia, effTipologia, &S::Fornitore},
                {txtBeneficiario, effBeneficiario, &S::Collocazione},
                {txtDettagli, effDettagli, &S::Causale},
                {txtNote, effNote, &S::Note}});

  FormCreate();
}

void TfrmTrovaScadenzario::FormCreate() { ImpostaFormati(); }

QString TfrmTrovaScadenzario::TitoloStampa() const {
  return QStringLiteral("Riepilogo scadenze articoli");
}
