#include "schedule/ElencoScadenze.h"

#include "common/core/Elenchi.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "schedule/Scadenzario.h"

TArchivio ApriAnnoScadenzario() {
  return ApriArchivioScadenzeLettura(Trim(frmScadenzario->lblFile->text()));
}

TElencoScadenze::TElencoScadenze(QWidget* owner, QString& ultimaChiave,
                                 QString TSchedaScadenza::*flag, const QString& testoFlag,
                                 const QString& titoloStampa)
    : TFinestraElenco(owner, ultimaChiave),
      flag_(flag),
      testoFlag_(testoFlag),
      titoloStampa_(titoloStampa) {}

void TElencoScadenze::ImpostaFinestra(QWidget* pannello, const QString& banner) {
  Ui::TCorniceElenco::setupUi(pannello);
  ImpostaCornice(*this, banner);
  Eventi::OnDblClick(lstRecords->viewport(), this, &TElencoScadenze::lstRecordsDblClick);
}

void TElencoScadenze::FormShow() {
  AzzeraElenco();
  const std::exception_ptr guasto = RiempiElenco([this](TRigheElenco& righe) {
    TArchivio archivio = ApriAnnoScadenzario();
    SvuotaElenco();
    // Exactly the flag's text: other capitals or no accent are another text.
    RaccogliElenco<TSchedaScadenza>(
        archivio, FormaRigaScadenza(), {flag_},
        [this](const TSchedaScadenza& s) { return TrimVista(s.*flag_) == testoFlag_; }, righe);
    archivio.Chiudi();
  });
  if (!guasto) PortaFuoco(txtTrova);
  AvvisaLetturaIncompleta(guasto, this);
}

void TElencoScadenze::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaScadenza>(ApriAnnoScadenzario, RigaScadenza,
                                       [](const TSchedaScadenza& scheda, int numero) {
                                         frmScadenzario->CaricaSchedaScadenza(scheda, numero);
                                       });
}
