/*
 * Declares the help dialog window.
 */
#pragma once

#include "common/ui/Form.h"
#include "ui_Guida.h"

class TfrmGuida : public TForm, public Ui::TfrmGuida {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner = nullptr);
};

extern TfrmGuida* frmGuida;
