#include "warehouse/DatiPneumatici.h"

#include "common/core/Formati.h"

TfrmDatiPneumatici* frmDatiPneumatici = nullptr;

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 654, 317, Posizione::CentroProprietario);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  FormCreate();
}

void TfrmDatiPneumatici::FormCreate() {
  ImpostaFormati();
}
