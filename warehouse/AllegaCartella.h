#pragma once

#include "common/ui/Form.h"
#include "ui_AllegaCartella.h"

class TfrmAllegaCartella : public TForm, public Ui::TfrmAllegaCartella {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner = nullptr);
};

extern TfrmAllegaCartella* frmAllegaCartella;
