#include "schedule/ExpImminenti.h"

#include "common/core/Ambiente.h"
#include "schedule/RiempimentoGriglie.h"

TfrmExpImminenti* frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Imminenti)) {
  Ui::TfrmExpImminenti::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpImminenti::FormShow() {
  // An empty grid must not pass for "no expiries" when a file was not read.
  FineRiempimento(RiempiImminenti(Griglia(), Ambiente::Oggi()).guasti);
}
