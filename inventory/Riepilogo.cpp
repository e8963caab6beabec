#include "inventory/Riepilogo.h"

#include "common/core/Formati.h"
#include "common/core/Giacenze.h"
#include "common/core/Numeri.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/RigaElenco.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Controlli.h"
#include "common/ui/Guida.h"
#include "common/ui/Messaggi.h"

#include <cmath>

TfrmRiepilogo* frmRiepilogo = nullptr;

namespace {
QString gUltimaChiave;

const QString kTotaleFuoriMisura =
    QStringLiteral(
        "Attenzione: il valore totale supera il massimo che il programma può calcolare.") +
    kCrLfCrLf + QStringLiteral("Verificare il valore delle schede in elenco.");

// What a run of the fill gathers besides its lines: whether a record set the
// header, and the values that are numbers, in file order.
struct TStatoInventario {
  bool intestazione = false;
  std::vector<double> valori;
};

// The count line after a fill that read the whole file, and after one that did not.
QString InventarioCompleto(int articoli) {
  return QStringLiteral("Il presente inventario contiene %1 articoli.").arg(articoli);
}
QString InventarioIncompleto(int articoli) {
  return QStringLiteral(
             "Inventario incompleto: %1 articoli letti prima dell'errore, valore totale parziale.")
      .arg(articoli);
}
}  // namespace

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
  const TFiltroTipologia filtro(Tipologia);
  bool intestazione = false;
  double totale = 0;
  bool sommato = false;
  const std::optional<Guasto> guasto = RiempiElenco([&](TRigheElenco& righe) {
    TArchivio archivio = ApriArchivioProdottiLettura();
    SvuotaElenco();
    std::vector<QString TSchedaProdotto::*> campi = filtro.Campi();
    campi.push_back(&TSchedaProdotto::Valore);
    RaccogliElenco<TSchedaProdotto, TStatoInventario>(
        archivio, FormaRigaInventario(), campi,
        [&filtro](const TSchedaProdotto& p, TStatoInventario& stato) {
          if (filtro.DaIntestazione(p)) stato.intestazione = true;
          if (!filtro.Elenca(p)) return false;
          // A value that is not a number stays out of the total; the product
          // is listed and the fill goes on.
          if (const std::optional<double> valore = LeggiNumero(p.Valore))
            stato.valori.push_back(*valore);
          return true;
        },
        [&](const TStatoInventario& stato) {
          if (stato.intestazione) intestazione = true;
          // Added in file order, one by one, so the total is the same to the last bit.
          for (const double valore : stato.valori) {
            totale += valore;
            sommato = true;
          }
        },
        righe);
    archivio.Chiudi();
  });
  // A read that failed before any product with a type still shows the type
  // asked for, not "every product".
  if (intestazione || guasto) titTipologia->setText(filtro.Intestazione());
  lblTotale->setText(TotaleParziale(totale, sommato));
  if (!std::isfinite(totale)) AvvisaSopra(this, kTotaleFuoriMisura);
  if (guasto) {
    // The lines and the sum of what was read stay, the sum unformatted; the
    // count line says how many lines that is and that both are partial, so
    // nothing passes for the whole warehouse, or for an empty one.
    panInfo->setText(InventarioIncompleto(lstRecords->count()));
    AvvisaLetturaIncompleta(guasto, this);
    return;
  }
  lblTotale->setText(TotaleInventario(lblTotale->text()));
  panInfo->setText(InventarioCompleto(lstRecords->count()));
  PortaFuoco(txtTrova);
}

QString TfrmRiepilogo::TitoloStampa() const {
  return QStringLiteral("Inventario merce - Tipologia: ") + Trim(titTipologia->text());
}

QStringList TfrmRiepilogo::RigheExtraStampa() const {
  return {QStringLiteral("--------------------------"),
          QStringLiteral("VALORE TOTALE: ") + Trim(lblTotale->text())};
}

void TfrmRiepilogo::btnEsciClick() { Close(); }

void TfrmRiepilogo::imgGuidaClick() { MostraGuida(this, QStringLiteral("inventario")); }
