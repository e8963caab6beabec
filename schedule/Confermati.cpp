/*
 * Lists the year's records whose Pagato, trimmed, is exactly kNo, titled as payments to make and
 * with its own banner; TElencoScadenze does the rest.
 */
#include "schedule/Confermati.h"

#include "common/core/Formati.h"

TfrmConfermati* frmConfermati = nullptr;

namespace {
QString gUltimaChiave;
}

TfrmConfermati::TfrmConfermati(QWidget* owner)
    : TElencoScadenze(owner, gUltimaChiave, &TSchedaScadenza::Pagato, kNo,
                      QStringLiteral("Riepilogo pagamenti da effettuare")) {
  Ui::TfrmConfermati::setupUi(this);
  ImpostaFinestra(panContainer, QStringLiteral(":/img/lists/banner-da-pagare.svg"));
  FormCreate();
}

void TfrmConfermati::FormCreate() { ImpostaFormati(); }
