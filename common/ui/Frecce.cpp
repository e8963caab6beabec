#include "common/ui/Frecce.h"

#include <QLabel>
#include <algorithm>
#include <exception>

#include "common/core/Testo.h"
#include "common/ui/Messaggi.h"

void EseguiFreccia(Freccia freccia, QLabel* lblPosizione, const TRegoleFrecce& regole) {
  try {
    TArchivio archivio = regole.apri();
    const QString posizione = Trim(lblPosizione->text());
    // Record 1 has no previous one: the file's size is not even asked.
    if (freccia == Freccia::Precedente && posizione == QLatin1String("1")) return;
    const int n = NumeroPosizione(posizione).value_or(0);
    const int conta = archivio.Conta();
    if (conta == 0) {
      archivio.Chiudi();
      if (freccia == Freccia::Successiva && regole.successivaSvuota) lblPosizione->clear();
      MessageDlg(kArchivioVuoto, TipoMessaggio::Informazione, Pulsanti::OkAnnulla);
      return;
    }
    int record = 0;
    switch (freccia) {
      case Freccia::Prima: record = 1; break;
      // Past the end of a file another workstation cut (or replaced): the
      // record before the end is the last one.
      case Freccia::Precedente: record = n == 0 ? 1 : std::min(n - 1, conta); break;
      case Freccia::Successiva: record = n >= conta ? 0 : n + 1; break;
      case Freccia::Ultima: record = conta; break;
    }
    if (record == 0) return;
    regole.carica(archivio, record);
  } catch (const std::exception& e) {
    regole.errore(e);
  }
}
