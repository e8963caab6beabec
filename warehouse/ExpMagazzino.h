#pragma once

#include "common/ui/Form.h"
#include "ui_ExpMagazzino.h"

class TfrmExpMagazzino : public TForm, public Ui::TfrmExpMagazzino {
  Q_OBJECT
 public:
  explicit TfrmExpMagazzino(QWidget* owner = nullptr);
};

extern TfrmExpMagazzino* frmExpMagazzino;
