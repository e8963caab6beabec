#include "schedule/ExpGiornaliere.h"

#include "common/core/Formati.h"

TfrmExpGiornaliere* frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#EEEDED"), QColor("#EEEDED"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmExpGiornaliere::FormCreate() {
  ImpostaFormati();
}
