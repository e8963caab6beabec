#pragma once

#include <QDate>

#include "common/core/Ambiente.h"
#include "common/ui/FinestraGriglia.h"
#include "ui_CorniceGriglia.h"
#include "ui_ExpGiornaliere.h"

// The expiries of the day chosen on the schedule window's calendar, in
// order of time.
class TfrmExpGiornaliere : public TFinestraGriglia,
                           public Ui::TfrmExpGiornaliere,
                           public Ui::TCorniceGriglia {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner = nullptr);

  // Set by the caller before it shows the grid: the date chosen on the
  // schedule window's calendar, whose day the grid lists (today until set).
  QDate Giorno = Ambiente::Oggi();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
};

extern TfrmExpGiornaliere* frmExpGiornaliere;
