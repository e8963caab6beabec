// Exports stopped half way: killed, or failing part-way or at the end (a
// flush or a rename that the disk refuses), where the file is written aside
// and where it is written in place; and what a killed one leaves behind on a
// file system without unnamed temporary files.

#include <sys/stat.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/core/EsportazioneExcel.h"
#include "common/core/Guasto.h"
#include "tests/harness/Excel.h"
#include "tests/harness/Harness.h"
#include "tests/harness/LibreOffice.h"
#include "tests/harness/Limiti.h"

namespace {

constexpr int kRighe = 20000;
const QList<ColonnaExcel> kColonne{{"Codice articolo", 250}, {"Note", 400}};
const QString kCodice = QStringLiteral("A-01");
const QString kNota = QString(300, u'n');

const char* kVarFile = "QUORVEL_TEST_ESPORTAZIONE";
const char* kVarRigaFatale = "QUORVEL_TEST_RIGA_FATALE";
const char* kVarSulPosto = "QUORVEL_TEST_SUL_POSTO";
const char* kVarChiamate = "QUORVEL_TEST_CHIAMATE_GUASTE";

// The child's exit code where the system cannot be made to refuse unnamed
// temporary files.
constexpr int kSenzaFiltro = 3;

const QByteArray kInizioAvviso = "<html><body><p>Esportazione non completata";

void Esporta(const QString& file, int rigaFatale, int rigaGuasta = -1) {
  ScriviEsportazioneExcel(file, "Magazzino Prodotti", kColonne, kRighe,
                          [rigaFatale, rigaGuasta](int r, TTestoCella* celle) {
                            if (r == rigaFatale) raise(SIGKILL);
                            if (r == rigaGuasta) throw std::bad_alloc();
                            celle[0] = TTestoCella(kCodice);
                            celle[1] = TTestoCella(kNota);
                          });
}

// The export of another process on a file system without unnamed temporary
// files: killed at the row QUORVEL_TEST_RIGA_FATALE when given, in a folder
// that takes no new file with QUORVEL_TEST_SUL_POSTO.
RegistraFiglio figlioEsporta("esporta", [] {
  if (!qEnvironmentVariableIsSet(kVarSulPosto) && !SenzaFileTemporaneiAnonimi())
    return kSenzaFiltro;
  const QString file = qEnvironmentVariable(kVarFile);
  bool fatale = false;
  const int riga = qEnvironmentVariableIntValue(kVarRigaFatale, &fatale);
  std::unique_ptr<CartellaSolaLettura> sola;
  if (qEnvironmentVariableIsSet(kVarSulPosto))
    sola = std::make_unique<CartellaSolaLettura>(QFileInfo(file).absolutePath(), 0555, 0666);
  try {
    Esporta(file, fatale ? riga : -1);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 4;
  }
  return 0;
});

// The export of another process in which the system calls numbered in
// QUORVEL_TEST_CHIAMATE_GUASTE (comma-separated) fail with EIO, in a folder
// that takes no new file with QUORVEL_TEST_SUL_POSTO. What the failure says
// goes to the output.
RegistraFiglio figlioChiamateGuaste("esporta-chiamate-guaste", [] {
  std::vector<long> chiamate;
  for (const QString& n : qEnvironmentVariable(kVarChiamate).split(u','))
    chiamate.push_back(n.toLong());
  const QString file = qEnvironmentVariable(kVarFile);
  std::unique_ptr<CartellaSolaLettura> sola;
  if (qEnvironmentVariableIsSet(kVarSulPosto))
    sola = std::make_unique<CartellaSolaLettura>(QFileInfo(file).absolutePath(), 0555, 0666);
  if (!ChiamateInErrore(chiamate, EIO)) return kSenzaFiltro;
  try {
    Esporta(file, -1);
  } catch (const std::exception& e) {
    std::printf("%s\n", DescrizioneGuasto(e).toUtf8().constData());
    return 4;
  }
  return 0;
});

class EsportazioneInterrotta : public QuorvelTest {
 protected:
  QString File() const { return Percorso("Magazzino.xls"); }

  // Runs the child above; gives its exit code, or kUcciso when it was killed.
  static constexpr int kUcciso = -1;
  int EsportaAltroProcesso(std::optional<int> rigaFatale, bool sulPosto = false) {
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (rigaFatale) env.insert(QString::fromLatin1(kVarRigaFatale), QString::number(*rigaFatale));
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    Avvia(figlio, "esporta", env, sulPosto);
    if (figlio.exitStatus() == QProcess::CrashExit) return kUcciso;
    if (figlio.exitCode() != 0 && figlio.exitCode() != kSenzaFiltro)
      ADD_FAILURE() << figlio.readAll().toStdString();
    return figlio.exitCode();
  }

