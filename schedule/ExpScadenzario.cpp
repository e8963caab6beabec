#include "schedule/ExpScadenzario.h"

#include "schedule/RiempimentoGriglie.h"
#include "schedule/Scadenzario.h"

TfrmExpScadenzario* frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Archivio)) {
  Ui::TfrmExpScadenzario::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpScadenzario::FormShow() {
  FineRiempimento(RiempiScadenzario(Griglia(), frmScadenzario->lblFile->text()));
}
