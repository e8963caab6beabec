/*
 * Archive grid: each show fills the grid from the FileAnno year file through RiempiScadenzario and
 * passes the optional fault to FineRiempimento.
 */
#include "schedule/ExpScadenzario.h"

#include "schedule/RiempimentoGriglie.h"

TfrmExpScadenzario* frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Archivio)) {
  Ui::TfrmExpScadenzario::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpScadenzario::FormShow() { FineRiempimento(RiempiScadenzario(Griglia(), FileAnno)); }
