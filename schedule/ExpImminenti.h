#pragma once

#include "common/ui/FinestraGriglia.h"
#include "ui_CorniceGriglia.h"
#include "ui_ExpImminenti.h"

// The imminent expiries of the current year and of the later years' files,
// in order of year, date and time.
class TfrmExpImminenti : public TFinestraGriglia,
                         public Ui::TfrmExpImminenti,
                         public Ui::TCorniceGriglia {
  Q_OBJECT
 public:
  explicit TfrmExpImminenti(QWidget* owner = nullptr);

 protected:
  void FormShow() override;
};

extern TfrmExpImminenti* frmExpImminenti;
