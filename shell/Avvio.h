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
  void imgInfoClick();
  void imgGuidaClick();
  void imgSplashClick();
  void imgSitoClick();
  void imgEsciClick();

 signals:
  // The three applications; app/ shows the one chosen.
  void ApriMagazzino();
  void ApriInventario();
  void ApriScadenzario();

 protected:
  void FormClose() override;

 private:
  void FormCreate();
};

extern TfrmAvvio* frmAvvio;
