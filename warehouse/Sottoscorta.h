#pragma once

#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"
#include "ui_Sottoscorta.h"

class TfrmSottoscorta : public TFinestraElenco,
                        public Ui::TfrmSottoscorta,
                        public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmSottoscorta(QWidget* owner = nullptr);

  // RitrovaScheda: the chosen product goes to the product card.
  void lstRecordsDblClick();

 protected:
  // The fill: the products at or below their minimum stock.
  void FormShow() override;
  QString TitoloStampa() const override;

 private:
  void FormCreate();
};

extern TfrmSottoscorta* frmSottoscorta;
