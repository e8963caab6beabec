#pragma once

#include <functional>

#include "common/core/SchedaProdotto.h"
#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"
#include "ui_Sottoscorta.h"

class TfrmSottoscorta : public TFinestraElenco,
                        public Ui::TfrmSottoscorta,
                        public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmSottoscorta(QWidget* owner = nullptr);

  // Set by the caller: takes the product chosen with a double click and its
  // record number. Without it the double click loads nothing.
  std::function<void(const TSchedaProdotto& scheda, int numero)> Destinazione;

  // RitrovaScheda: the chosen product goes to the caller.
  void lstRecordsDblClick();

 protected:
  // The fill: the products at or below their minimum stock.
  void FormShow() override;
  QString TitoloStampa() const override;

 private:
  void FormCreate();
};

extern TfrmSottoscorta* frmSottoscorta;
