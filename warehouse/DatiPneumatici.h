#pragma once

#include "common/ui/Form.h"
#include "ui_DatiPneumatici.h"

class TfrmDatiPneumatici : public TForm, public Ui::TfrmDatiPneumatici {
  Q_OBJECT
 public:
  explicit TfrmDatiPneumatici(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmDatiPneumatici* frmDatiPneumatici;
