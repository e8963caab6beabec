#pragma once

#include "common/ui/FinestraGriglia.h"
#include "ui_CorniceGriglia.h"
#include "ui_ExpScadenzario.h"

// Every record of the year open in the schedule card, in file order.
class TfrmExpScadenzario : public TFinestraGriglia,
                           public Ui::TfrmExpScadenzario,
                           public Ui::TCorniceGriglia {
  Q_OBJECT
 public:
  explicit TfrmExpScadenzario(QWidget* owner = nullptr);

  // Set by the caller before it shows the grid: the path of the year file
  // (the schedule card's lblFile; trimmed by the fill).
  QString FileAnno;

 protected:
  void FormShow() override;
};

extern TfrmExpScadenzario* frmExpScadenzario;
