#pragma once

#include "common/ui/Form.h"
#include "ui_ExpMensili.h"

class TfrmExpMensili : public TForm, public Ui::TfrmExpMensili {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmExpMensili* frmExpMensili;
