#include "schedule/ExpGiornaliere.h"

#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "schedule/RiempimentoGriglie.h"

TfrmExpGiornaliere* frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Giornaliere)) {
  Ui::TfrmExpGiornaliere::setupUi(this);
  ImpostaCornice(*this, panContainer);
  FormCreate();
}

void TfrmExpGiornaliere::FormCreate() { ImpostaFormati(); }

void TfrmExpGiornaliere::FormShow() {
  FineRiempimento(RiempiGiornaliere(Griglia(), DateToStr(Giorno)));
}
