// The product card's "Stampa" and "Crea PDF": the rows of the sheet, the
// printed page, Articolo.pdf, the question and the opener.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "common/core/Ambiente.h"
#include "common/ui/Report.h"
#include "tests/harness/Campioni.h"
#include "tests/harness/Limiti.h"
#include "tests/report/Aiuti.h"
#include "warehouse/StampaArticolo.h"

namespace {

// Tests the product card's print and PDF export: the rows the sheet is built from, the printed
// page behind the print dialog, and Articolo.pdf with its open question and opener. The fixture
// records the print dialogs and produced files in stampa, the messages shown in messaggi, and the
// open requests in aperture. Each test calls StampaArticolo or CreaPdfArticolo and then checks
// those records and the file text. Blocked writes are also covered: a folder, a pipe, or a full
// disk where the PDF should go. kDomanda is the exact text of the question asked after a
// successful export.
const QString kDomanda = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
    "Si vuole aprire il file?");

// Row labels in sheet order; index n matches row n of RigheArticolo and of kValoriCompilata, and
// each printed line is the label, one space, then the value.
const char* const kDidascalie[24] = {"Codice articolo:",
                                     "Tipologia:",
                                     "Nome prodotto:",
                                     "Produttore:",
                                     "Descrizione:",
                                     "Data scadenza:",
                                     "Fornitore:",
                                     "Recapito preferenziale:",
                                     "Data acquisto:",
                                     "Documento acquisto:",
                                     "Modalità ordine merce:",
                                     "Giacenza:",
                                     "Costo:",
                                     "Valore (costo x giacenza):",
                                     "Preavviso sottoscorta:",
                                     "Prezzo:",
                                     "Aliquota IVA:",
                                     "Prezzo con IVA:",
                                     "Collocazione in magazzino:",
                                     "Altezza:",
                                     "Larghezza:",
                                     "Lunghezza:",
                                     "Confezione:",
                                     "Note:"};

// The values Campioni::ProdottoCompleto() is expected to give, with money as "€ " plus a comma
// decimal and the stock notice with its " pezzi rimasti" suffix.
const QStringList kValoriCompilata = {"LAT-001",
                                      "Latticini",
                                      "Latte intero",
                                      "Caseificio Valle Verde",
                                      "Latte fresco pastorizzato",
                                      "15/01/2027",
                                      "Distribuzioni Rossi",
                                      "0461 123456",
                                      "10/12/2026",
                                      "Fattura 118",
                                      "Telefono",
                                      "12",
                                      "€ 0,85",
                                      "€ 10,20",
                                      "5 pezzi rimasti",
                                      "€ 1,20",
                                      "4",
                                      "€ 1,25",
                                      "Frigo 2",
                                      "25 cm",
                                      "7 cm",
                                      "7 cm",
                                      "Bottiglia 1 l",
                                      "Consegna il martedì"};

}  // namespace

using StampaArticoloTest = ReportTest;

TEST_F(StampaArticoloTest, TheRowsOfABlankAndOfAFilledCard) {
  // A default TSchedaProdotto has every field empty, so its rows show only the fixed text the
  // sheet adds around values.
  const TRigheScheda vuota = RigheArticolo(TSchedaProdotto{});
  const TRigheScheda piena = RigheArticolo(Campioni::ProdottoCompleto());
  for (int n = 0; n < 24; ++n) {
    // Failures report the 1-based row number, matching the sheet as read.
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(vuota[n].didascalia, QString::fromUtf8(kDidascalie[n]));
    EXPECT_EQ(piena[n].didascalia, QString::fromUtf8(kDidascalie[n]));
    EXPECT_EQ(piena[n].valore, kValoriCompilata[n]);
    // A blank card keeps the euro prefixes and the stock suffix.
    const QString atteso = (n == 12 || n == 13 || n == 15 || n == 17) ? QStringLiteral("€ ")
                           : n == 14 ? QStringLiteral(" pezzi rimasti")
                                     : QString();
    EXPECT_EQ(vuota[n].valore, atteso);
  }
}

