/*
 * Writes the spreadsheet export through one TUscitaEsportazione: the header, the data rows encoded
 * in parts by RigheInParti, the end, then Chiudi, with any exception on the way handed to Annulla.
 * Both public overloads run the same Scrivi. The view overload copies each row's QStringViews into
 * TTestoCella cells and runs on one thread. The cell overload lets RigheInParti use up to
 * kMassimoFili threads.
 */
#include "common/core/EsportazioneExcel.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "common/core/BloccoByte.h"
#include "common/core/EsportazioneParallela.h"
#include "common/core/UscitaEsportazione.h"

namespace {

// Threads that encode and write, the calling one among them: more wait for the disk.
constexpr int kMassimoFili = 5;

void Scrivi(const QString& percorso, const QString& nomeFoglio, const QList<ColonnaExcel>& colonne,
            int righe, const CelleEsportate& riga, int fili) {
  // Block b carries the header and later the end; handing it to u.Scrivi empties it, so it can be
  // reused for the end.
  TUscitaEsportazione u(percorso, AvanzoEsportazioneExcel);
  try {
    TBloccoByte b;
    ScriviIntestazioneExcel(b, nomeFoglio, colonne);
    u.Scrivi(b);
    // Which columns hold numbers, one flag per column.
    std::vector<char> numeri;
    numeri.reserve(size_t(colonne.size()));
    for (const ColonnaExcel& c : colonne) numeri.push_back(c.tipo == TipoColonnaExcel::Numero);
    RigheInParti(
        righe, fili,
        [&riga, &numeri](TBloccoByte& blocco, int da, int a) {
          // One cell array per part, reused for every row of that part; its size is the column
          // count, the N cells `riga` must fill.
          std::vector<TTestoCella> celle(numeri.size());
          for (int r = da; r < a; ++r) {
            riga(r, celle.data());
            ScriviRigaExcel(blocco, celle.data(), numeri.data(), celle.size());
          }
        },
        [&u](TBloccoByte& blocco) { u.Scrivi(blocco); });
    ScriviFineExcel(b);
    u.Scrivi(b);
    u.Chiudi();
  } catch (...) {
    // Catches Guasto and whatever `riga` throws alike, so the output can undo a file written aside
    // instead of leaving it half done.
    u.Annulla(std::current_exception());
  }
}

}  // namespace

void ScriviEsportazioneExcel(const QString& percorso, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne, int righe,
                             const RigaEsportata& riga) {
  std::vector<QStringView> viste(size_t(colonne.size()));
  Scrivi(
      percorso, nomeFoglio, colonne, righe,
      [&riga, &viste](int r, TTestoCella* celle) {
        riga(r, viste.data());
        std::copy(viste.begin(), viste.end(), celle);
      },
      1);
}

void ScriviEsportazioneExcel(const QString& percorso, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne, int righe,
                             const CelleEsportate& riga) {
  Scrivi(percorso, nomeFoglio, colonne, righe, riga, kMassimoFili);
}
