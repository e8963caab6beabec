#include "schedule/DaConfermare.h"

#include "common/core/Formati.h"

TfrmDaConfermare* frmDaConfermare = nullptr;

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmDaConfermare::FormCreate() {
  ImpostaFormati();
}
