#pragma once

#include "common/ui/Form.h"
#include "ui_Calendario.h"

class TfrmCalendario : public TForm, public Ui::TfrmCalendario {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmCalendario* frmCalendario;
