#pragma once

#include "schedule/GrigliaCalendario.h"
#include "ui_ExpMensili.h"

// The expiries of the month and year chosen on the schedule window's
// calendar, in order of date and time.
class TfrmExpMensili : public TGrigliaCalendario, public Ui::TfrmExpMensili {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner = nullptr);
};

extern TfrmExpMensili* frmExpMensili;
