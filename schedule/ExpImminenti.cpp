#include "schedule/ExpImminenti.h"

#include "common/core/Ambiente.h"
#include "common/ui/Messaggi.h"
#include "schedule/RiempimentoGriglie.h"

TfrmExpImminenti* frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Imminenti)) {
  Ui::TfrmExpImminenti::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpImminenti::FormShow() {
  const TEsitoImminenti esito = RiempiImminenti(Griglia(), Ambiente::Oggi());
  // An empty grid must not pass for "no expiries" when a file was not read.
  SegnaLetturaIncompleta(esito.errori.join(QLatin1Char('\n')));
  if (!esito.Completa()) AvvisaSopra(this, AvvisoImminentiIncompleti(esito));
}
