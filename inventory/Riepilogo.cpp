#include "inventory/Riepilogo.h"

#include "common/core/Elenchi.h"
#include "common/core/Formati.h"
#include "common/core/Numeri.h"
#include "common/core/SchedaProdotto.h"
#include "inventory/MenuRiepilogo.h"
#include "common/ui/Guida.h"

TfrmRiepilogo* frmRiepilogo = nullptr;

namespace {
QString gUltimaChiave;
}

TfrmRiepilogo::TfrmRiepilogo(QWidget* owner) : TFinestraElenco(owner, gUltimaChiave) {
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  ImpostaSfondo(QColor("#809CB8"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  ImpostaElenco(lstRecords, txtTrova, btnTrova);
  connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepilogo::btnStampaClick);
  connect(btnEsci, &QPushButton::clicked, this, &TfrmRiepilogo::btnEsciClick);
  connect(imgGuida, &TImmagine::clicked, this, &TfrmRiepilogo::imgGuidaClick);
  FormCreate();
}

void TfrmRiepilogo::FormCreate() { ImpostaFormati(); }

void TfrmRiepilogo::FormShow() {
  AzzeraElenco();
  lblTotale->setText(QStringLiteral("0,00"));
  const TFiltroTipologia filtro(frmMenuRiepilogo->txtTipologia->text());
  std::optional<QString> intestazione;
  double totale = 0;
  bool sommato = false;
  const bool completo = RiempiElenco([&](TRigheElenco& righe) {
    TArchivio archivio = ApriArchivioProdottiLettura();
    SvuotaElenco();
    std::vector<QString TSchedaProdotto::*> campi = kCampiRigaProdotto;
    campi.push_back(&TSchedaProdotto::Tipologia);
    PerOgniScheda<TSchedaProdotto>(archivio, CampiScelti(CampiProdotto, campi),
                                   [&](const TSchedaProdotto& p, int numero) {
      if (std::optional<QString> t = filtro.Intestazione(p)) intestazione = std::move(t);
      if (!filtro.Elenca(p)) return;
      righe.Aggiungi(RigaInventario(p), numero);
      // A value that is not a number stays out of the total; the product is
      // listed and the fill goes on.
      if (const std::optional<double> valore = LeggiNumero(p.Valore)) {
        totale += *valore;
        sommato = true;
      }
    });
    archivio.Chiudi();
  });
  if (intestazione) titTipologia->setText(*intestazione);
  lblTotale->setText(TotaleParziale(totale, sommato));
  if (!completo) return;
  lblTotale->setText(TotaleInventario(lblTotale->text()));
  panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(lstRecords->count()));
  txtTrova->setFocus();
}

void TfrmRiepilogo::FormClose() {
  TFinestraElenco::FormClose();
  if (frmMenuRiepilogo) frmMenuRiepilogo->lblAttendere->hide();
}

QString TfrmRiepilogo::TitoloStampa() const {
  return QStringLiteral("Inventario merce - Tipologia: ") + Trim(titTipologia->text());
}

QStringList TfrmRiepilogo::RigheExtraStampa() const {
  return {QStringLiteral("--------------------------"),
          QStringLiteral("VALORE TOTALE: ") + Trim(lblTotale->text())};
}

void TfrmRiepilogo::btnEsciClick() { Close(); }

void TfrmRiepilogo::imgGuidaClick() {
  MostraGuida(this, QStringLiteral("inventario"));
}
