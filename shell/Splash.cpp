#include "shell/Splash.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 661, 467, Posizione::CentroProprietario);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#352525"));
  MantieniCentrati({panContainer});
}
