/*
 * Day grid: the calendar grid with the daily settings, filled through RiempiGiornaliere for the
 * chosen day.
 */
#include "schedule/ExpGiornaliere.h"

TfrmExpGiornaliere* frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner)
    : TGrigliaCalendario(owner, TipoGrigliaScadenze::Giornaliere, RiempiGiornaliere) {
  Ui::TfrmExpGiornaliere::setupUi(this);
  ImpostaFinestra(panContainer);
}
