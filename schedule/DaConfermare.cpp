/*
 * Lists the year's records whose DaSmaltire, trimmed, is exactly kSi, titled as goods to dispose
 * of urgently and with its own banner; TElencoScadenze does the rest.
 */
#include "schedule/DaConfermare.h"

#include "common/core/Formati.h"

TfrmDaConfermare* frmDaConfermare = nullptr;

namespace {
QString gUltimaChiave;
}

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner)
    : TElencoScadenze(owner, gUltimaChiave, &TSchedaScadenza::DaSmaltire, kSi,
                      QStringLiteral("Riepilogo merce da smaltire urgentemente")) {
  Ui::TfrmDaConfermare::setupUi(this);
  ImpostaFinestra(panContainer, QStringLiteral(":/img/lists/banner-da-smaltire.svg"));
  FormCreate();
}

void TfrmDaConfermare::FormCreate() { ImpostaFormati(); }
