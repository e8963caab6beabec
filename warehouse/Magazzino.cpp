#include "warehouse/Magazzino.h"

#include "common/core/Formati.h"
#include "shell/Avvio.h"

TfrmMagazzino* frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 1016, 713, Posizione::Massimizzata);
  ImpostaSfondo(QColor("#BACDE1"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
}

void TfrmMagazzino::FormCreate() {
  ImpostaFormati();
}

void TfrmMagazzino::FormClose() { frmAvvio->Show(); }
