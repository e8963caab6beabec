#pragma once

#include "common/ui/Form.h"
#include "ui_Confermati.h"

class TfrmConfermati : public TForm, public Ui::TfrmConfermati {
  Q_OBJECT
 public:
  explicit TfrmConfermati(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmConfermati* frmConfermati;
