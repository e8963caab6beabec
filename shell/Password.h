/*
 * Declares the access gate window, its handlers, and the pointer the change window uses to come
 * back to it.
 */
#pragma once

#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "ui_Password.h"

class TfrmPassword : public TForm, public Ui::TfrmPassword {
  Q_OBJECT
 public:
  explicit TfrmPassword(QWidget* owner = nullptr);

  void txtPasswordChange();
  void txtPasswordKeyUp(TTasto& tasto);
  void txtPasswordKeyDown(TTasto& tasto);
  void cmdOKClick();
  void cmdEsciClick();
  void btnCambiaPasswordClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void AggiornaOK();
};

extern TfrmPassword* frmPassword;
