#include "schedule/InserisciSca.h"

#include "common/core/Formati.h"

TfrmInserisciSca* frmInserisciSca = nullptr;

TfrmInserisciSca::TfrmInserisciSca(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 730, 633, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#D3D3D3"), QColor("#FFFFFF"));
  FormCreate();
}

void TfrmInserisciSca::FormCreate() {
  ImpostaFormati();
}
