#include "shell/Password.h"

#include "common/ui/Applicazione.h"
#include "shell/CambiaPassword.h"

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 434, 419, Posizione::CentroSchermo);
  MantieniCentrati({panContainer});
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
  connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

// The gate is the main window: closing it ends the program.
void TfrmPassword::FormClose() { Application::Terminate(); }

void TfrmPassword::cmdEsciClick() {
  Close();
  Application::Terminate();
}

void TfrmPassword::btnCambiaPasswordClick() {
  frmCambiaPassword->Show();
  frmPassword->Hide();
}
