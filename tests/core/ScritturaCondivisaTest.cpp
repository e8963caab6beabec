// Writes that cannot be done: each failure names its cause and leaves the
// file as it was; the lock of a stopped workstation is taken over.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLockFile>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <memory>

#include "common/core/Archivio.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/ScritturaCondivisa.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"

namespace {
QByteArray Record(const QString& codice) {
  TSchedaScadenza s;
  s.Codice = codice;
  s.NomeProdotto = QStringLiteral("Prodotto ") + codice;
  s.Note = codice.repeated(50);
  return s.Codifica();
}

// A lock held by another workstation: a lock file that names another host.
void LockDiAltraPostazione(const QString& lock, const QDateTime& quando) {
  ScriviFile(lock, "4242\nQuorvel\naltrapostazione-di-prova\n");
  QFile f(lock);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
}

std::optional<Causa> CausaDi(const std::function<void()>& azione) {
  try {
    azione();
  } catch (const Guasto& e) {
    return e.causa();
  }
  return std::nullopt;
}
}  // namespace

class Condivisione : public QuorvelTest {
 protected:
  QString File() const { return PercorsoAnno(QStringLiteral("2026")); }
  QString Lock() const { return File() + QStringLiteral(".lock"); }
  QByteArray DueRecord() const {
    return Record(QStringLiteral("uno")) + Record(QStringLiteral("due"));
  }
};

TEST_F(Condivisione, EachFailedWriteNamesItsCauseAndLeavesTheFileAsItWas) {
  struct Caso {
    const char* nome;
    std::function<std::shared_ptr<void>()> condizione;
    Causa causa;
    bool riscritturaFallisce;
  };
  const std::vector<Caso> casi = {
      {"read-only folder",
       [this] { return std::make_shared<CartellaSolaLettura>(cartella.path()); },
       Causa::SolaLettura, true},
      // Room for part of a record only: the append starts and stops half way.
      {"disk full during the write",
       [] { return std::make_shared<LimiteDimensioneFile>(2 * 2232 + 1000); }, Causa::DiscoPieno,
       false},
      // Not even room for the lock file.
      {"disk full at the lock", [] { return std::make_shared<LimiteDimensioneFile>(0); },
       Causa::DiscoPieno, true},
      {"lock held by another workstation",
       [this] {
         LockDiAltraPostazione(Lock(), QDateTime::currentDateTime());
         return std::make_shared<AttesaBlocco>(300);
       },
       Causa::Occupato, true},
  };
  for (const Caso& c : casi) {
    ScriviFile(File(), DueRecord());
    QFile::remove(Lock());
    {
      const auto condizione = c.condizione();
      const auto aggiungi = [this] {
        ApriArchivioScadenze(File()).Aggiungi(Record(QStringLiteral("tre")));
      };
      EXPECT_EQ(CausaDi(aggiungi), c.causa) << c.nome;
      // The file keeps its former length and bytes, not a byte of the record more.
      EXPECT_EQ(QFileInfo(File()).size(), 2 * 2232) << c.nome;
      EXPECT_EQ(LeggiFile(File()), DueRecord()) << c.nome;
      // A rewrite needs no more room: a full disk lets it through once the lock is there.
      const auto riscrivi = [this] {
        ApriArchivioScadenze(File()).Riscrivi(1, Record(QStringLiteral("1bis")));
      };
      EXPECT_EQ(CausaDi(riscrivi), c.riscritturaFallisce ? std::optional(c.causa) : std::nullopt)
          << c.nome;
      if (c.riscritturaFallisce) {
        EXPECT_EQ(LeggiFile(File()), DueRecord()) << c.nome;
      }
    }
    QFile::remove(Lock());
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"2026.sca"}) << c.nome;
  }
}

TEST_F(Condivisione, AReadOnlyFolderIsReadButNotWritten) {
  ScriviFile(File(), DueRecord());
  CartellaSolaLettura solaLettura(cartella.path());
  TArchivio a = ApriArchivioScadenzeLettura(File());
  EXPECT_EQ(a.Conta(), 2);
  EXPECT_EQ(a.Leggi(2), Record(QStringLiteral("due")));
  EXPECT_EQ(CausaDi([&] { a.Aggiungi(Record(QStringLiteral("tre"))); }), Causa::SolaLettura);
  a.Chiudi();
  // A missing file that cannot be created is still a failure, for readers too.
  EXPECT_EQ(CausaDi([this] { ApriArchivioScadenzeLettura(PercorsoAnno(QStringLiteral("2027"))); }),
            Causa::SolaLettura);
  EXPECT_EQ(CausaDi([this] { ApriArchivioScadenze(PercorsoAnno(QStringLiteral("2027"))); }),
            Causa::SolaLettura);
  EXPECT_FALSE(QFileInfo::exists(PercorsoAnno(QStringLiteral("2027"))));
}

