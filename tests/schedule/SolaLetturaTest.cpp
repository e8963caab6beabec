// The schedule's grids and its scan of imminent expiries in a folder that can
// be read but not written: they show what the files hold.

#include <QDate>
#include <memory>

#include "common/core/ScadenzeImminenti.h"
#include "schedule/RiempimentoGriglie.h"
#include "tests/harness/Limiti.h"
#include "tests/schedule/SchedeGriglia.h"

using ScadenzeSolaLettura = QuorvelTest;

TEST_F(ScadenzeSolaLettura, GridsAndTheImminentScanReadTheFiles) {
  ScriviSchede(
      PercorsoAnno(QStringLiteral("2026")),
      {Scheda(QStringLiteral("12/12/2026"), QStringLiteral("09:00"), QStringLiteral("A"),
              QStringLiteral("3")),
       Scheda(QStringLiteral("20/12/2026"), QStringLiteral("10:00"), QStringLiteral("B"))});
  // From here on the folder can be read but not written, so every fill and the scan below must get
  // their rows by reading alone; the two cards had to be written before this line.
  CartellaSolaLettura solaLettura(cartella.path());
  const auto griglia = [](TipoGrigliaScadenze tipo) {
    return std::make_unique<TModelloGriglia>(ImpostazioniGrigliaScadenze(tipo).colonne);
  };
  auto archivio = griglia(TipoGrigliaScadenze::Archivio);
  // The archive grid is filled from the 2026 year file and shows both cards, the 12th and the 20th
  // of December.
  RiempiScadenzario(*archivio, PercorsoAnno(QStringLiteral("2026")));
  EXPECT_EQ(archivio->rowCount(), 2);
  auto giorno = griglia(TipoGrigliaScadenze::Giornaliere);
  // The day grid for 20/12/2026 keeps only the card of that day.
  RiempiGiornaliere(*giorno, QStringLiteral("20/12/2026"));
  EXPECT_EQ(giorno->rowCount(), 1);
  auto mese = griglia(TipoGrigliaScadenze::Mensili);
  RiempiMensili(*mese, QStringLiteral("01/12/2026"));
  // The month grid for the month that starts on 01/12/2026 holds both December cards.
  EXPECT_EQ(mese->rowCount(), 2);
  auto imminenti = griglia(TipoGrigliaScadenze::Imminenti);
  // A scan from 12/12/2026 finds one of the two cards imminent.
  const TEsitoImminenti esito = RiempiImminenti(*imminenti, QDate(2026, 12, 12));
  EXPECT_EQ(imminenti->rowCount(), 1);
  // Completa() must also hold: a folder that cannot be written is not a fault for a scan that only
  // reads. The faults are printed if it fails.
  EXPECT_TRUE(esito.Completa()) << DescrizioneGuasti(esito.guasti).toStdString();
}
