/*
 * Registers the expiry schedule scenes on the global frmScadenzario: the start window with the
 * current year's file empty or holding one expiry, and the expiry card empty or loaded.
 * ScadenzaEsempio builds an expiry three days after Ambiente::Oggi(), so it is always near
 * whatever day the tool runs. ScriviAnno rewrites the current year's file before each scene, so
 * the scene starts from the data it needs rather than from what an earlier one left.
 */
#include <QApplication>
#include <QFile>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/SchedaScadenza.h"
#include "schedule/Scadenzario.h"
#include "tools/render/Render.h"

namespace {

TSchedaScadenza ScadenzaEsempio() {
  // Day, month name, year and DataScadenza all come from this one date, so they agree. If today is
  // the 29th of a 30-day month, the date is the 2nd of the next month and Mese is that month's
  // name.
  const QDate data = Ambiente::Oggi().addDays(3);
  TSchedaScadenza s;
  s.Giorno = data.toString(QStringLiteral("dd"));
  s.Mese = NomeMese(data.month());
  s.Anno = QString::number(data.year());
  s.DataScadenza = DateToStr(data);
  s.Ore = QStringLiteral("18");
  s.Minuti = QStringLiteral("30");
  // OraScadenza repeats the Ore and Minuti set just above.
  s.OraScadenza = QStringLiteral("18:30");
  s.GiorniPreavviso = QStringLiteral("5");
  s.Codice = QStringLiteral("LAT-0042");
  s.NomeProdotto = QStringLiteral("Yogurt bianco intero 500 g");
  s.Produttore = QStringLiteral("Caseificio Val Brenta");
  s.Tipologia = QStringLiteral("Latticini");
  s.Fornitore = QStringLiteral("Distribuzione Alimentare Nord");
  s.Recapito = QStringLiteral("ordini@dan-esempio.it");
  s.Documento = QStringLiteral("DDT n. 1187 del 03/12/2026");
  s.DataAcquisto = QStringLiteral("03/12/2026");
  s.Costo = QStringLiteral("1,15");
  s.Collocazione = QStringLiteral("Cella frigo 2, ripiano B");
  s.Causale = QStringLiteral("Scadenza del lotto 26-318");
  s.Descrizione = QStringLiteral("Yogurt da latte fresco, confezione in vetro");
  s.PrezzoConIva = QStringLiteral("2,08");
  s.Giacenza = QStringLiteral("24");
  s.Note = QStringLiteral("Esporre in prima fila; 4 vasetti prenotati dal bar Centrale");
  s.DaSmaltire = kSi;
  s.Pagato = kNo;
  return s;
}

// The current year's file, with or without an imminent expiry.
void ScriviAnno(bool imminente) {
  // The file name comes from the current year. If it cannot be opened, the file is left as it was.
  // With imminente false, the truncation leaves it empty.
  QFile f(PercorsoAnno(QString::number(Ambiente::Oggi().year())));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  if (imminente) f.write(ScadenzaEsempio().Codifica());
}

}  // namespace

REGISTRA_SCENA("schedule-avvio", [] {
  ScriviAnno(false);
  Mostra(frmScadenzario);
  return frmScadenzario;
});

REGISTRA_SCENA("schedule-avvio-presenti", [] {
  ScriviAnno(true);
  Mostra(frmScadenzario);
  return frmScadenzario;
});

REGISTRA_SCENA("schedule-card", [] {
  ScriviAnno(false);
  Mostra(frmScadenzario);
  frmScadenzario->btnApriClick();
  return frmScadenzario;
});

REGISTRA_SCENA("schedule-card-record", [] {
  ScriviAnno(true);
  Mostra(frmScadenzario);
  // The window is activated before the card opens, so the focus and the highlight set below show
  // in the grab.
  QApplication::setActiveWindow(frmScadenzario);
  frmScadenzario->btnApriClick();
  frmScadenzario->CaricaSchedaScadenza(ScadenzaEsempio(), 1);
  frmScadenzario->txtDettagli->setFocus();
  // Only the details highlight is shown, to match the focus on txtDettagli.
  frmScadenzario->effGiorno->hide();
  frmScadenzario->effDettagli->show();
  frmScadenzario->panInfo->setText(QStringLiteral("Importa i dati dal Magazzino Prodotti."));
  return frmScadenzario;
});
