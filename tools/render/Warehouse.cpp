/*
 * Registers the warehouse scenes: the global product card, empty and with a record loaded, and the
 * dialogs the card opens for stock changes, sizes and packaging, the expiry date and attachments.
 * SchedaEsempio fills the record loaded into the card. Each dialog gets its texts set directly
 * rather than through the card, and is made with frmMagazzino as owner.
 */
#include <QApplication>

#include "common/core/SchedaProdotto.h"
#include "tools/render/Render.h"
#include "warehouse/AllegaCartella.h"
#include "warehouse/Calendario.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"

namespace {

// The amounts agree with one another. Valore 27,60 is Costo 1,15 times Giacenza 24, and
// PrezzoConIva 2,08 is 1,89 plus 10% VAT (2,079 rounded).
TSchedaProdotto SchedaEsempio() {
  TSchedaProdotto s;
  s.Codice = QStringLiteral("LAT-0042");
  s.Tipologia = QStringLiteral("Latticini");
  s.NomeProdotto = QStringLiteral("Yogurt bianco intero 500 g");
  s.Produttore = QStringLiteral("Caseificio Val Brenta");
  s.DataScadenza = QStringLiteral("18/01/2027");
  s.Descrizione = QStringLiteral("Yogurt da latte fresco, confezione in vetro");
  s.Fornitore = QStringLiteral("Distribuzione Alimentare Nord");
  s.Recapito = QStringLiteral("ordini@dan-esempio.it");
  s.DataAcquisto = QStringLiteral("03/12/2026");
  s.Costo = QStringLiteral("1,15");
  s.Valore = QStringLiteral("27,60");
  s.Documento = QStringLiteral("DDT n. 1187 del 03/12/2026");
  s.ModalitaOrdine =
      QStringLiteral("Ordine settimanale via posta elettronica, consegna il giovedì");
  s.Prezzo = QStringLiteral("1,89");
  s.PercIva = QStringLiteral("10");
  s.PrezzoConIva = QStringLiteral("2,08");
  s.Collocazione = QStringLiteral("Cella frigo 2, ripiano B");
  s.Giacenza = QStringLiteral("24");
  s.Sottoscorta = QStringLiteral("6");
  s.Note = QStringLiteral("Tenere tra 0 e 4 gradi; 4 vasetti prenotati dal bar Centrale");
  return s;
}

}  // namespace

REGISTRA_SCENA("warehouse-card", [] {
  Mostra(frmMagazzino);
  return frmMagazzino;
});

REGISTRA_SCENA("warehouse-card-record", [] {
  Mostra(frmMagazzino);
  // The window is activated before the focus is set, so the focused edit shows as it would for the
  // user.
  QApplication::setActiveWindow(frmMagazzino);
  // The record is loaded as number 7.
  frmMagazzino->CaricaSchedaProdotto(SchedaEsempio(), 7);
  frmMagazzino->txtCosto->setFocus();
  // The code highlight is swapped for the cost one, to match the focus on txtCosto and the hint
  // about cost set below.
  frmMagazzino->effCodice->hide();
  frmMagazzino->effCosto->show();
  frmMagazzino->panInfo->setText(QStringLiteral(
      "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."));
  return frmMagazzino;
});

REGISTRA_SCENA("warehouse-giacenza", [] {
  auto* w = new TfrmGiacenza(frmMagazzino);
  // With the subtract label, 24 minus 6 gives the 18 shown as the total.
  w->lblAggiunta->setText(TfrmGiacenza::kSottrarre);
  w->txtGiacenza->setText(QStringLiteral("24"));
  w->txtAggiunta->setText(QStringLiteral("6"));
  w->txtTotale->setText(QStringLiteral("18"));
  Mostra(w);
  return w;
});

REGISTRA_SCENA("warehouse-datipneumatici", [] {
  auto* w = new TfrmDatiPneumatici(frmMagazzino);
  w->txtConsumo->setText(QStringLiteral("12 cm"));
  w->txtAderenza->setText(QStringLiteral("8 cm"));
  w->txtRumore->setText(QStringLiteral("8 cm"));
  w->txtOnde->setText(QStringLiteral("Vasetto in vetro"));
  Mostra(w);
  // The texts go in before Mostra. Activation and focus come after it, so the highlight of
  // txtRumore is drawn.
  QApplication::setActiveWindow(w);
  w->txtRumore->setFocus();
  w->effRumore->show();
  return w;
});

REGISTRA_SCENA("warehouse-calendario", [] {
  auto* w = new TfrmCalendario(frmMagazzino);
  Mostra(w);
  return w;
});

REGISTRA_SCENA("warehouse-allegacartella", [] {
  auto* w = new TfrmAllegaCartella(frmMagazzino);
  // As the card hands them over.
  TAllegati allegati;
  allegati.file[0] = QStringLiteral("/Users/negozio/Documenti/Listini/Listino latticini 2027.pdf");
  allegati.descrizione[0] = QStringLiteral("Listino prezzi del fornitore");
  allegati.file[1] = QStringLiteral("/Users/negozio/Documenti/Carichi e scarichi.xls");
  allegati.descrizione[1] = QStringLiteral("Registro dei carichi e degli scarichi");
  w->ImpostaAllegati(allegati);
  Mostra(w);
  return w;
});
