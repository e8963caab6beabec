#pragma once

#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "ui_DatiPneumatici.h"

// Height, width, length and packaging of the product on the card, which keeps
// them in four hidden labels. "Applica e chiudi" writes them back trimmed.
class TfrmDatiPneumatici : public TForm, public Ui::TfrmDatiPneumatici {
  Q_OBJECT
 public:
  explicit TfrmDatiPneumatici(QWidget* owner = nullptr);

  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
};

extern TfrmDatiPneumatici* frmDatiPneumatici;
