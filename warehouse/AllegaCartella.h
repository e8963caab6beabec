#pragma once

#include "common/ui/Form.h"
#include "ui_AllegaCartella.h"

class QLineEdit;
class QPushButton;

// Up to three files attached to the product card: only their paths and
// descriptions are kept, in six hidden labels of the card.
class TfrmAllegaCartella : public TForm, public Ui::TfrmAllegaCartella {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner = nullptr);

  void btnSfoglia01Click();
  void btnSfoglia02Click();
  void btnSfoglia03Click();
  void imgCancella01Click();
  void imgCancella02Click();
  void imgCancella03Click();
  void txtFile01Change();
  void txtFile02Change();
  void txtFile03Change();
  void btnApri01Click();
  void btnApri02Click();
  void btnApri03Click();
  void btnApplicaClick();
  void btnAnnullaClick();

 private:
  void Sfoglia(QLineEdit* file);
  void Apri(QLineEdit* file);
};

extern TfrmAllegaCartella* frmAllegaCartella;
