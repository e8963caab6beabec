#include "shell/Guida.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 670, 572, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#BFD8EF"));
  MantieniCentrati({panContainer});
}
