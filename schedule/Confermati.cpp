#include "schedule/Confermati.h"

#include "common/core/Formati.h"

TfrmConfermati* frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmConfermati::FormCreate() {
  ImpostaFormati();
}
