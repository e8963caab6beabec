// The spreadsheet export shared by the grid windows: the bytes of the file,
// the questions, the failure message and the opener.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "common/ui/Esportazione.h"
#include "common/ui/Griglia.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"

namespace {

const QString kDomanda = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kSuccesso = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
    "Excel?");
const QString kFallimento = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
    "Excel non sia già aperto.");

using Excel::Dato;
using Excel::Intestazione;
using Excel::kFine;
using Excel::Titolo;

class Esportazione : public QuorvelTest {
 protected:
  // A grid like the windows': the running number, then the exported columns.
  TModelloGriglia griglia{{{"colNum", "N.", 60, true},
                           {"colCodice", "Codice articolo", 150, true},
                           {"colOrdine", "Modalità ordine merce", 250, true},
                           {"colData", "Data scadenza", 120, false}}};
  const QList<ColonnaExcel> colonne{
      {"Codice articolo", 250}, {"Modalità ordine merce", 350}, {"Data scadenza", 200}};
  const QByteArray titoli = "<tr>" + Titolo("Codice articolo", 250) +
                            Titolo("Modalit\xE0 ordine merce", 350) + Titolo("Data scadenza", 200) +
                            "</tr>";

  void Esporta() { EsportazioneExcel("Prova.xls", "Magazzino Prodotti", colonne, griglia); }
};

}  // namespace

TEST_F(Esportazione, AnEmptyGridGivesHeaderTitleRowAndEndOnOneLine) {
  Esporta();
  EXPECT_EQ(LeggiFile(Percorso("Prova.xls")), Intestazione("Magazzino Prodotti") + titoli + kFine);
  EXPECT_EQ(messaggi.Testi(), (QStringList{kDomanda, kSuccesso}));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Conferma);
  EXPECT_EQ(messaggi.mostrati[0].pulsanti, Pulsanti::SiNo);
  EXPECT_EQ(messaggi.mostrati[1].tipo, TipoMessaggio::Conferma);
  EXPECT_EQ(messaggi.mostrati[1].pulsanti, Pulsanti::SiNo);
  ASSERT_EQ(aperture.size(), 1u);
  EXPECT_EQ(aperture[0].target, QLatin1Char('"') + Percorso("Prova.xls") + QLatin1Char('"'));
  EXPECT_EQ(aperture[0].indirizzo, QUrl::fromLocalFile(Percorso("Prova.xls")));
}

TEST_F(Esportazione, DataRowsSkipColumnZeroTrimCellsAndEscapeWhatTheSheetWouldMisread) {
  griglia.SetRowCount(3);
  griglia.ImpostaRiga(0, {u"1", u"  A-01\t", u"Più & meno <x> €’", u"Due  spazi   e tre"});
  griglia.ImpostaRiga(1, {u"2", u"Łódź", u"😀 \u0001 a\r\nb", u" 01/02/2027 "});
  // Row 2 stays empty: every cell is an empty cell element.
  Esporta();
  const QByteArray righe = "<tr>" + Dato("A-01") + Dato("Pi\xF9 &amp; meno &lt;x&gt; \x80\x92") +
                           Dato("Due &#32;spazi &#32;&#32;e tre") + "</tr>" + "<tr>" +
                           Dato(
                               "&#321;\xF3"
                               "d&#378;") +
                           Dato("&#128512; &#32;&#32;a&#13;&#10;b") + Dato("01/02/2027") + "</tr>" +
                           "<tr>" + Dato("") + Dato("") + Dato("") + "</tr>";
  const QByteArray file = LeggiFile(Percorso("Prova.xls"));
  EXPECT_EQ(file, Intestazione("Magazzino Prodotti") + titoli + righe + kFine);
  EXPECT_FALSE(file.contains('\n'));
  EXPECT_FALSE(file.contains('\r'));
}

TEST_F(Esportazione, TitlesAndSheetNameAreEscapedToo) {
  EsportazioneExcel("Prova.xls", "A&B <1>", {{"Prezzo €/kg", 100}, {"Ø & <>", 90}}, griglia);
  EXPECT_EQ(LeggiFile(Percorso("Prova.xls")),
            Intestazione("A&amp;B &lt;1&gt;") + "<tr>" + Titolo("Prezzo \x80/kg", 100) +
                Titolo("\xD8 &amp; &lt;&gt;", 90) + "</tr>" + kFine);
}

