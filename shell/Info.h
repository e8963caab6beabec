#pragma once

#include "common/ui/Form.h"
#include "ui_Info.h"

class TfrmInfo : public TForm, public Ui::TfrmInfo {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner = nullptr);
};

extern TfrmInfo* frmInfo;
