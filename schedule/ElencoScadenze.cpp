/*
 * Shared body of the schedule summary lists. Each show reopens the year file named by FileAnno and
 * keeps the records whose flag field matches the text given to the constructor. It then hands the
 * optional fault to AvvisaLetturaIncompleta. A double click reopens the same file so that the
 * chosen record reaches Destinazione.
 */
#include "schedule/ElencoScadenze.h"

#include "common/core/RaccoltaElenco.h"
#include "common/core/RigaElenco.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"

TElencoScadenze::TElencoScadenze(QWidget* owner, QString& ultimaChiave,
                                 QString TSchedaScadenza::*flag, const QString& testoFlag,
                                 const QString& titoloStampa)
    : TFinestraElenco(owner, ultimaChiave),
      flag_(flag),
      testoFlag_(testoFlag),
      titoloStampa_(titoloStampa) {}

void TElencoScadenze::ImpostaFinestra(QWidget* pannello, const QString& banner) {
  ImpostaCornice(*this, pannello, banner);
  // Hooked on the viewport, where the list's mouse clicks arrive, not on the list widget itself.
  Eventi::OnDblClick(lstRecords->viewport(), Metodo(&TElencoScadenze::lstRecordsDblClick));
}

void TElencoScadenze::FormShow() {
  AzzeraElenco();
  const std::optional<Guasto> guasto = RiempiElenco([this](TRigheElenco& righe) {
    TArchivio archivio = ApriAnno();
    SvuotaElenco();
    // Exactly the flag's text: other capitals or no accent are another text.
    RaccogliElenco<TSchedaScadenza>(
        archivio, FormaRigaScadenza(), {flag_},
        [this](const TSchedaScadenza& s) { return TrimVista(s.*flag_) == testoFlag_; }, righe);
    archivio.Chiudi();
  });
  // Focus moves to the search box only after a complete read; AvvisaLetturaIncompleta gets the
  // optional fault in both cases.
  if (!guasto) PortaFuoco(txtTrova);
  AvvisaLetturaIncompleta(guasto, this);
}

TArchivio TElencoScadenze::ApriAnno() const { return ApriArchivioScadenzeLettura(Trim(FileAnno)); }

void TElencoScadenze::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaScadenza>([this] { return ApriAnno(); }, RigaScadenza, Destinazione);
}
