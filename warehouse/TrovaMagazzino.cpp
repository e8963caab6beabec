/*
 * A search window over the product archive. Each criterion ties a text box and its eff control to
 * one TSchedaProdotto field, and the TFinestraTrova base opens the archive for reading and forms
 * rows with FormaRigaProdotto. The box names do not always match their fields: txtMarca searches
 * NomeProdotto and txtAccessori searches DataScadenza.
 */
#include "warehouse/TrovaMagazzino.h"

#include "common/core/Formati.h"
#include "common/core/RigaElenco.h"
#include "common/core/SchedaProdotto.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

namespace {
// Kept at file scope, so the key survives from one window of this kind to the next.
QString gUltimaChiave;
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : TFinestraTrova(owner, gUltimaChiave) {
  Ui::TfrmTrovaMagazzino::setupUi(this);
  ImpostaCornice(*this, panContainer, QStringLiteral(":/img/lists/banner-trova-magazzino.svg"));
  using S = TSchedaProdotto;
  // The criteria in their Return order.
  ImpostaCampi(*this, {ApriArchivioProdottiLettura, &FormaRigaProdotto()},
               {{txtCodice, effCodice, &S::Codice},
                {txtTipologia, effTipologia, &S::Tipologia},
                {txtMarca, effMarca, &S::NomeProdotto},
                {txtModello, effModello, &S::Produttore},
                {txtDescrizione, effDescrizione, &S::Descrizione},
                {txtAccessori, effAccessori, &S::DataScadenza},
                {txtFornitore, effFornitore, &S::Fornitore},
                {txtDocumento, effDocumento, &S::Documento},
                {txtCollocazione, effCollocazione, &S::Collocazione},
                {txtNote, effNote, &S::Note}});

  FormCreate();
}

void TfrmTrovaMagazzino::FormCreate() { ImpostaFormati(); }

QString TfrmTrovaMagazzino::TitoloStampa() const {
  return QStringLiteral("Riepilogo articoli in magazzino");
}
