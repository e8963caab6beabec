#pragma once

#include "common/ui/Form.h"
#include "ui_ExpScadenzario.h"

class TfrmExpScadenzario : public TForm, public Ui::TfrmExpScadenzario {
  Q_OBJECT
 public:
  explicit TfrmExpScadenzario(QWidget* owner = nullptr);
};

extern TfrmExpScadenzario* frmExpScadenzario;