  // Runs the child that meets the system calls `chiamate` failing; gives its
  // exit code and what it wrote.
  std::pair<int, QByteArray> EsportaConChiamateGuaste(const std::vector<long>& chiamate,
                                                      bool sulPosto) {
    QStringList numeri;
    for (const long c : chiamate) numeri << QString::number(c);
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVarChiamate), numeri.join(u','));
    Avvia(figlio, "esporta-chiamate-guaste", env, sulPosto);
    return {figlio.exitCode(), figlio.readAllStandardOutput()};
  }

  // Runs the child `nome` on the file, in a folder that takes no new file with
  // `sulPosto`, and waits for it.
  void Avvia(QProcess& figlio, const char* nome, QProcessEnvironment env, bool sulPosto) {
    env.insert(QString::fromLatin1(kVarFile), File());
    if (sulPosto) env.insert(QString::fromLatin1(kVarSulPosto), QStringLiteral("1"));
    figlio.setProcessEnvironment(env);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--figlio=") + QString::fromLatin1(nome)});
    EXPECT_TRUE(figlio.waitForFinished(90000));
    // A child that cannot act as the user "nobody" leaves the folder as it was.
    chmod(QFile::encodeName(cartella.path()).constData(), 0700);
  }
};

}  // namespace

// Where the file system has no unnamed temporary files, an export killed half
// way leaves its file aside under a name of its own. The next export removes
// it once it is older than any export that is still running, and nothing
// else: not another workstation's export under way, not a file of the user's.
TEST_F(EsportazioneInterrotta, AKilledExportsLeftoverIsRemovedByALaterExport) {
  const QByteArray vecchio = "an older export " + QByteArray(5000, 'x');
  ScriviFile(File(), vecchio);
  const int ucciso = EsportaAltroProcesso(5000);
  if (ucciso == kSenzaFiltro) GTEST_SKIP() << "unnamed temporary files cannot be refused here";
  ASSERT_EQ(ucciso, kUcciso);
  // The former file is as it was, and the new one was left aside.
  EXPECT_EQ(LeggiFile(File()), vecchio);
  const QStringList dopo = FileAccanto(File());
  ASSERT_EQ(dopo.size(), 2) << dopo.join(", ").toStdString();
  const QString avanzo = dopo.at(1);
  ASSERT_TRUE(avanzo.startsWith("Magazzino.xls.")) << avanzo.toStdString();
  EXPECT_TRUE(LeggiFile(Percorso(avanzo)).startsWith(Excel::Intestazione("Magazzino Prodotti")));

  // An hour later.
  Invecchia(Percorso(avanzo), 3600);
  const QByteArray inizio = Excel::Intestazione("Magazzino Prodotti");
  const QByteArray intero = inizio + "<tr><td>A</td></tr>" + Excel::kFine + "\r\n";
  const std::vector<TAvanzo> altri = {
      {"Magazzino.xls.Qw3rTy", inizio, 0, true},               // another workstation exporting now
      {"Magazzino.xls.backup", "my own copy", 3600, true},     // the user's
      {"Magazzino.xls.copia1", intero, 3600, true},            // the user's copy of a whole export
      {"Magazzino.xls.Vu0t0x", "", 3600, false},               // killed before its first write
      {"Magazzino.xls.pi33ol", inizio.left(20), 3600, false},  // killed in its first write
      {"Magazzino.xls.Ab12", inizio, 3600, true},              // not a name the system gives
      {"Scadenze.xls.AbCdEf", inizio, 3600, true},             // another file's
  };
  LasciaAvanzi(File(), altri);
  ASSERT_EQ(EsportaAltroProcesso(std::nullopt), 0);

  EXPECT_EQ(FileAccanto(File()), AvanziAttesi(File(), altri));
  const QByteArray nuovo = LeggiFile(File());
  EXPECT_TRUE(nuovo.startsWith(inizio));
  EXPECT_TRUE(nuovo.endsWith(Excel::kFine));
}

