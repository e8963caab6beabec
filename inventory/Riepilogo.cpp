#include "inventory/Riepilogo.h"

#include "common/core/Formati.h"

TfrmRiepilogo* frmRiepilogo = nullptr;

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 1016, 713, Posizione::Massimizzata);
  ImpostaSfondo(QColor("#809CB8"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmRiepilogo::FormCreate() {
  ImpostaFormati();
}
