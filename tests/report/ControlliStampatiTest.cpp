// A value stored with line breaks, tabs and other control characters (pasted
// into a one-line field) on the card sheets, printed and as PDF: one line per
// row, each control character a blank, as the card's own fields show it.

#include <functional>
#include <vector>

#include "schedule/StampaScadenza.h"
#include "tests/harness/Campioni.h"
#include "tests/report/Aiuti.h"
#include "warehouse/StampaArticolo.h"

namespace {

// CR, LF, CR LF, a tab, DEL and a C1 control. (Words of a few letters: the
// PDF reader takes a lone blank between single letters for kerning.)
const QString kSpezzato = QStringLiteral("Uno\r\n\r\nDue\nTre");
const QString kControlli = QStringLiteral("Alfa\rBeta\tGamma\u007FDelta\u008DEpsilon");

}  // namespace

using ControlliStampati = ReportTest;

TEST_F(ControlliStampati, EachControlCharacterIsABlankOnTheRowsOwnLine) {
  RICHIEDE_STRUMENTI_PDF();
  TSchedaProdotto prodotto = Campioni::ProdottoCompleto();
  prodotto.Codice = kSpezzato;
  prodotto.Note = kControlli;
  TSchedaScadenza scadenza = Campioni::YogurtScadenza();
  scadenza.Codice = kSpezzato;
  scadenza.Note = kControlli;
  struct Caso {
    const char* nome;
    std::function<QString()> stampa;  // the PDF file made
  };
  const std::vector<Caso> casi = {
      {"Crea PDF",
       [&] {
         messaggi.Rispondi(Risposta::No);
         CreaPdfArticolo(nullptr, prodotto);
         return Percorso("Articolo.pdf");
       }},
      {"product card print",
       [&] {
         StampaArticolo(nullptr, prodotto);
         return stampa.fileProdotti.last();
       }},
      {"schedule card print",
       [&] {
         StampaScadenza(nullptr, scadenza);
         return stampa.fileProdotti.last();
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const QStringList righe = TestoPdf(c.stampa()).split(QLatin1Char('\n'));
    EXPECT_TRUE(righe.contains(QStringLiteral("Codice articolo: Uno Due Tre")))
        << righe.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(righe.contains(QStringLiteral("Note: Alfa Beta Gamma Delta Epsilon")))
        << righe.join(QLatin1Char('\n')).toStdString();
    // Nothing of the value on a line of its own.
    EXPECT_FALSE(righe.contains(QStringLiteral("Due")))
        << righe.join(QLatin1Char('\n')).toStdString();
  }
  // The records keep what they hold.
  EXPECT_EQ(prodotto.Codice, kSpezzato);
  EXPECT_EQ(scadenza.Note, kControlli);
}
