#pragma once

#include "common/ui/Form.h"
#include "ui_ExpImminenti.h"

class TfrmExpImminenti : public TForm, public Ui::TfrmExpImminenti {
  Q_OBJECT
 public:
  explicit TfrmExpImminenti(QWidget* owner = nullptr);
};

extern TfrmExpImminenti* frmExpImminenti;
