#pragma once

#include "common/ui/Form.h"
#include "ui_Scadenzario.h"

class TfrmScadenzario : public TForm, public Ui::TfrmScadenzario {
  Q_OBJECT
 public:
  explicit TfrmScadenzario(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmScadenzario* frmScadenzario;
