#include "schedule/Scadenzario.h"

#include "common/core/Formati.h"

TfrmScadenzario* frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  ImpostaSfondo(QColor("#8FA3B8"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmScadenzario::FormCreate() {
  ImpostaFormati();
}
