#include "schedule/ExpMensili.h"

#include "common/core/Formati.h"
#include "common/ui/GrigliaScadenze.h"

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Mensili)) {
  Ui::TfrmExpMensili::setupUi(this);
  ImpostaCornice(*this, panContainer);
  FormCreate();
}

void TfrmExpMensili::FormCreate() { ImpostaFormati(); }