TEST_F(Esportazione, NoToTheFirstQuestionLeavesAnOlderFileUntouched) {
  const QByteArray vecchio =
      "older export, longer than anything else here" + QByteArray(70000, 'x');
  ScriviFile(Percorso("Prova.xls"), vecchio);
  const QDateTime quando = QFileInfo(Percorso("Prova.xls")).lastModified();
  messaggi.Rispondi(Risposta::No);
  Esporta();
  EXPECT_EQ(LeggiFile(Percorso("Prova.xls")), vecchio);
  EXPECT_EQ(QFileInfo(Percorso("Prova.xls")).lastModified(), quando);
  EXPECT_EQ(messaggi.Testi(), QStringList{kDomanda});
  EXPECT_TRUE(aperture.empty());

  // Yes replaces it whole, although the new file is shorter.
  Esporta();
  EXPECT_EQ(LeggiFile(Percorso("Prova.xls")), Intestazione("Magazzino Prodotti") + titoli + kFine);
}

TEST_F(Esportazione, NoToTheSecondQuestionLeavesTheNewFileUnopened) {
  griglia.SetRowCount(1);
  griglia.ImpostaRiga(0, {u"1", u"A"});
  messaggi.Rispondi(Risposta::Si);
  messaggi.Rispondi(Risposta::No);
  Esporta();
  EXPECT_EQ(LeggiFile(Percorso("Prova.xls")), Intestazione("Magazzino Prodotti") + titoli + "<tr>" +
                                                  Dato("A") + Dato("") + Dato("") + "</tr>" +
                                                  kFine);
  EXPECT_EQ(messaggi.Testi(), (QStringList{kDomanda, kSuccesso}));
  EXPECT_TRUE(aperture.empty());
}

// The message keeps its two paragraphs and adds the file and the real cause;
// a full disk used to read "Unknown error" (a write cut short sets no reason).
// The file is written aside: the former file stays whole, byte for byte, and
// nothing of the new one is left.
TEST_F(Esportazione, AFileThatCannotBeWrittenGivesTheFailureMessageWithItsCauseAndNoQuestion) {
  const QString permessi =
      QStringLiteral("File \"Prova.xls\": permessi insufficienti sulla cartella o sul file.");
  const QString pieno =
      QStringLiteral("File \"Prova.xls\": spazio esaurito sul disco o file troppo grande.");
  // What stands at the file's path before the export, and after it.
  enum Prima { kNiente, kFile, kCartella };
  const struct {
    const char* nome;
    int righe;
    Prima prima;
    std::function<std::shared_ptr<void>()> guasto;
    QString causa;
  } casi[] = {
      {"a folder in the file's place", 2, kCartella,
       [this] {
         EXPECT_TRUE(QDir().mkpath(Percorso("Prova.xls")));
         return nullptr;
       },
       QStringLiteral("File \"Prova.xls\": al posto del file c'è una cartella.")},
      {"a read-only folder", 2, kNiente,
       [this] { return std::make_shared<CartellaSolaLettura>(cartella.path()); }, permessi},
      {"a read-only folder and file", 2, kFile,
       [this] { return std::make_shared<CartellaSolaLettura>(cartella.path()); }, permessi},
      // Renaming a new file over it would work, but it is not to be written.
      {"a read-only file in a folder anyone may write", 2, kFile,
       [this] { return std::make_shared<CartellaSolaLettura>(cartella.path(), 0777, 0444); },
       permessi},
      {"a full disk", 40, kFile, [] { return std::make_shared<LimiteDimensioneFile>(2500); },
       pieno},
      {"a full disk, no former file", 40, kNiente,
       [] { return std::make_shared<LimiteDimensioneFile>(2500); }, pieno},
      // Written in parts by several threads.
      {"a full disk, a large grid", 5000, kFile,
       [] { return std::make_shared<LimiteDimensioneFile>(100000); }, pieno},
  };
  const QByteArray vecchio = "an older export " + QByteArray(200000, 'x');
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    QDir(Percorso("Prova.xls")).removeRecursively();
    QFile::remove(Percorso("Prova.xls"));
    if (c.prima == kFile) ScriviFile(Percorso("Prova.xls"), vecchio);
    messaggi.mostrati.clear();
    griglia.SetRowCount(c.righe);
    for (int r = 0; r < c.righe; ++r)
      griglia.ImpostaRiga(r, {QString::number(r + 1), u"codice", u"ordine", u"x"});
    {
      const auto guasto = c.guasto();
      Esporta();
    }
    EXPECT_EQ(messaggi.Testi(), (QStringList{kDomanda, kFallimento + "\n\r\n\r" + c.causa}));
    EXPECT_EQ(messaggi.mostrati.back().tipo, TipoMessaggio::Semplice);
    EXPECT_EQ(messaggi.mostrati.back().pulsanti, Pulsanti::Ok);
    EXPECT_TRUE(aperture.empty());
    EXPECT_EQ(FileAccanto(Percorso("Prova.xls")),
              c.prima == kNiente ? QStringList() : QStringList{"Prova.xls"});
    EXPECT_EQ(QFileInfo(Percorso("Prova.xls")).isDir(), c.prima == kCartella);
    if (c.prima == kFile) {
      EXPECT_TRUE(LeggiFile(Percorso("Prova.xls")) == vecchio);
    }
  }
}

