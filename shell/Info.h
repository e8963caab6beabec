#pragma once

#include "common/ui/Form.h"
#include "ui_Info.h"

class TfrmInfo : public TForm, public Ui::TfrmInfo {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner = nullptr);

  // What the mail link hands to the opener: the address with its subject and
  // body encoded so that they arrive intact, in double quotes.
  static QString CollegamentoEmail();

  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();
  void btnChiudiClick();
};

extern TfrmInfo* frmInfo;
