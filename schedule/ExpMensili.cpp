/*
 * Month grid: the calendar grid with the monthly settings, filled through RiempiMensili.
 */
#include "schedule/ExpMensili.h"

TfrmExpMensili* frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget* owner)
    : TGrigliaCalendario(owner, TipoGrigliaScadenze::Mensili, RiempiMensili) {
  Ui::TfrmExpMensili::setupUi(this);
  ImpostaFinestra(panContainer);
}
