#pragma once

#include "common/ui/Form.h"
#include "ui_Calendario.h"

// The date picker of the product card's expiry date. It opens on today and
// writes the chosen day only for the caller tag "magazzino".
class TfrmCalendario : public TForm, public Ui::TfrmCalendario {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner = nullptr);

  void btnImportaDataClick();
  void btnAnnullaClick();

 private:
  void FormCreate();
};

extern TfrmCalendario* frmCalendario;
