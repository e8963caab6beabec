#include "schedule/ExpMensili.h"

#include "common/core/Formati.h"

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#EEEDED"), QColor("#EEEDED"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmExpMensili::FormCreate() {
  ImpostaFormati();
}
