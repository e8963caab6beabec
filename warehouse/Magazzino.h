#pragma once

#include "common/ui/Form.h"
#include "ui_Magazzino.h"

class TfrmMagazzino : public TForm, public Ui::TfrmMagazzino {
  Q_OBJECT
 public:
  explicit TfrmMagazzino(QWidget* owner = nullptr);

 protected:
  void FormClose() override;

 private:
  void FormCreate();
};

extern TfrmMagazzino* frmMagazzino;
