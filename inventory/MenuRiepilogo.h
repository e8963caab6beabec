#pragma once

#include "common/ui/Form.h"
#include "ui_MenuRiepilogo.h"

class TfrmMenuRiepilogo : public TForm, public Ui::TfrmMenuRiepilogo {
  Q_OBJECT
 public:
  explicit TfrmMenuRiepilogo(QWidget* owner = nullptr);

  void btnVisualizzaMouseDown();
  // The inventory list of the type typed, modal; the wait label goes as it closes.
  void btnVisualizzaClick();
  void imgGuidaClick();
  void imgEsciClick();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
};

extern TfrmMenuRiepilogo* frmMenuRiepilogo;
