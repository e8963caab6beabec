#pragma once

#include "common/ui/Form.h"
#include "ui_Giacenza.h"

class TfrmGiacenza : public TForm, public Ui::TfrmGiacenza {
  Q_OBJECT
 public:
  explicit TfrmGiacenza(QWidget* owner = nullptr);
};

extern TfrmGiacenza* frmGiacenza;