TEST_F(StampaArticoloTest, StampaPrintsTheSheetAfterTheDialog) {
  RICHIEDE_STRUMENTI_PDF();
  StampaArticolo(nullptr, Campioni::ProdottoCompleto());
  // The print dialog comes first, and one confirmed print yields exactly one produced file.
  EXPECT_EQ(stampa.dialoghi, 1);
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  // Printing neither shows a message nor asks to open anything.
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_TRUE(aperture.empty());
  EXPECT_EQ(InfoPdf(stampa.fileProdotti[0]).value("Pages"), QStringLiteral("1"));
  // The PDF's extracted text is split into lines, so each label and value must stay together on
  // one line.
  const QStringList righe = TestoPdf(stampa.fileProdotti[0]).split(QLatin1Char('\n'));
  EXPECT_TRUE(righe.contains(QStringLiteral("SCHEDA ARTICOLO")));
  for (int n = 0; n < 24; ++n)
    EXPECT_TRUE(
        righe.contains(QString::fromUtf8(kDidascalie[n]) + QLatin1Char(' ') + kValoriCompilata[n]))
        << kDidascalie[n];
  // The footer carries the moment the test clock reads when printing.
  EXPECT_TRUE(
      righe.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
  // The attached files and folder are not on the sheet.
  const QString tutto = righe.join(QLatin1Char('\n'));
  EXPECT_FALSE(tutto.contains(QStringLiteral("certificato")));
  EXPECT_FALSE(tutto.contains(QStringLiteral("Documenti fornitore")));

  // Declining the dialog still counts as a dialog, but no second file is produced and no message
  // appears.
  stampa.conferma = false;
  StampaArticolo(nullptr, Campioni::ProdottoCompleto());
  EXPECT_EQ(stampa.dialoghi, 2);
  EXPECT_EQ(stampa.fileProdotti.size(), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(StampaArticoloTest, CreaPdfWritesArticoloPdfAsksAndOpensIt) {
  RICHIEDE_STRUMENTI_PDF();
  // The PDF path is fixed: Articolo.pdf inside the folder Percorso points at.
  const QString file = Percorso("Articolo.pdf");
  CreaPdfArticolo(nullptr, Campioni::ProdottoCompleto());

  // After a successful write there is exactly one question, a yes/no confirmation, and the default
  // answer opens the file.
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, kDomanda);
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Conferma);
  EXPECT_EQ(messaggi.mostrati[0].pulsanti, Pulsanti::SiNo);
  ASSERT_EQ(aperture.size(), 1u);
  // The opener gets the path wrapped in double quotes as its target and the same path as a
  // local-file URL.
  EXPECT_EQ(aperture[0].target, QLatin1Char('"') + file + QLatin1Char('"'));
  EXPECT_EQ(aperture[0].indirizzo, QUrl::fromLocalFile(file));
  // Export to PDF goes around the print dialog entirely.
  EXPECT_EQ(stampa.dialoghi, 0);

  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The first five bytes must be the PDF header, so the file is a real PDF rather than just
  // something at that path.
  EXPECT_TRUE(f.read(5) == "%PDF-");
  const auto info = InfoPdf(file);
  // Both title and subject metadata are set to the same text.
  EXPECT_EQ(info.value("Title"), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(info.value("Subject"), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(info.value("Pages"), QStringLiteral("1"));
  const QStringList righe = TestoPdf(file).split(QLatin1Char('\n'));
  EXPECT_TRUE(righe.contains(QStringLiteral("SCHEDA ARTICOLO")));
  for (int n = 0; n < 24; ++n)
    EXPECT_TRUE(
        righe.contains(QString::fromUtf8(kDidascalie[n]) + QLatin1Char(' ') + kValoriCompilata[n]))
        << kDidascalie[n];

  // Again, with a changed value and the answer No: overwritten, not opened.
  TSchedaProdotto s = Campioni::ProdottoCompleto();
  s.NomeProdotto = QStringLiteral("Latte parzialmente scremato");
  // Answering No still asks the question but adds no open request, and the file is rewritten with
  // the new product name.
  messaggi.Rispondi(Risposta::No);
  CreaPdfArticolo(nullptr, s);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[1].testo, kDomanda);
  EXPECT_EQ(aperture.size(), 1u);
  const QString testo = TestoPdf(file);
  EXPECT_TRUE(testo.contains(QStringLiteral("Nome prodotto: Latte parzialmente scremato")));
  EXPECT_FALSE(testo.contains(QStringLiteral("Nome prodotto: Latte intero")));
}

// A blank card still produces a readable PDF whose rows hold only the fixed prefix and suffix
// text, matched as the extractor returns the lines.
TEST_F(StampaArticoloTest, ABlankCardMakesAPdfToo) {
  RICHIEDE_STRUMENTI_PDF();
  CreaPdfArticolo(nullptr, TSchedaProdotto{});
  const QStringList righe = TestoPdf(Percorso("Articolo.pdf")).split(QLatin1Char('\n'));
  EXPECT_TRUE(righe.contains(QStringLiteral("Costo: €")));
  EXPECT_TRUE(righe.contains(QStringLiteral("Preavviso sottoscorta: pezzi rimasti")));
  EXPECT_TRUE(righe.contains(QStringLiteral("Codice articolo:")));
}

// No PDF is read here, so this test does not need the PDF tools.
TEST_F(StampaArticoloTest, APdfThatCannotBeWrittenGivesAMessageAndNoQuestion) {
  const QString file = Percorso("Articolo.pdf");
  // A folder is created under the PDF's name so writing the file must fail.
  ASSERT_TRUE(QDir().mkpath(file));
  CreaPdfArticolo(nullptr, Campioni::ProdottoCompleto());
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  // The warning is the general PDF error text, the kLfCrLfCr separator, and a cause line naming
  // only the file's base name.
  EXPECT_EQ(messaggi.mostrati[0].testo,
            MessaggioErrorePdf() + kLfCrLfCr +
                QStringLiteral("File \"Articolo.pdf\": al posto del file c'è una cartella."));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_TRUE(aperture.empty());
  // The folder is left as it was, neither removed nor replaced.
  EXPECT_TRUE(QFileInfo(file).isDir());
}

// A pipe in the PDF's place is neither waited on (nobody reads it) nor
// replaced: the message names it.
TEST_F(StampaArticoloTest, APipeInThePdfsPlaceIsRefusedWithItsCause) {
  // The path is encoded for the POSIX calls below.
  const QByteArray tubo = QFile::encodeName(Percorso("Articolo.pdf"));
  ASSERT_EQ(mkfifo(tubo.constData(), 0600), 0);
  CreaPdfArticolo(nullptr, Campioni::ProdottoCompleto());
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            MessaggioErrorePdf() + kLfCrLfCr +
                QStringLiteral("File \"Articolo.pdf\": non è un file di dati."));
  // lstat inspects the entry itself, showing the pipe is still there and is still a FIFO.
  struct stat s {};
  EXPECT_EQ(lstat(tubo.constData(), &s), 0);
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
  EXPECT_TRUE(aperture.empty());
}

TEST_F(StampaArticoloTest, ThePdfAndAPrintToAFileOnAFullDiskSaySoAndKeepTheFormerFile) {
  // Each makes its file where a former one stands; the disk takes no more
  // than a few bytes per file.
  struct Caso {
    // Base name of the file each command writes, used both for the path and inside the expected
    // cause line.
    const char* file;
    std::function<void()> comando;
    QString messaggio;
  };
  const std::vector<Caso> casi = {
      {"Articolo.pdf", [] { CreaPdfArticolo(nullptr, Campioni::ProdottoCompleto()); },
       MessaggioErrorePdf()},
      {"stampa-1.pdf", [] { StampaArticolo(nullptr, Campioni::ProdottoCompleto()); },
       MessaggioErroreStampa()},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // Messages are cleared per case so each one counts from zero.
    messaggi.mostrati.clear();
    // A former file with known content stands at the target before the command runs.
    ScriviFile(Percorso(c.file), "prima");
    {
      // The limit lasts only to the end of these braces, so the content check below runs without
      // it.
      const LimiteDimensioneFile disco(64);
      c.comando();
    }
    // A full disk gives one warning of the Avviso type, with the command's own error text and the
    // disk-full cause for that file.
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              c.messaggio + kLfCrLfCr + QStringLiteral("File \"") + c.file +
                  QStringLiteral("\": spazio esaurito sul disco o file troppo grande."));
    EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
    // The former content survives the failed write.
    EXPECT_EQ(LeggiFile(Percorso(c.file)), "prima");
  }
  // Neither command asks to open anything when the write fails.
  EXPECT_TRUE(aperture.empty());
}
