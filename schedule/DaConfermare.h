#pragma once

#include "common/ui/Form.h"
#include "ui_DaConfermare.h"

class TfrmDaConfermare : public TForm, public Ui::TfrmDaConfermare {
  Q_OBJECT
 public:
  explicit TfrmDaConfermare(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmDaConfermare* frmDaConfermare;
