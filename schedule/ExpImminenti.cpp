#include "schedule/ExpImminenti.h"

#include "common/ui/GrigliaScadenze.h"

TfrmExpImminenti* frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Imminenti)) {
  Ui::TfrmExpImminenti::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpImminenti::FormShow() {
}
