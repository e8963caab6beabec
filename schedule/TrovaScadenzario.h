#pragma once

#include "common/core/SchedaScadenza.h"
#include "common/ui/FinestraTrova.h"
#include "ui_CorniceElenco.h"
#include "ui_TrovaScadenzario.h"

class TfrmTrovaScadenzario : public TFinestraTrova<TSchedaScadenza>,
                             public Ui::TfrmTrovaScadenzario,
                             public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);

  // Set by the caller before it shows the search: the path of the year file
  // to search (the schedule card's lblFile; trimmed here).
  QString FileAnno;

 protected:
  QString TitoloStampa() const override;

 private:
  void FormCreate();
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
