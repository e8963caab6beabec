#include "schedule/ExpScadenzario.h"

TfrmExpScadenzario* frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#EEEDED"), QColor("#EEEDED"));
  MantieniCentrati({panContainer});
}
