// The imminent grid: what it lists on a given day, across the year's end,
// and what it says when a file cannot be read.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "common/ui/Esportazione.h"
#include "common/ui/Messaggi.h"
#include "schedule/ExpImminenti.h"
#include "schedule/RiempimentoGriglie.h"
#include "tests/harness/Harness.h"
#include "tests/schedule/SchedeGriglia.h"

namespace {

class ImminentiGriglia : public QuorvelTest {
 protected:
  TModelloGriglia g{ImpostazioniGrigliaScadenze(TipoGrigliaScadenze::Imminenti).colonne};
};

}  // namespace

TEST_F(ImminentiGriglia, TheNoticeDecidesFromItsFirstDayToTheExpiryDay) {
  TSchedaScadenza nonConverte = Scheda("31/02/2026", "09:00", "data impossibile", "99");
  TSchedaScadenza preavvisoVuoto = Scheda("12/12/2026", "09:00", "preavviso vuoto", "");
  ScriviSchede(Percorso("2026.sca"),
               {Scheda("22/12/2026", "08:00", "tra dieci, 10", "10"),
                Scheda("13/12/2026", "08:00", "domani, 0", "0"), nonConverte,
                Scheda("12/12/2026", "23:59", "oggi, 0", "0"),
                Scheda("22/12/2026", "07:00", "tra dieci, 9", "9"), preavvisoVuoto,
                Scheda("11/12/2026", "08:00", "ieri, 30", "30"),
                Scheda("01/01/2026", "08:00", "gennaio, 365", "365"),
                Scheda("31/12/2026", "08:00", "fine anno, 19", "19")});
  const TEsitoImminenti esito = RiempiImminenti(g, QDate(2026, 12, 12));
  // The records that do not convert are skipped and the scan goes on.
  EXPECT_EQ(esito.scartate, 2);
  EXPECT_TRUE(esito.Completa());
  EXPECT_EQ(Colonna(g, 3), (QStringList{"oggi, 0", "tra dieci, 10", "fine anno, 19"}));
  EXPECT_EQ(Colonna(g, 0), (QStringList{"2", "1", "3"}));
  EXPECT_EQ(Riga(g, 1), RigaAttesa(Scheda("22/12/2026", "08:00", "tra dieci, 10", "10"), 1, true));
}

TEST_F(ImminentiGriglia, OnTwentyEighthDecemberNextJanuaryFollowsThisYear) {
  ScriviSchede(Percorso("2027.sca"), {Scheda("03/01/2027", "09:00", "gennaio prossimo", "7"),
                                      Scheda("20/01/2027", "09:00", "troppo lontano", "7")});
  ScriviSchede(Percorso("2026.sca"), {Scheda("30/12/2026", "18:00", "fine anno", "5"),
                                      Scheda("28/12/2026", "10:00", "oggi", "0")});
  RiempiImminenti(g, QDate(2026, 12, 28));
  EXPECT_EQ(Colonna(g, 3), (QStringList{"oggi", "fine anno", "gennaio prossimo"}));
  EXPECT_EQ(Colonna(g, 0), (QStringList{"2", "1", "3"}));
  // The key column keeps its text: no year in it.
  EXPECT_EQ(Colonna(g, 20), (QStringList{"12281000", "12301800", "01030900"}));
  // A later year without a file gets none.
  EXPECT_FALSE(QFileInfo::exists(Percorso("2028.sca")));
}

TEST_F(ImminentiGriglia, AMissingYearFileIsCreatedEmptyAndListsNothing) {
  const TEsitoImminenti esito = RiempiImminenti(g, QDate(2026, 12, 12));
  EXPECT_EQ(g.rowCount(), 0);
  EXPECT_TRUE(esito.Completa());
  EXPECT_TRUE(QFileInfo::exists(Percorso("2026.sca")));
}

TEST_F(ImminentiGriglia, TheWindowSaysSoWhenAFileCannotBeRead) {
  ASSERT_TRUE(QDir().mkpath(Percorso("2026.sca")));
  ScriviSchede(Percorso("2027.sca"), {Scheda("05/01/2027", "10:00", "gennaio", "30")});
  ASSERT_TRUE(QDir().mkpath(Percorso("2028.sca")));
  TfrmExpImminenti w;
  w.Show();
  // The message waits until the window is on screen.
  EXPECT_TRUE(messaggi.mostrati.empty());
  QCoreApplication::processEvents();
  // What could be read is listed; the one warning is every fill's, with each
  // file that could not be read and why.
  EXPECT_EQ(Colonna(w.Griglia(), 3), QStringList{"gennaio"});
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            kLetturaIncompleta + kLfCrLfCr +
                QStringLiteral("File \"2026.sca\": al posto del file c'è una cartella.\n"
                               "File \"2028.sca\": al posto del file c'è una cartella."));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  // Its export is not called complete.
  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  w.cmdEsportaClick();
  ASSERT_EQ(messaggi.mostrati.size(), 3u);
  EXPECT_TRUE(messaggi.mostrati[2].testo.startsWith(kEsportazioneIncompleta))
      << messaggi.mostrati[2].testo.toStdString();
  EXPECT_TRUE(messaggi.mostrati[2].testo.contains(QStringLiteral("2026.sca")));
  w.Close();

  // Everything read: no message, and the export's success.
  ASSERT_TRUE(QDir().rmdir(Percorso("2026.sca")));
  ASSERT_TRUE(QDir().rmdir(Percorso("2028.sca")));
  messaggi.mostrati.clear();
  TfrmExpImminenti v;
  v.Show();
  EXPECT_EQ(v.Griglia().rowCount(), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  v.cmdEsportaClick();
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_TRUE(messaggi.mostrati[1].testo.startsWith(
      QStringLiteral("Le schede in archivio sono state esportate con successo.")));
}
