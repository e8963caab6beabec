// The all-records schedule grid with 100,000 generated records (--records=N
// for another size): the fill
// (from the show handler's start to the grid laid out and painted, offscreen),
// the export of the filled grid and both together; as yardsticks, the core's
// scan of the same file (read and decode into one reused record) and one
// write of the export's bytes.

#include <benchmark/benchmark.h>

#include "app/Finestre.h"
#include "bench/Generatori.h"
#include "bench/Griglie.h"
#include "bench/Misure.h"
#include "common/core/Ambiente.h"
#include "common/core/Elenchi.h"
#include "common/core/SchedaScadenza.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/Scadenzario.h"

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
         // The grid reads the year open in the schedule window.
         CreaFinestre();
         frmScadenzario->lblFile->setText(Anno());
       },
       [](TfrmExpScadenzario& w) { w.Show(); },
       [](const TfrmExpScadenzario& w) { return w.Griglia().RowCount(); },
       [] { return Ambiente::PercorsoProgramma(QStringLiteral("Scadenze_Articoli.xls")); },
       [] { DistruggiFinestre(); }});
}