// In a folder that takes no new file the file is written in place: the
// former one is gone from the first byte, so what a failure leaves must not
// pass for a whole sheet.
TEST_F(EsportazioneInterrotta, AnExportInPlaceKilledHalfWayLeavesAFileThatSaysItIsIncomplete) {
  ScriviFile(File(), "an older export " + QByteArray(5000, 'x'));
  ASSERT_EQ(EsportaAltroProcesso(15000, true), kUcciso);
  EXPECT_EQ(FileAccanto(File()), QStringList{"Magazzino.xls"});
  const QByteArray rimasto = LeggiFile(File());
  // Rows were written, but the header that makes them a sheet was not.
  EXPECT_GT(rimasto.size(), 1 << 20);
  EXPECT_TRUE(rimasto.startsWith(kInizioAvviso)) << rimasto.left(200).toStdString();
  EXPECT_FALSE(rimasto.contains("<table"));
  if (LibreOffice::Programma().isEmpty()) return;
  const LibreOffice::Foglio f = LibreOffice::Leggi(File(), Percorso("lo"));
  ASSERT_TRUE(f.errore.isEmpty()) << f.errore.toStdString();
  ASSERT_EQ(f.csv.size(), 1);
  EXPECT_EQ(f.csv[0].value(0),
            "Esportazione non completata: il file non contiene tutti i dati. Ripetere "
            "l'esportazione.");
}

TEST_F(EsportazioneInterrotta, AnExportInPlaceThatFailsHalfWayEmptiesTheFileAndSaysSo) {
  const QString perso =
      QStringLiteral("il file precedente, riscritto sul posto, non si è potuto conservare");
  const struct {
    const char* nome;
    std::function<std::shared_ptr<void>()> guasto;
    int rigaGuasta;
    QString causa;
  } casi[] = {
      {"a full disk", [] { return std::make_shared<LimiteDimensioneFile>(3 << 20); }, -1,
       QStringLiteral("spazio esaurito sul disco o file troppo grande")},
      {"a row that fails", [] { return nullptr; }, 12000, QStringLiteral("memoria insufficiente")},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviFile(File(), "an older export " + QByteArray(5000, 'x'));
    try {
      CartellaSolaLettura sola(cartella.path(), 0555, 0666);
      const auto guasto = c.guasto();
      Esporta(File(), -1, c.rigaGuasta);
      ADD_FAILURE() << "no failure";
    } catch (const Guasto& e) {
      EXPECT_EQ(DescrizioneGuasto(e),
                QStringLiteral("File \"Magazzino.xls\": %1; %2.").arg(c.causa, perso));
    }
    EXPECT_EQ(LeggiFile(File()), QByteArray());
    EXPECT_EQ(FileAccanto(File()), QStringList{"Magazzino.xls"});
  }

  // Written whole, it is the export as ever.
  {
    CartellaSolaLettura sola(cartella.path(), 0555, 0666);
    Esporta(File(), -1);
  }
  const QByteArray scritto = LeggiFile(File());
  EXPECT_TRUE(scritto.startsWith(Excel::Intestazione("Magazzino Prodotti")));
  EXPECT_TRUE(scritto.endsWith(Excel::kFine));
  EXPECT_EQ(scritto.count("<tr>"), kRighe + 1);
}

#if defined(__linux__)
// A disk or a share that fails the flush, or the rename that puts the file in
// place, fails the export with the cause that call gave. The file written
// aside never takes the former one's place (a failed flush used to go
// unnoticed: the file was put in place and the export said it was done); one
// written in place is emptied.
TEST_F(EsportazioneInterrotta, AFailingFlushOrRenameFailsTheExportWithItsCause) {
  const QString guasto =
      QStringLiteral("File \"Magazzino.xls\": errore di lettura o scrittura sul disco");
  const QString perso =
      QStringLiteral("il file precedente, riscritto sul posto, non si è potuto conservare");
  const struct {
    const char* nome;
    std::vector<long> chiamate;
    bool sulPosto;
    QString descrizione;
  } casi[] = {
      {"the flush of the file written aside", {SYS_fsync, SYS_fdatasync}, false, guasto + "."},
      {"the rename over the former file",
       {
#if defined(SYS_rename)
           SYS_rename,
#endif
           SYS_renameat, SYS_renameat2},
       false,
       guasto + "."},
      {"the flush of the file written in place",
       {SYS_fsync, SYS_fdatasync},
       true,
       guasto + "; " + perso + "."},
  };
  const QByteArray vecchio = "an older export " + QByteArray(5000, 'x');
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviFile(File(), vecchio);
    const auto [codice, uscita] = EsportaConChiamateGuaste(c.chiamate, c.sulPosto);
    if (codice == kSenzaFiltro) GTEST_SKIP() << "system calls cannot be made to fail here";
    EXPECT_EQ(codice, 4);
    EXPECT_EQ(QString::fromUtf8(uscita).trimmed(), c.descrizione);
    EXPECT_TRUE(LeggiFile(File()) == (c.sulPosto ? QByteArray() : vecchio));
    EXPECT_EQ(FileAccanto(File()), QStringList{"Magazzino.xls"});
  }
}
#endif
