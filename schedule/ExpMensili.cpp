#include "schedule/ExpMensili.h"

#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "schedule/RiempimentoGriglie.h"

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Mensili)) {
  Ui::TfrmExpMensili::setupUi(this);
  ImpostaCornice(*this, panContainer);
  FormCreate();
}

void TfrmExpMensili::FormCreate() { ImpostaFormati(); }

void TfrmExpMensili::FormShow() { FineRiempimento(RiempiMensili(Griglia(), DateToStr(Giorno))); }
