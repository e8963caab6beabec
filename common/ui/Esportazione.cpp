/*
 * Runs a grid export. It asks for confirmation, writes the grid's rows into the file in the
 * program folder, reports either success or an incomplete read, and offers to open the file. Any
 * std::exception thrown along the way ends in one warning message.
 */
#include "common/ui/Esportazione.h"

#include <stdexcept>

#include "common/core/Ambiente.h"
#include "common/ui/Griglia.h"
#include "common/ui/Messaggi.h"
#include "common/ui/OpenURL.h"

void EsportazioneExcel(const QString& nomeFile, const QString& nomeFoglio,
                       const QList<ColonnaExcel>& colonne, const TModelloGriglia& griglia,
                       const QString& letturaIncompleta) {
  const QString domanda =
      QStringLiteral(
          "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
          "del numero di schede presenti in archivio.") +
      kCrLfCrLf + QStringLiteral("Si vuole esportare i dati adesso?");
  if (MessageDlg(domanda, TipoMessaggio::Conferma, Pulsanti::SiNo) == Risposta::No) return;

  try {
    const QString percorso = Ambiente::PercorsoProgramma(nomeFile);
    const int colonneGriglia = griglia.columnCount();
    // Grid columns 1 to colonne.size() are read, since column 0 is the running number, so the grid
    // must have more columns than there are titles. For example, with 5 grid columns at most 4 are
    // exported.
    if (colonne.size() >= colonneGriglia)
      throw std::invalid_argument("more exported columns than grid columns");
    ScriviEsportazioneExcel(percorso, nomeFoglio, colonne, griglia.rowCount(),
                            [&griglia, &colonne](int riga, TTestoCella* celle) {
                              griglia.VisteRiga(riga, 1, int(colonne.size()), celle);
                            });
    const QString esito =
        letturaIncompleta.isEmpty()
            ? QStringLiteral("Le schede in archivio sono state esportate con successo.")
            : kEsportazioneIncompleta + kCrLfCrLf + letturaIncompleta;
    const QString apri = esito + kCrLfCrLf + QStringLiteral("Si vuole aprire il file di Excel?");
    // Any answer other than No opens the file, with its path inside double quotes.
    if (MessageDlg(apri, TipoMessaggio::Conferma, Pulsanti::SiNo) != Risposta::No)
      TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
  } catch (const std::exception& e) {
    ShowMessage(MessaggioGuasto(
        QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") + kLfCrLfCr +
            QStringLiteral("Accertarsi che il file di Excel non sia già aperto."),
        e));
  }
}
