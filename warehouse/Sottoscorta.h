#pragma once

#include "common/ui/Form.h"
#include "ui_Sottoscorta.h"

class TfrmSottoscorta : public TForm, public Ui::TfrmSottoscorta {
  Q_OBJECT
 public:
  explicit TfrmSottoscorta(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmSottoscorta* frmSottoscorta;
