#include "shell/CambiaPassword.h"

#include "shell/Password.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 434, 371, Posizione::CentroSchermo);
  MantieniCentrati({panContainer});
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }

void TfrmCambiaPassword::FormClose() {
  frmPassword->txtPassword->clear();
  frmPassword->lblMemory->clear();
  frmPassword->Show();
  frmPassword->txtPassword->setFocus();
}
