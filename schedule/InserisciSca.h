#pragma once

#include "common/ui/Form.h"
#include "ui_InserisciSca.h"

class TfrmInserisciSca : public TForm, public Ui::TfrmInserisciSca {
  Q_OBJECT
 public:
  explicit TfrmInserisciSca(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmInserisciSca* frmInserisciSca;
