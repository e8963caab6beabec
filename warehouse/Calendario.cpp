#include "warehouse/Calendario.h"

#include "common/core/Formati.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 253, 294, Posizione::CentroProprietario);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#352525"));
  FormCreate();
}

void TfrmCalendario::FormCreate() {
  ImpostaFormati();
}
