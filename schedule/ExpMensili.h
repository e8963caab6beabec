#pragma once

#include <QDate>

#include "common/core/Ambiente.h"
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

  // Set by the caller before it shows the grid: the date chosen on the
  // schedule window's calendar, whose month and year the grid lists (today until set).
  QDate Giorno = Ambiente::Oggi();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
};

extern TfrmExpMensili* frmExpMensili;
