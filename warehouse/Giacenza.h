#pragma once

#include <functional>

#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "ui_Giacenza.h"

class QLineEdit;

// The stock change dialog of the product card: the current stock plus or
// minus a quantity. The text of lblAggiunta is the mode; "Applica e chiudi"
// hands the total to the caller.
class TfrmGiacenza : public TForm, public Ui::TfrmGiacenza {
  Q_OBJECT
 public:
  inline static const QString kAggiungere = QStringLiteral("Quantità da aggiungere:");
  inline static const QString kSottrarre = QStringLiteral("Quantità da sottrarre:");

  explicit TfrmGiacenza(QWidget* owner = nullptr);

  // Set by the caller: takes the new stock, trimmed.
  std::function<void(const QString& giacenza)> Destinazione;

  void btnTotaleClick();
  void btnAggiornaClick();
  void btnChiudiClick();
  void txtGiacenzaExit();
  void txtAggiuntaExit();
  void txtGiacenzaKeyDown(TTasto& t);
  void txtAggiuntaKeyDown(TTasto& t);

 protected:
  void FormShow() override;

 private:
  void Filtro(QLineEdit* edit, QWidget* prossimo, TTasto& t);
};

extern TfrmGiacenza* frmGiacenza;
