#include "warehouse/ExpMagazzino.h"

TfrmExpMagazzino* frmExpMagazzino = nullptr;

TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 862, 560, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#EEEDED"), QColor("#EEEDED"));
  MantieniCentrati({panContainer});
}
