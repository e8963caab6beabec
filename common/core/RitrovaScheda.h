#pragma once
// The re-finding of the record a list's chosen line came from, in its data file.

#include <QString>

#include "common/core/Archivio.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/Testo.h"

// The double click's scan: every record of the file, listed or not, whose
// line, trimmed, equals the chosen line, trimmed (exactly), goes to
// carica(scheda, numero) in file order, so the last equal record is the one
// left on the card.
template <class S, class Riga, class Carica>
void RitrovaScheda(TArchivio& archivio, const QString& scelta, Riga riga, Carica carica) {
  const QString cercata = Trim(scelta);
  PerOgniScheda<S>(archivio, [&](const S& s, int numero) {
    if (Trim(riga(s)) == cercata) carica(s, numero);
  });
}

// The double click on a line that came from record `numero`: that record,
// read afresh, goes to carica(scheda, numero) when it still gives the chosen
// line, so of two records with the same line the one clicked is loaded.
// When the file has changed and it no longer does (or the number is out of
// the file), the scan above looks for the line instead.
template <class S, class Riga, class Carica>
void RitrovaScheda(TArchivio& archivio, const QString& scelta, int numero, Riga riga,
                   Carica carica) {
  if (numero >= 1 && numero <= archivio.Conta()) {
    S scheda;
    S::Decodifica(archivio.LeggiVista(numero), scheda);
    if (Trim(riga(static_cast<const S&>(scheda))) == Trim(scelta)) {
      carica(static_cast<const S&>(scheda), numero);
      return;
    }
  }
  RitrovaScheda<S>(archivio, scelta, riga, carica);
}
