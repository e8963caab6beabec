#pragma once

#include "common/ui/Form.h"
#include "ui_Avvio.h"

class TfrmAvvio : public TForm, public Ui::TfrmAvvio {
  Q_OBJECT
 public:
  explicit TfrmAvvio(QWidget* owner = nullptr);

  void imgMagazzinoClick();
  void imgInventarioClick();
  void imgScadenzarioClick();
  void imgEsciClick();

 protected:
  void FormClose() override;

 private:
  void FormCreate();
};

extern TfrmAvvio* frmAvvio;
