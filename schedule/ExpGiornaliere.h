#pragma once

#include "schedule/GrigliaCalendario.h"
#include "ui_ExpGiornaliere.h"

// The expiries of the day chosen on the schedule window's calendar, in
// order of time.
class TfrmExpGiornaliere : public TGrigliaCalendario, public Ui::TfrmExpGiornaliere {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner = nullptr);
};

extern TfrmExpGiornaliere* frmExpGiornaliere;
