#include "schedule/TrovaScadenzario.h"

#include "common/core/Formati.h"

TfrmTrovaScadenzario* frmTrovaScadenzario = nullptr;

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmTrovaScadenzario::FormCreate() {
  ImpostaFormati();
}
