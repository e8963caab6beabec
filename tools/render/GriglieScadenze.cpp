/*
 * Registers the scenes of the schedule's export grids (the whole year, one day, one month and the
 * imminent records), each over a year file written from the six fixed examples below. Scheda turns
 * an example into a full record with shared filler values, ScriviAnno encodes them all into the
 * year's file, and Apri creates a window and lets the caller set its fields before Mostra shows
 * it. The imminent scene writes the file itself, with the examples moved onto today and the next
 * two days.
 */
#include <QDate>
#include <QFile>
#include <QScrollBar>
#include <functional>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/SchedaScadenza.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/Scadenzario.h"
#include "tools/render/Render.h"

namespace {

struct Esempio {
  int giorno, mese;
  const char *ora, *preavviso, *codice, *nome, *produttore, *tipologia, *causale, *giacenza;
  bool smaltire, pagato;
};

// Five examples fall in March and one in April; two share 5 March at different hours, so the day
// grid has more than one row.
const Esempio kEsempi[] = {
    {18, 3, "09:30", "10", "LAT-001", "Mozzarella di bufala 250 g", "Caseificio Sole", "Latticini",
     "Scadenza lotto", "12", true, false},
    {5, 3, "14:00", "7", "BEV-114", "Succo di mela 1 l", "Frutteti del Nord", "Bevande",
     "Fine validità del prodotto", "40", false, true},
    {5, 3, "08:15", "3", "FAR-020", "Sciroppo per la tosse", "Laboratori Ferretti S.p.A.",
     "Farmaci da banco", "Richiamo del produttore", "6", true, true},
    {27, 3, "18:45", "30", "COS-310", "Crema idratante viso", "Cosmetica Leone", "Cosmetici",
     "Termine minimo di conservazione", "15", false, false},
    {11, 4, "10:00", "15", "CON-007", "Passata di pomodoro 700 g", "Conservificio Marè", "Conserve",
     "Scadenza lotto", "96", false, true},
    {2, 3, "12:00", "0", "PAN-045", "Pane carasau", "Forno Santoro", "Panetteria e pasticceria",
     "Confezione danneggiata", "20", true, false},
};

TSchedaScadenza Scheda(const Esempio& e, int anno) {
  TSchedaScadenza s;
  s.Giorno = QStringLiteral("%1").arg(e.giorno, 2, 10, QChar('0'));
  s.Mese = NomeMese(e.mese);
  s.Anno = QString::number(anno);
  s.DataScadenza = *ComponiDataScadenza(s.Giorno, s.Mese, s.Anno);
  // ora is "HH:MM": its first two characters give the hours and its last two the minutes.
  s.Ore = QString::fromLatin1(e.ora).left(2);
  s.Minuti = QString::fromLatin1(e.ora).right(2);
  s.OraScadenza = ComponiOraScadenza(s.Ore, s.Minuti);
  s.GiorniPreavviso = QString::fromLatin1(e.preavviso);
  s.Codice = QString::fromUtf8(e.codice);
  s.NomeProdotto = QString::fromUtf8(e.nome);
  s.Produttore = QString::fromUtf8(e.produttore);
  s.Tipologia = QString::fromUtf8(e.tipologia);
  s.Fornitore = QStringLiteral("Ingrosso ") + s.Produttore;
  s.Recapito = QStringLiteral("ordini@ingrosso-esempio.it");
  s.Documento = QStringLiteral("DDT n. 118 del 03/02/%1").arg(anno);
  s.DataAcquisto = QStringLiteral("03/02/%1").arg(anno);
  s.Costo = QStringLiteral("1,15");
  s.Collocazione = QStringLiteral("Scaffale B2, ripiano 3");
  s.Causale = QString::fromUtf8(e.causale);
  s.Descrizione = QStringLiteral("Conservare in luogo fresco e asciutto");
  s.PrezzoConIva = QStringLiteral("2,08");
  s.Giacenza = QString::fromLatin1(e.giacenza);
  // Only examples to dispose of get a note.
  if (e.smaltire) s.Note = QStringLiteral("Da ritirare dallo scaffale entro la settimana");
  s.DaSmaltire = TestoFlag(e.smaltire);
  s.Pagato = TestoFlag(e.pagato);
  return s;
}

// The examples in the year's file of the scratch program folder, shifted so
// that those of March fall around `oggi` for the imminent grid.
QString ScriviAnno(int anno) {
  QByteArray dati;
  for (const Esempio& e : kEsempi) dati += Scheda(e, anno).Codifica();
  QFile f(PercorsoAnno(QString::number(anno)));
  // A failed open is passed over, and the file name is returned all the same.
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dati);
  return f.fileName();
}

