#pragma once

#include "common/ui/Form.h"
#include "ui_TrovaScadenzario.h"

class TfrmTrovaScadenzario : public TForm, public Ui::TfrmTrovaScadenzario {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
