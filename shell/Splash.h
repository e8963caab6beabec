/*
 * Declares the splash window and the handlers of its web link.
 */
#pragma once

#include "common/ui/Form.h"
#include "ui_Splash.h"

class TfrmSplash : public TForm, public Ui::TfrmSplash {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner = nullptr);

  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();
  void btnChiudiClick();
};

extern TfrmSplash* frmSplash;