template <class W>
W* Apri(const std::function<void(W&)>& prepara = {}) {
  auto* w = new W();
  // prepara runs before Mostra, so FileAnno or Giorno is in place when the window first shows.
  if (prepara) prepara(*w);
  Mostra(w);
  return w;
}

// The year's file, given as the schedule card gives its open year.
TfrmExpScadenzario* ApriAnno(int anno) {
  const QString percorso = ScriviAnno(anno);
  return Apri<TfrmExpScadenzario>([&](TfrmExpScadenzario& w) { w.FileAnno = percorso; });
}

// The day chosen on the schedule window's calendar, given as its grid
// commands give it (the calendar stays on it, as for a user, and the start
// panel's scenes after these show it).
template <class W>
W* ApriGiorno(const QDate& giorno) {
  ScriviAnno(giorno.year());
  frmScadenzario->calAppuntamenti->setSelectedDate(giorno);
  // The day is read back from the calendar, so the window gets exactly what the calendar holds.
  return Apri<W>([](W& w) { w.Giorno = frmScadenzario->calAppuntamenti->selectedDate(); });
}

}  // namespace

REGISTRA_SCENA("schedule-grid-all", [] { return ApriAnno(2026); });

REGISTRA_SCENA("schedule-grid-all-right", [] {
  auto* w = ApriAnno(2026);
  // Scrolled fully right so the grid's last columns are in view.
  w->grdRecords->horizontalScrollBar()->setValue(w->grdRecords->horizontalScrollBar()->maximum());
  w->cmdGuidaMouseMove();
  return w;
});

REGISTRA_SCENA("schedule-grid-day",
               [] { return ApriGiorno<TfrmExpGiornaliere>(QDate(2026, 3, 5)); });

REGISTRA_SCENA("schedule-grid-month", [] {
  auto* w = ApriGiorno<TfrmExpMensili>(QDate(2026, 3, 12));
  w->grdRecords->horizontalScrollBar()->setValue(w->grdRecords->horizontalScrollBar()->maximum());
  return w;
});

REGISTRA_SCENA("schedule-grid-imminent", [] {
  // The examples moved to the days around today, each within its notice.
  const QDate oggi = Ambiente::Oggi();
  QByteArray dati;
  int k = 0;
  for (const Esempio& e : kEsempi) {
    // k % 3 gives offsets 0, 1, 2, 0, 1, 2 over the six examples: two each on today, tomorrow and
    // the day after, all within the three days of notice set below.
    const QDate data = oggi.addDays(k++ % 3);
    TSchedaScadenza s = Scheda(e, data.year());
    s.Giorno = QStringLiteral("%1").arg(data.day(), 2, 10, QChar('0'));
    s.Mese = NomeMese(data.month());
    s.DataScadenza = DateToStr(data);
    s.GiorniPreavviso = QStringLiteral("3");
    dati += s.Codifica();
  }
  QFile f(PercorsoAnno(QString::number(oggi.year())));
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dati);
  // Closed before the window is created, so all the records are written out first.
  f.close();
  auto* w = Apri<TfrmExpImminenti>();
  w->cmdEsportaMouseMove();
  return w;
});
