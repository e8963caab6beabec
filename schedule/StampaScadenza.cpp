/*
 * Builds the printed sheet of a schedule card: RigheScadenza turns a record into label and value
 * rows, and StampaScadenza hands them, with the sheet's title, to StampaScheda.
 */
#include "schedule/StampaScadenza.h"

#include "common/core/Testo.h"

TRigheScheda RigheScadenza(const TSchedaScadenza& s) {
  const QString euro = QStringLiteral("€ ");
  const QString spazio = QStringLiteral(" ");
  // A flag text that LeggiFlag cannot read prints as the text of false.
  const auto flag = [](const QString& testo) {
    return TestoFlag(LeggiFlag(testo).value_or(false));
  };
  // The date row joins day, month and year with spaces rather than using DataScadenza. Both
  // amounts carry the euro prefix even when the field is empty, and the padding rows hold a single
  // space on each side.
  return {{
      {QStringLiteral("Data scadenza:"),
       Trim(s.Giorno) + spazio + Trim(s.Mese) + spazio + Trim(s.Anno)},
      {QStringLiteral("Ora scadenza:"), ComponiOraScadenza(s.Ore, s.Minuti)},
      {QStringLiteral("Giorni preavviso:"), Trim(s.GiorniPreavviso)},
      {QStringLiteral("Codice articolo:"), Trim(s.Codice)},
      {QStringLiteral("Nome prodotto:"), Trim(s.NomeProdotto)},
      {QStringLiteral("Produttore:"), Trim(s.Produttore)},
      {QStringLiteral("Tipologia:"), Trim(s.Tipologia)},
      {QStringLiteral("Fornitore:"), Trim(s.Fornitore)},
      {QStringLiteral("Recapito preferenziale:"), Trim(s.Recapito)},
      {QStringLiteral("Estremi documento di acquisto:"), Trim(s.Documento)},
      {QStringLiteral("Data acquisto:"), Trim(s.DataAcquisto)},
      {QStringLiteral("Costo:"), euro + Trim(s.Costo)},
      {QStringLiteral("Collocazione in magazzino:"), Trim(s.Collocazione)},
      {QStringLiteral("Causale scadenza:"), Trim(s.Causale)},
      {QStringLiteral("Descrizione prodotto:"), Trim(s.Descrizione)},
      {QStringLiteral("Prezzo IVA inclusa:"), euro + Trim(s.PrezzoConIva)},
      {QStringLiteral("Giacenza:"), Trim(s.Giacenza)},
      {QStringLiteral("Note:"), Trim(s.Note)},
      {QStringLiteral("Merce da smaltire:"), flag(s.DaSmaltire)},
      {QStringLiteral("Pagamento effettuato:"), flag(s.Pagato)},
      {spazio, spazio},
      {spazio, spazio},
      {spazio, spazio},
      {spazio, spazio},
  }};
}

void StampaScadenza(QWidget* parent, const TSchedaScadenza& scheda) {
  StampaScheda(parent, QStringLiteral("SCHEDA SCADENZA"), RigheScadenza(scheda));
}
