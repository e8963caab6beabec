/*
 * Registers one scene: the insertion window over the warehouse window, filled through
 * MappaInserimento from a product card with fixed values, then made the active window with the
 * focus in txtAvviso.
 */
#include <QApplication>

#include "common/core/SchedaProdotto.h"
#include "schedule/InserisciSca.h"
#include "tools/render/Render.h"
#include "warehouse/Magazzino.h"

REGISTRA_SCENA("schedule-inseriscisca", [] {
  TSchedaProdotto p;
  p.Codice = QStringLiteral("LAT-0042");
  p.Tipologia = QStringLiteral("Latticini");
  p.NomeProdotto = QStringLiteral("Yogurt bianco intero 500 g");
  p.Produttore = QStringLiteral("Caseificio Val Brenta");
  p.DataScadenza = QStringLiteral("05/03/2027");
  p.Descrizione = QStringLiteral("Yogurt da latte fresco, confezione in vetro");
  p.Fornitore = QStringLiteral("Distribuzione Alimentare Nord");
  p.Recapito = QStringLiteral("ordini@dan-esempio.it");
  p.DataAcquisto = QStringLiteral("03/12/2026");
  p.Costo = QStringLiteral("1,15");
  p.Documento = QStringLiteral("DDT n. 1187 del 03/12/2026");
  p.PrezzoConIva = QStringLiteral("2,08");
  p.Collocazione = QStringLiteral("Cella frigo 2, ripiano B");
  p.Giacenza = QStringLiteral("24");
  p.Note = QStringLiteral("Tenere tra 0 e 4 gradi");
  auto* w = new TfrmInserisciSca(frmMagazzino);
  w->MappaInserimento(p);
  Mostra(w);
  // Activated before setFocus, so the focus given to txtAvviso is the window's current focus.
  QApplication::setActiveWindow(w);
  w->txtAvviso->setFocus();
  return w;
});
