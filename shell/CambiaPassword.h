/*
 * Declares the password change window, reached from the gate, and its handlers.
 */
#pragma once

#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "ui_CambiaPassword.h"

class TfrmCambiaPassword : public TForm, public Ui::TfrmCambiaPassword {
  Q_OBJECT
 public:
  explicit TfrmCambiaPassword(QWidget* owner = nullptr);

  /* Text changes and key releases refresh OK; key presses move focus on Return. */
  void txtPasswordOldChange();
  void txtPasswordNewChange();
  void txtConfermaChange();
  void txtPasswordOldKeyUp(TTasto& tasto);
  void txtPasswordNewKeyUp(TTasto& tasto);
  void txtConfermaKeyUp(TTasto& tasto);
  void txtPasswordOldKeyDown(TTasto& tasto);
  void txtPasswordNewKeyDown(TTasto& tasto);
  void txtConfermaKeyDown(TTasto& tasto);
  void cmdOKClick();
  void cmdEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void AggiornaOK();
};

extern TfrmCambiaPassword* frmCambiaPassword;