TEST_F(Condivisione, AReaderCreatesAMissingFileAndRefusesWhatIsNotAFile) {
  TArchivio a = ApriArchivioScadenzeLettura(File());
  EXPECT_EQ(a.Conta(), 0);
  EXPECT_TRUE(QFileInfo(File()).isFile());
  // A folder in the file's place opens for reading, but is no data file.
  ASSERT_TRUE(QDir().mkdir(PercorsoAnno(QStringLiteral("2027"))));
  EXPECT_THROW(ApriArchivioScadenzeLettura(PercorsoAnno(QStringLiteral("2027"))), Guasto);
}

// A workstation that stops while it holds the lock: this test program
// started as the child below takes the lock and ends without releasing it.
RegistraFiglio figlioAbbandonaLock("abbandona-lock", [] {
  QLockFile lock(qEnvironmentVariable("QUORVEL_TEST_LOCK"));
  if (!lock.tryLock(0)) return 1;
  std::_Exit(0);
});

TEST_F(Condivisione, TheLockOfAStoppedWorkstationIsTakenOver) {
  ScriviFile(File(), DueRecord());
  // On this host: its process is gone, so the lock is taken at once.
  QProcess figlio;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QUORVEL_TEST_LOCK"), Lock());
  figlio.setProcessEnvironment(env);
  figlio.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--figlio=abbandona-lock")});
  ASSERT_TRUE(figlio.waitForFinished(30000));
  ASSERT_EQ(figlio.exitCode(), 0);
  ASSERT_TRUE(QFileInfo::exists(Lock()));
  AttesaBlocco attesa(2000);
  EXPECT_EQ(ApriArchivioScadenze(File()).Aggiungi(Record(QStringLiteral("tre"))), 3);

  // On another host: a lock older than any write is taken over.
  LockDiAltraPostazione(Lock(), QDateTime::currentDateTime().addSecs(-60));
  EXPECT_EQ(ApriArchivioScadenze(File()).Aggiungi(Record(QStringLiteral("quattro"))), 4);
  EXPECT_FALSE(QFileInfo::exists(Lock()));
  EXPECT_EQ(LeggiFile(File()),
            DueRecord() + Record(QStringLiteral("tre")) + Record(QStringLiteral("quattro")));
}

#if defined(__linux__)
// The child's exit code when the calls cannot be made to fail here.
constexpr int kSenzaFiltro = 3;

// A file replaced whole (a PDF, the password store) on a disk that fails to
// take the data: this test program started as the child below, where the
// flush to the disk fails, writes the file at QUORVEL_TEST_FILE and prints
// what the failure says.
RegistraFiglio figlioSuDiscoGuasto("scrivi-su-disco-guasto", [] {
  if (!ChiamateInErrore({SYS_fsync, SYS_fdatasync}, EIO)) return kSenzaFiltro;
  try {
    ScriviFileAtomico(qEnvironmentVariable("QUORVEL_TEST_FILE"), "new content");
  } catch (const Guasto& g) {
    std::printf("%s: %s\n", qPrintable(QFileInfo(g.file()).fileName()), qPrintable(g.motivo()));
    return 4;
  }
  return 0;
});

// The commit goes on when the flush to the disk fails: the write must not.
TEST_F(Condivisione, AFileReplacedWholeOnADiskThatFailsTheFlushKeepsTheFormerOne) {
  ScriviFile(Percorso("Prova.pdf"), "former content");
  QProcess figlio;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QUORVEL_TEST_FILE"), Percorso("Prova.pdf"));
  figlio.setProcessEnvironment(env);
  figlio.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--figlio=scrivi-su-disco-guasto")});
  ASSERT_TRUE(figlio.waitForFinished(30000));
  if (figlio.exitCode() == kSenzaFiltro) GTEST_SKIP() << "system calls cannot be made to fail here";
  EXPECT_EQ(figlio.exitCode(), 4);
  EXPECT_EQ(QString::fromUtf8(figlio.readAllStandardOutput()).trimmed(),
            QStringLiteral("Prova.pdf: errore di lettura o scrittura sul disco"));
  EXPECT_EQ(LeggiFile(Percorso("Prova.pdf")), "former content");
  EXPECT_EQ(FileAccanto(Percorso("Prova.pdf")), QStringList{"Prova.pdf"});
}
#endif
