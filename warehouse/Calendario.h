#pragma once

#include <QDate>
#include <functional>

#include "common/ui/Form.h"
#include "ui_Calendario.h"

// The date picker of the product card's expiry date. It opens on today and
// hands the chosen day to its caller.
class TfrmCalendario : public TForm, public Ui::TfrmCalendario {
  Q_OBJECT
 public:
  explicit TfrmCalendario(QWidget* owner = nullptr);

  // Set by the caller. Without it "Importa" does nothing and the picker stays open.
  std::function<void(const QDate& giorno)> Destinazione;

  void btnImportaDataClick();
  void btnAnnullaClick();

 private:
  void FormCreate();
};

extern TfrmCalendario* frmCalendario;
