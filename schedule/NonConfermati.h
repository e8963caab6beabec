#pragma once

#include "common/ui/Form.h"
#include "ui_NonConfermati.h"

class TfrmNonConfermati : public TForm, public Ui::TfrmNonConfermati {
  Q_OBJECT
 public:
  explicit TfrmNonConfermati(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmNonConfermati* frmNonConfermati;
