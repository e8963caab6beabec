/*
 * Lists the year's records whose Pagato, trimmed, is exactly kSi, titled as payments made and with
 * its own banner; TElencoScadenze does the rest.
 */
#include "schedule/NonConfermati.h"

#include "common/core/Formati.h"

TfrmNonConfermati* frmNonConfermati = nullptr;

namespace {
QString gUltimaChiave;
}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner)
    : TElencoScadenze(owner, gUltimaChiave, &TSchedaScadenza::Pagato, kSi,
                      QStringLiteral("Riepilogo pagamenti effettuati")) {
  Ui::TfrmNonConfermati::setupUi(this);
  ImpostaFinestra(panContainer, QStringLiteral(":/img/lists/banner-pagati.svg"));
  FormCreate();
}

void TfrmNonConfermati::FormCreate() { ImpostaFormati(); }
