#pragma once
// The scans of a data file that the lists are filled from: every record in
// order, or runs of records worked on in parallel into lines.

#include <QString>
#include <type_traits>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/Campi.h"
#include "common/core/OrdineElenco.h"
#include "common/core/RigaElenco.h"

// Every record of the file in order, decoded into one reused record:
// azione(scheda, numero) with numero counted from 1. Read failures throw a
// Guasto; what the action gathered until then stays with the caller.
template <class S, class Azione>
void PerOgniScheda(TArchivio& archivio, Azione azione) {
  const int n = archivio.Conta();
  S scheda;
  for (int i = 1; i <= n; ++i) {
    S::Decodifica(archivio.LeggiVista(i), scheda);
    azione(static_cast<const S&>(scheda), i);
  }
}

// The fill of a list: every record of the file that scegli(scheda, stato)
// takes gives its line, built with `forma` straight from the record's bytes,
// with its number, appended to `righe`. Only the fields `campi` are decoded
// into the record scegli sees. Runs of records are worked on in parallel
// (InTratti), each with a Stato of its own that unisci(stato) takes in file
// order; scegli must only read what it shares. A read failure keeps in
// `righe` the lines of the records before it (as unisci has seen their
// states) and throws the Guasto, as a scan in order would.
struct TNessunoStato {};
template <class S, class Stato = TNessunoStato, class Scegli, class Unisci>
requires std::is_invocable_r_v<bool, const Scegli&, const S&, Stato&>
void RaccogliElenco(TArchivio& archivio, const TFormaRiga<S>& forma,
                    const std::vector<QString S::*>& campi, const Scegli& scegli, Unisci unisci,
                    TRigheElenco& righe) {
  const std::vector<TCampo<S>> decodificati = CampiScelti(S::Campi(), campi);
  const TScritturaRiga& scrittura = forma.Scrittura();
  struct TRaccolta {
    TRigheElenco righe;
    Stato stato{};
  };
  InTratti<TRaccolta>(
      archivio,
      [&](const TArchivio& lettura, TTratto tratto, TRaccolta& mia) {
        S scheda;
        std::vector<char> blocco;
        PerOgniRecord(lettura, tratto, blocco, [&](const char* record, int numero) {
          for (const auto& c : decodificati)
            LeggiCampoIn(record + c.Offset, c.Larghezza, scheda.*(c.Membro));
          if (scegli(static_cast<const S&>(scheda), mia.stato))
            mia.righe.Chiudi(scrittura.Scrivi(record, mia.righe.Spazio(scrittura.Massimo())),
                             numero);
        });
        // Sorted here, on the run's own thread; the runs are then merged.
        mia.righe.Stringi();
        mia.righe.Ordina();
      },
      [&](TRaccolta& mia) {
        righe.Accoda(std::move(mia.righe));
        unisci(mia.stato);
      });
}

// The same for a fill that keeps nothing but its lines: scegli(scheda).
template <class S, class Scegli>
requires std::is_invocable_r_v<bool, const Scegli&, const S&>
void RaccogliElenco(TArchivio& archivio, const TFormaRiga<S>& forma,
                    const std::vector<QString S::*>& campi, const Scegli& scegli,
                    TRigheElenco& righe) {
  RaccogliElenco<S>(
      archivio, forma, campi, [&scegli](const S& s, TNessunoStato&) { return scegli(s); },
      [](TNessunoStato&) {}, righe);
}
