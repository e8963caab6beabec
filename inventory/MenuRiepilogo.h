#pragma once

#include "common/ui/Form.h"
#include "ui_MenuRiepilogo.h"

class TfrmMenuRiepilogo : public TForm, public Ui::TfrmMenuRiepilogo {
  Q_OBJECT
 public:
  explicit TfrmMenuRiepilogo(QWidget* owner = nullptr);

 protected:
  void FormClose() override;

 private:
  void FormCreate();
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;