// A folder where no new file can be made but the file may be written: the
// file is written in place, as before it was ever written aside.
TEST_F(Esportazione, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  griglia.SetRowCount(1);
  griglia.ImpostaRiga(0, {u"1", u"A"});
  ScriviFile(Percorso("Prova.xls"), "an older export " + QByteArray(200000, 'x'));
  {
    CartellaSolaLettura sola(cartella.path(), 0555, 0666);
    Esporta();
  }
  EXPECT_EQ(messaggi.Testi(), (QStringList{kDomanda, kSuccesso}));
  EXPECT_EQ(LeggiFile(Percorso("Prova.xls")), Intestazione("Magazzino Prodotti") + titoli + "<tr>" +
                                                  Dato("A") + Dato("") + Dato("") + "</tr>" +
                                                  kFine);
  EXPECT_EQ(FileAccanto(Percorso("Prova.xls")), QStringList{"Prova.xls"});
}

TEST_F(Esportazione, TheNewFileIsMadeAsAnyOtherFileOfTheFolder) {
  // Written aside first, it is not left readable by its owner alone.
  Esporta();
  QFile altro(Percorso("Altro.txt"));
  ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
  altro.close();
  EXPECT_EQ(QFileInfo(Percorso("Prova.xls")).permissions(), altro.permissions());
}

TEST_F(Esportazione, ADeviceAtThePathIsWrittenIntoNotReplaced) {
  // As /dev/null through a link: here a pipe, whose reading end is held open
  // so the export does not wait (its bytes fit in the pipe).
  const QByteArray tubo = QFile::encodeName(Percorso("Tubo"));
  ASSERT_EQ(mkfifo(tubo.constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(Percorso("Tubo"), Percorso("Prova.xls")));
  const int lettura = open(tubo.constData(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(lettura, 0);
  Esporta();
  QByteArray letto(1 << 16, '\0');
  const ssize_t n = read(lettura, letto.data(), size_t(letto.size()));
  close(lettura);
  EXPECT_EQ(letto.left(qsizetype(std::max<ssize_t>(n, 0))),
            Intestazione("Magazzino Prodotti") + titoli + kFine);
  struct stat s {};
  EXPECT_EQ(lstat(tubo.constData(), &s), 0);
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
  EXPECT_TRUE(QFileInfo(Percorso("Prova.xls")).isSymLink());
  EXPECT_EQ(messaggi.Testi(), (QStringList{kDomanda, kSuccesso}));
}

// A pipe that nobody reads would keep the window waiting for a reader for
// ever: it is refused with its cause, and stays a pipe.
TEST_F(Esportazione, APipeThatNobodyReadsIsRefusedNotWaitedOn) {
  const QByteArray tubo = QFile::encodeName(Percorso("Prova.xls"));
  ASSERT_EQ(mkfifo(tubo.constData(), 0600), 0);
  Esporta();
  EXPECT_EQ(
      messaggi.Testi(),
      (QStringList{kDomanda, kFallimento + QStringLiteral("\n\r\n\rFile \"Prova.xls\": "
                                                          "nessun programma legge dalla pipe.")}));
  struct stat s {};
  EXPECT_EQ(lstat(tubo.constData(), &s), 0);
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
  EXPECT_TRUE(aperture.empty());
}

TEST_F(Esportazione, ALargeGridIsWrittenWholeAcrossTheBuffer) {
  // Enough rows for several hand-overs to the file, and one cell far larger
  // than the buffer.
  const int righe = 20000;
  griglia.SetRowCount(righe);
  const QString lungo(3 << 20, QChar(u'è'));
  for (int r = 0; r < righe; ++r)
    griglia.ImpostaRiga(r, {QString::number(r + 1), QString::number(r), u"&", u"x"});
  griglia.ImpostaCella(2, 7, lungo);
  Esporta();
  QByteArray atteso = Intestazione("Magazzino Prodotti") + titoli;
  for (int r = 0; r < righe; ++r)
    atteso += "<tr>" + Dato(QByteArray::number(r)) +
              Dato(r == 7 ? QByteArray(3 << 20, '\xE8') : QByteArray("&amp;")) + Dato("x") +
              "</tr>";
  atteso += kFine;
  EXPECT_TRUE(LeggiFile(Percorso("Prova.xls")) == atteso);
}
