/*
 * Each function fills a fresh record field by field and returns it by value, so every call gives a
 * new record that a test can change without touching another test's. LatteScadenza starts from
 * Latte(), so the milk's code, name, producer, date and stock stay the same in both.
 * YogurtScadenza spells every field out, including the shortened type and purchase date the tests
 * expect from Yogurt(). Fields that are not set keep the record type's defaults.
 */
#include "tests/harness/Campioni.h"

namespace Campioni {

// The amounts agree with each other: 0,85 cost times 12 in stock gives the 10,20 value.
TSchedaProdotto Latte() {
  TSchedaProdotto p;
  p.Codice = QStringLiteral("LT01");
  p.Tipologia = QStringLiteral("Latticini");
  p.NomeProdotto = QStringLiteral("Latte intero");
  p.Produttore = QStringLiteral("Centrale");
  p.DataScadenza = QStringLiteral("15/03/2025");
  p.Costo = QStringLiteral("0,85");
  p.Giacenza = QStringLiteral("12");
  p.Valore = QStringLiteral("10,20");
  p.Prezzo = QStringLiteral("1,20");
  p.Sottoscorta = QStringLiteral("5");
  return p;
}

// Copying from Latte() means a change to the milk's code, name, producer, expiry date or stock
// reaches this record too; only the cause, time and note belong to this record alone.
TSchedaScadenza LatteScadenza() {
  const TSchedaProdotto p = Latte();
  TSchedaScadenza s;
  s.Causale = QStringLiteral("Scadenza naturale");
  s.DataScadenza = p.DataScadenza;
  s.OraScadenza = QStringLiteral("00:00");
  s.NomeProdotto = p.NomeProdotto;
  s.Produttore = p.Produttore;
  s.Codice = p.Codice;
  s.Giacenza = p.Giacenza;
  s.Note = QStringLiteral("non nella riga");
  return s;
}

TSchedaProdotto Yogurt() {
  TSchedaProdotto s;
  s.Codice = QStringLiteral("LAT-0042");
  s.Tipologia = QStringLiteral("Latticini freschi da banco frigo, vasetti");  // 41 characters
  s.NomeProdotto = QStringLiteral("Yogurt bianco intero");
  s.Produttore = QStringLiteral("Caseificio Val Brenta");
  s.DataScadenza = QStringLiteral("05/03/2026");
  s.Descrizione = QStringLiteral("Yogurt da latte fresco");
  s.Fornitore = QStringLiteral("Distribuzione Alimentare Nord");
  s.Recapito = QStringLiteral("ordini@dan-esempio.it");
  // The text after the date is wider than the ten characters the schedule keeps, so the insert
  // dialog has to shorten it.
  s.DataAcquisto = QStringLiteral("03/12/2025 (consegna)");
  // Amounts agree: 1,15 times 24 is 27,60, and 1,89 plus 10% VAT is 2,079, written as 2,08.
  s.Costo = QStringLiteral("1,15");
  s.Valore = QStringLiteral("27,60");
  s.Documento = QStringLiteral("DDT n. 1187");
  s.ModalitaOrdine = QStringLiteral("Telefono");
  s.Prezzo = QStringLiteral("1,89");
  s.PercIva = QStringLiteral("10");
  s.PrezzoConIva = QStringLiteral("2,08");
  s.Collocazione = QStringLiteral("Cella frigo 2");
  s.Giacenza = QStringLiteral("24");
  s.Sottoscorta = QStringLiteral("6");
  s.Note = QStringLiteral("Tenere tra 0 e 4 gradi");
  return s;
}

// Written out rather than derived from Yogurt(): the dialog's mapping is what
// its tests check against this.
TSchedaScadenza YogurtScadenza() {
  TSchedaScadenza r;
  r.Giorno = QStringLiteral("05");
  r.Mese = QStringLiteral("Marzo");
  r.Anno = QStringLiteral("2026");
  r.DataScadenza = QStringLiteral("05/03/2026");
  r.Ore = QStringLiteral("00");
  r.Minuti = QStringLiteral("00");
  r.OraScadenza = QStringLiteral("00:00");
  r.GiorniPreavviso = QStringLiteral("1");
  r.Codice = QStringLiteral("LAT-0042");
  r.NomeProdotto = QStringLiteral("Yogurt bianco intero");
  r.Produttore = QStringLiteral("Caseificio Val Brenta");
  // This is the first 30 characters of Yogurt's 41-character type, the width the schedule holds.
  r.Tipologia = QStringLiteral("Latticini freschi da banco fri");
  r.Fornitore = QStringLiteral("Distribuzione Alimentare Nord");
  r.Recapito = QStringLiteral("ordini@dan-esempio.it");
  r.Documento = QStringLiteral("DDT n. 1187");
  // This is the first ten characters of "03/12/2025 (consegna)", with the rest dropped.
  r.DataAcquisto = QStringLiteral("03/12/2025");
  r.Costo = QStringLiteral("1,15");
  r.Collocazione = QStringLiteral("Cella frigo 2");
  r.Causale = QStringLiteral("Scadenza naturale");
  r.Descrizione = QStringLiteral("Yogurt da latte fresco");
  r.PrezzoConIva = QStringLiteral("2,08");
  r.Giacenza = QStringLiteral("24");
  r.Note = QStringLiteral("Tenere tra 0 e 4 gradi");
  r.DaSmaltire = QStringLiteral("No");
  // The escape keeps the accented letter independent of the source file's encoding.
  r.Pagato = QStringLiteral("S\u00EC");
  return r;
}

// Amounts agree: 0,85 times 12 is 10,20, and 1,20 plus 4% VAT is 1,248, written as 1,25.
TSchedaProdotto ProdottoCompleto() {
  TSchedaProdotto s;
  s.Codice = QStringLiteral("LAT-001");
  s.Tipologia = QStringLiteral("Latticini");
  s.NomeProdotto = QStringLiteral("Latte intero");
  s.Produttore = QStringLiteral("Caseificio Valle Verde");
  s.DataScadenza = QStringLiteral("15/01/2027");
  s.Descrizione = QStringLiteral("Latte fresco pastorizzato");
  s.Fornitore = QStringLiteral("Distribuzioni Rossi");
  s.Recapito = QStringLiteral("0461 123456");
  s.DataAcquisto = QStringLiteral("10/12/2026");
  s.Costo = QStringLiteral("0,85");
  s.Valore = QStringLiteral("10,20");
  s.Documento = QStringLiteral("Fattura 118");
  s.ModalitaOrdine = QStringLiteral("Telefono");
  s.Prezzo = QStringLiteral("1,20");
  s.PercIva = QStringLiteral("4");
  s.PrezzoConIva = QStringLiteral("1,25");
  s.Collocazione = QStringLiteral("Frigo 2");
  s.Giacenza = QStringLiteral("12");
  s.Sottoscorta = QStringLiteral("5");
  s.Altezza = QStringLiteral("25 cm");
  s.Larghezza = QStringLiteral("7 cm");
  s.Lunghezza = QStringLiteral("7 cm");
  s.Confezione = QStringLiteral("Bottiglia 1 l");
  s.Note = QStringLiteral("Consegna il martedì");
  s.File01 = QStringLiteral("certificato.pdf");
  s.DescFile01 = QStringLiteral("Certificato origine");
  s.Cartella = QStringLiteral("/dati/latte");
  s.CartellaDesc = QStringLiteral("Documenti fornitore");
  return s;
}

}  // namespace Campioni
