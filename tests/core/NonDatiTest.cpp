// What stands at a data file's path is not always a file: a pipe, a device, a
// socket, a link to one. None is opened in a way that waits or reads without
// end: each is refused, with its cause, before anything is read. And a file
// of more records than the program can number is refused too.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstring>
#include <functional>

#include "common/core/Archivio.h"
#include "common/core/Guasto.h"
#include "common/core/ScadenzeImminenti.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/ScritturaCondivisa.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"

namespace {

const QString kNonDati = QStringLiteral("non è un file di dati");

// What a failure says of the file, or "(none)".
QString Descrizione(const std::function<void()>& azione) {
  try {
    azione();
  } catch (const std::exception& e) {
    return DescrizioneGuasto(e);
  }
  return QStringLiteral("(none)");
}

TSchedaScadenza Imminente(const QString& codice) {
  TSchedaScadenza s;
  s.DataScadenza = QStringLiteral("30/12/2026");
  s.GiorniPreavviso = QStringLiteral("10");
  s.Codice = codice;
  return s;
}

void Presa(const QString& percorso) {
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un indirizzo{};
  indirizzo.sun_family = AF_UNIX;
  const QByteArray nome = QFile::encodeName(percorso);
  ASSERT_LT(size_t(nome.size()), sizeof indirizzo.sun_path);
  std::memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));
  ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo), 0);
  close(s);
}

}  // namespace

class FileNonDati : public QuorvelTest {
 protected:
  QString File() const { return Percorso("2026.sca"); }
};

TEST_F(FileNonDati, WhatIsNotAPlainFileIsRefusedBeforeItIsRead) {
  const QString cartellaMsg = QStringLiteral("al posto del file c'è una cartella");
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    QString motivo;
  };
  // Pipes (an open waits for a writer) and devices read without end.
  std::vector<Caso> casi;
  for (const TNonFile& n : NonFile(File())) casi.push_back({n.nome, n.prepara, kNonDati});
  casi.insert(casi.end(),
              {
                  // Always empty: an archive that loses every save.
                  {"a link to /dev/null", [this] { ASSERT_TRUE(QFile::link("/dev/null", File())); },
                   kNonDati},
                  {"a socket", [this] { Presa(File()); }, kNonDati},
                  {"a folder", [this] { ASSERT_TRUE(QDir().mkdir(File())); }, cartellaMsg},
              });
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    QDir(File()).removeRecursively();
    QFile::remove(File());
    QFile::remove(File() + ".tubo");
    c.prepara();
    struct stat prima {};
    ASSERT_EQ(lstat(QFile::encodeName(File()).constData(), &prima), 0);
    const QString atteso = QStringLiteral("File \"2026.sca\": %1.").arg(c.motivo);
    EXPECT_EQ(Descrizione([this] { ApriArchivioScadenzeLettura(File()); }), atteso);
    EXPECT_EQ(Descrizione([this] { ApriArchivioScadenze(File()); }), atteso);
    errno = 0;
    EXPECT_FALSE(LeggiFileRegolare(File(), 1 << 20).has_value());
    EXPECT_EQ(MotivoErrno(errno), c.motivo);
    // Left as it was: never replaced by a file, never emptied.
    struct stat dopo {};
    ASSERT_EQ(lstat(QFile::encodeName(File()).constData(), &dopo), 0);
    EXPECT_EQ(dopo.st_mode, prima.st_mode);
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
  }
}

// A pipe as next year's file beside a plain file for this year: the alert's
// scan names it and still finds this year's expiries.
TEST_F(FileNonDati, APipeAsNextYearsFileIsToldByTheScanAndTheOthersAreRead) {
  ScriviFile(File(), Imminente("fine anno").Codifica());
  ASSERT_EQ(mkfifo(QFile::encodeName(Percorso("2027.sca")).constData(), 0600), 0);
  const TEsitoImminenti esito = ScansioneImminenti(QDate(2026, 12, 28));
  EXPECT_EQ(DescrizioneGuasti(esito.guasti),
            QStringLiteral("File \"2027.sca\": %1.").arg(kNonDati));
  EXPECT_EQ(esito.imminenti, 1);
}

// A lock file is read to learn who holds it: a pipe in its place must not
// keep the save waiting.
TEST_F(FileNonDati, APipeInPlaceOfTheLockFileRefusesTheWrite) {
  ScriviFile(File(), QByteArray());
  ASSERT_EQ(mkfifo(QFile::encodeName(File() + ".lock").constData(), 0600), 0);
  EXPECT_EQ(
      Descrizione([this] { ApriArchivioScadenze(File()).Aggiungi(Imminente("uno").Codifica()); }),
      QStringLiteral("File \"2026.sca\": il file di blocco 2026.sca.lock %1.").arg(kNonDati));
  EXPECT_EQ(QFileInfo(File()).size(), 0);
}

// Counts are ints: a sparse file of 2^32 + 10 records used to count as 10
// (and a save appended over record 11), one of 2^31 + 5 as a negative number
// (and the alert found no expiries). Such a file is refused with its cause;
// one the program can number is read, and only the append that would take
// it beyond is refused.
TEST_F(FileNonDati, AFileOfMoreRecordsThanTheProgramCanNumberIsRefused) {
  const QString troppi = QStringLiteral(
      "File \"2026.sca\": l'archivio contiene più schede di quante il programma ne possa "
      "numerare.");
  const struct {
    const char* nome;
    qint64 record;
    bool contato;
  } casi[] = {
      {"2^32 + 10", (qint64(1) << 32) + 10, false},
      {"2^31 + 5", (qint64(1) << 31) + 5, false},
      {"INT_MAX", INT_MAX, false},
      {"INT_MAX - 1", qint64(INT_MAX) - 1, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const qint64 dimensione = c.record * TSchedaScadenza::Dimensione;
    {
      QFile f(File());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      if (!f.resize(dimensione))
        GTEST_SKIP() << "no sparse file of " << dimensione << " bytes here";
    }
    if (c.contato) {
      EXPECT_EQ(ApriArchivioScadenzeLettura(File()).Conta(), c.record);
    } else {
      EXPECT_EQ(Descrizione([this] { ApriArchivioScadenzeLettura(File()).Conta(); }), troppi);
      // The alert says it cannot read the file rather than "no expiries".
      const TEsitoImminenti esito = ScansioneImminenti(QDate(2026, 12, 28));
      EXPECT_EQ(DescrizioneGuasti(esito.guasti), troppi);
    }
    EXPECT_EQ(
        Descrizione([this] { ApriArchivioScadenze(File()).Aggiungi(Imminente("x").Codifica()); }),
        troppi);
    EXPECT_EQ(QFileInfo(File()).size(), dimensione);
  }
  QFile::remove(File());
}
