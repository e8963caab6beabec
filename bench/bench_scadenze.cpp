// The all-records schedule grid with 100,000 generated records (--records=N
// for another size): the grid fill and the export, against the same scan of
// the year's file on the same threads, one write of the export's bytes and
// ordinary buffered writers that write one row per call (see Griglie.h); and, apart,
// the core's record-by-record scan of the same file.

#include <benchmark/benchmark.h>

#include "app/Finestre.h"
#include "bench/Griglie.h"
#include "bench/Misure.h"
#include "bench/Scansioni.h"
#include "common/core/Ambiente.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/SchedaScadenza.h"
#include "schedule/ExpScadenzario.h"
#include "tools/generatori/Generatori.h"

namespace {

int gSchede = 100000;

QString Anno() { return PercorsoAnno(QStringLiteral("2026")); }

void BM_Scansione(benchmark::State& state) {
  for (auto _ : state) {
    TArchivio a = ApriArchivioScadenze(Anno());
    int n = 0;
    PerOgniScheda<TSchedaScadenza>(a, [&n](const TSchedaScadenza& s, int) {
      benchmark::DoNotOptimize(s);
      ++n;
    });
    a.Chiudi();
    if (n != gSchede) state.SkipWithError("wrong record count");
  }
  state.SetItemsProcessed(state.iterations() * gSchede);
}
BENCHMARK(BM_Scansione)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  gSchede = Misure::Record(argc, argv, gSchede);
  return BancoGriglie::Esegui<TfrmExpScadenzario>(
      argc, argv,
      {"schedule records", gSchede,
       [] {
         Generatori::ScriviArchivioScadenze(Anno(), gSchede);
         // The windows of the program, as at start-up.
         CreaFinestre();
       },
       // Given the year as the schedule window gives its open one.
       [](TfrmExpScadenzario& w) {
         w.FileAnno = Anno();
         w.Show();
       },
       [](const TfrmExpScadenzario& w) { return w.Griglia().rowCount(); },
       [] { return Ambiente::PercorsoProgramma(QStringLiteral("Scadenze_Articoli.xls")); },
       [] { return Anno(); },
       [] {
         TArchivio a = ApriArchivioScadenze(Anno());
         return Scansioni::InTrattiDecodificando<TSchedaScadenza>(a);
       },
       [] { DistruggiFinestre(); }});
}
