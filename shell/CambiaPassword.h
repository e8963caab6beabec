#pragma once

#include "common/ui/Form.h"
#include "ui_CambiaPassword.h"

class TfrmCambiaPassword : public TForm, public Ui::TfrmCambiaPassword {
  Q_OBJECT
 public:
  explicit TfrmCambiaPassword(QWidget* owner = nullptr);

  void cmdEsciClick();

 protected:
  void FormClose() override;
};

extern TfrmCambiaPassword* frmCambiaPassword;
