#pragma once
// The re-finding of the record a list's chosen line came from, in its data file.

#include <QString>

#include "common/core/Archivio.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/Testo.h"

// The double click's scan: every record of the file, listed or not, whose
// line, trimmed, equals the chosen line, trimmed (exactly), goes to
// carica(scheda, numero) in file order, so the last equal record is the one
// left on the card. Gives how many went.
template <class S, class Riga, class Carica>
int RitrovaScheda(TArchivio& archivio, const QString& scelta, Riga riga, Carica carica) {
  const QString cercata = Trim(scelta);
  int trovate = 0;
  PerOgniScheda<S>(archivio, [&](const S& s, int numero) {
    if (Trim(riga(s)) != cercata) return;
    ++trovate;
    carica(s, numero);
  });
  return trovate;
}

// The double click on a line that came from record `numero`: that record,
// read afresh and alone, goes to carica(scheda, numero) whatever it holds
// now. Records are never deleted or moved (a save rewrites in place, a new
// card is appended), so the number still names the line's product when
// another workstation has changed its text since the list was filled. When
// the record cannot be read, or is past the end of a file that was cut or
// replaced meanwhile, this throws a Guasto with the file and the cause, and
// carica is not called. A line without a number (0) is looked for with the
// scan above; none equal to it throws too.
template <class S, class Riga, class Carica>
void RitrovaScheda(TArchivio& archivio, const QString& scelta, int numero, Riga riga,
                   Carica carica) {
  if (numero < 1) {
    if (RitrovaScheda<S>(archivio, scelta, riga, carica) == 0)
      throw Guasto(archivio.Percorso(), Causa::Altro,
                   QStringLiteral("nessuna scheda dell'archivio corrisponde più alla riga scelta"),
                   QStringLiteral("Riga senza scheda in %1").arg(archivio.Percorso()));
    return;
  }
  const int conta = archivio.Conta();
  if (numero > conta)
    OltreLaFine(
        archivio.Percorso(), numero,
        conta == 0
            ? QStringLiteral("la scheda n. %1 non esiste più: l'archivio ora è vuoto").arg(numero)
            : QStringLiteral("la scheda n. %1 non esiste più: l'archivio ora ne contiene %2")
                  .arg(numero)
                  .arg(conta));
  const S scheda = S::Decodifica(archivio.Leggi(numero));
  carica(scheda, numero);
}
