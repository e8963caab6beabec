#pragma once

#include "common/ui/Form.h"
#include "ui_Riepilogo.h"

class TfrmRiepilogo : public TForm, public Ui::TfrmRiepilogo {
  Q_OBJECT
 public:
  explicit TfrmRiepilogo(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmRiepilogo* frmRiepilogo;
