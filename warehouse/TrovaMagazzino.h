#pragma once

#include "common/ui/Form.h"
#include "ui_TrovaMagazzino.h"

class TfrmTrovaMagazzino : public TForm, public Ui::TfrmTrovaMagazzino {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;
