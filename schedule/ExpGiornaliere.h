#pragma once

#include "common/ui/Form.h"
#include "ui_ExpGiornaliere.h"

class TfrmExpGiornaliere : public TForm, public Ui::TfrmExpGiornaliere {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmExpGiornaliere* frmExpGiornaliere;
