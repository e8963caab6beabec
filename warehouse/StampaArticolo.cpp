/*
 * Turns a product record into the information sheet's caption and value rows, then sends them
 * either to StampaScheda on a parent widget or into a TReport exported as PDF. Both routes use the
 * same title and the same RigheArticolo rows, so the printed and PDF sheets match row for row.
 */
#include "warehouse/StampaArticolo.h"

#include "common/core/Ambiente.h"
#include "common/ui/Messaggi.h"
#include "common/ui/OpenURL.h"
#include "common/ui/Report.h"

namespace {

const QString kTitolo = QStringLiteral("SCHEDA ARTICOLO");

// Four fixed strings passed to EsportaPdf on every export; the product's data never changes them.
TImpostazioniPdf ImpostazioniPdf() {
  return {QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"),
          QStringLiteral("Quorvel"), QStringLiteral("Quorvel")};
}

}  // namespace

TRigheScheda RigheArticolo(const TSchedaProdotto& s) {
  // Money values are joined to this prefix as text, not reformatted as numbers: a Costo of "12,50"
  // shows as "€ 12,50", and an empty one still shows "€ ".
  const QString euro = QStringLiteral("€ ");
  return {{
      {QStringLiteral("Codice articolo:"), s.Codice},
      {QStringLiteral("Tipologia:"), s.Tipologia},
      {QStringLiteral("Nome prodotto:"), s.NomeProdotto},
      {QStringLiteral("Produttore:"), s.Produttore},
      {QStringLiteral("Descrizione:"), s.Descrizione},
      {QStringLiteral("Data scadenza:"), s.DataScadenza},
      {QStringLiteral("Fornitore:"), s.Fornitore},
      {QStringLiteral("Recapito preferenziale:"), s.Recapito},
      {QStringLiteral("Data acquisto:"), s.DataAcquisto},
      {QStringLiteral("Documento acquisto:"), s.Documento},
      {QStringLiteral("Modalità ordine merce:"), s.ModalitaOrdine},
      {QStringLiteral("Giacenza:"), s.Giacenza},
      {QStringLiteral("Costo:"), euro + s.Costo},
      {QStringLiteral("Valore (costo x giacenza):"), euro + s.Valore},
      {QStringLiteral("Preavviso sottoscorta:"), s.Sottoscorta + QStringLiteral(" pezzi rimasti")},
      {QStringLiteral("Prezzo:"), euro + s.Prezzo},
      {QStringLiteral("Aliquota IVA:"), s.PercIva},
      {QStringLiteral("Prezzo con IVA:"), euro + s.PrezzoConIva},
      {QStringLiteral("Collocazione in magazzino:"), s.Collocazione},
      {QStringLiteral("Altezza:"), s.Altezza},
      {QStringLiteral("Larghezza:"), s.Larghezza},
      {QStringLiteral("Lunghezza:"), s.Lunghezza},
      {QStringLiteral("Confezione:"), s.Confezione},
      {QStringLiteral("Note:"), s.Note},
  }};
}

void StampaArticolo(QWidget* parent, const TSchedaProdotto& scheda) {
  StampaScheda(parent, kTitolo, RigheArticolo(scheda));
}

void CreaPdfArticolo(QWidget* /*parent*/, const TSchedaProdotto& scheda) {
  // The same file name in the program folder every time, so each export targets the one
  // Articolo.pdf.
  const QString percorso = Ambiente::PercorsoProgramma(QStringLiteral("Articolo.pdf"));
  TReport report(QString::fromLatin1(kDesignScheda));
  StampaScheda(report, kTitolo, RigheArticolo(scheda));
  // A file that cannot be written has had its message; nothing to ask then.
  if (!report.EsportaPdf(percorso, ImpostazioniPdf())) return;
  // Reached only after a successful export, and only the Sì answer goes on to open the file.
  const Risposta r =
      MessageDlg(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.") +
                     kCrLfCrLf + QStringLiteral("Si vuole aprire il file?"),
                 TipoMessaggio::Conferma, Pulsanti::SiNo);
  if (r == Risposta::No) return;
  TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
}
