#include "shell/Info.h"

TfrmInfo* frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 473, 579, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
}
