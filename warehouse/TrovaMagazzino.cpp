#include "warehouse/TrovaMagazzino.h"

#include "common/core/Formati.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 862, 560, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmTrovaMagazzino::FormCreate() {
  ImpostaFormati();
}
