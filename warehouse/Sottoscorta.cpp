#include "warehouse/Sottoscorta.h"

#include "common/core/Formati.h"

TfrmSottoscorta* frmSottoscorta = nullptr;

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 862, 560, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmSottoscorta::FormCreate() {
  ImpostaFormati();
}
