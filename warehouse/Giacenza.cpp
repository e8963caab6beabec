#include "warehouse/Giacenza.h"

TfrmGiacenza* frmGiacenza = nullptr;

TfrmGiacenza::TfrmGiacenza(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 364, 339, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
}
