#include "schedule/NonConfermati.h"

#include "common/core/Formati.h"

TfrmNonConfermati* frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmNonConfermati::FormCreate() {
  ImpostaFormati();
}
