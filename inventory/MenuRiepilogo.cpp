#include "inventory/MenuRiepilogo.h"

#include "common/core/Formati.h"
#include "shell/Avvio.h"

TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 1016, 713, Posizione::Massimizzata);
  ImpostaSfondo(QColor("#C3CAD1"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmMenuRiepilogo::FormCreate() {
  ImpostaFormati();
}

void TfrmMenuRiepilogo::FormClose() { frmAvvio->Show(); }
