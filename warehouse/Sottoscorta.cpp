/*
 * A list window over the product archive. Each time it is shown, it clears the list, scans every
 * product and keeps those for which InEsaurimento is true. A double click hands the chosen product
 * to Destinazione through RitrovaSchedaScelta.
 */
#include "warehouse/Sottoscorta.h"

#include "common/core/Formati.h"
#include "common/core/Giacenze.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/RigaElenco.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Controlli.h"

TfrmSottoscorta* frmSottoscorta = nullptr;

namespace {
// File-scope, so its value outlives any one window, and every TfrmSottoscorta hands this same
// string to the base constructor.
QString gUltimaChiave;
}

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : TFinestraElenco(owner, gUltimaChiave) {
  Ui::TfrmSottoscorta::setupUi(this);
  ImpostaCornice(*this, panContainer, QStringLiteral(":/img/lists/banner-sottoscorta.svg"));
  Eventi::OnDblClick(lstRecords->viewport(), Metodo(&TfrmSottoscorta::lstRecordsDblClick));
  FormCreate();
}

void TfrmSottoscorta::FormCreate() { ImpostaFormati(); }

QString TfrmSottoscorta::TitoloStampa() const { return QStringLiteral("Materiali in esaurimento"); }

void TfrmSottoscorta::FormShow() {
  AzzeraElenco();
  const std::optional<Guasto> guasto = RiempiElenco([this](TRigheElenco& righe) {
    TArchivio archivio = ApriArchivioProdottiLettura();
    SvuotaElenco();
    // A stock or minimum stock that is not a number leaves the product out
    // and the scan goes on.
    RaccogliElenco<TSchedaProdotto>(
        archivio, FormaRigaProdotto(), {&TSchedaProdotto::Giacenza, &TSchedaProdotto::Sottoscorta},
        [](const TSchedaProdotto& p) { return InEsaurimento(p).value_or(false); }, righe);
    archivio.Chiudi();
  });
  // Focus goes to the search box only after a clean fill. The incomplete-read warning is called on
  // both paths with whatever guasto came back.
  if (!guasto) PortaFuoco(txtTrova);
  AvvisaLetturaIncompleta(guasto, this);
}

void TfrmSottoscorta::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaProdotto>(ApriArchivioProdottiLettura, RigaProdotto, Destinazione);
}
