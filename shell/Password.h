#pragma once

#include "common/ui/Form.h"
#include "ui_Password.h"

class TfrmPassword : public TForm, public Ui::TfrmPassword {
  Q_OBJECT
 public:
  explicit TfrmPassword(QWidget* owner = nullptr);

  void cmdEsciClick();
  void btnCambiaPasswordClick();

 protected:
  void FormShow() override;
  void FormClose() override;
};

extern TfrmPassword* frmPassword;
