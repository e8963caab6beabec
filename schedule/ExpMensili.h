#pragma once

#include "common/ui/FinestraGriglia.h"
#include "ui_CorniceGriglia.h"
#include "ui_ExpMensili.h"

// The expiries of the month and year chosen on the schedule window's
// calendar, in order of date and time.
class TfrmExpMensili : public TFinestraGriglia,
                       public Ui::TfrmExpMensili,
                       public Ui::TCorniceGriglia {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner = nullptr);

 protected:
  void FormShow() override;

 private:
  void FormCreate();
};

extern TfrmExpMensili* frmExpMensili;
