#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSet>

#include "common/core/Archivio.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Harness.h"

namespace {
TSchedaScadenza Scadenza(const QString& codice) {
  TSchedaScadenza s;
  s.Codice = codice;
  s.NomeProdotto = QStringLiteral("Prodotto ") + codice;
  s.Causale = QStringLiteral("Causale ") + codice;
  s.Note = codice.repeated(10);
  s.DaSmaltire = kSi;
  s.Pagato = kNo;
  return s;
}
}  // namespace

class Archivio : public QuorvelTest {};

TEST_F(Archivio, AMissingFileIsCreatedEmpty) {
  const QString percorso = NomeArchivioProdotti();
  EXPECT_EQ(percorso, Percorso(QStringLiteral("Magazzino.pro")));
  ASSERT_FALSE(QFile::exists(percorso));
  {
    TArchivio a = ApriArchivioProdotti();
    EXPECT_EQ(a.Conta(), 0);
    EXPECT_THROW(a.Leggi(1), EArchivio);
  }
  EXPECT_TRUE(QFileInfo(percorso).isFile());
  EXPECT_EQ(QFileInfo(percorso).size(), 0);

  // A year never used: the same for the schedule files.
  TArchivio s = ApriArchivioScadenze(PercorsoAnno(QStringLiteral("2031")));
  EXPECT_EQ(s.Conta(), 0);
  EXPECT_TRUE(QFile::exists(Percorso(QStringLiteral("2031.sca"))));
}

TEST_F(Archivio, AppendReadAndRewrite) {
  const QString percorso = PercorsoAnno(QStringLiteral("2026"));
  {
    TArchivio a = ApriArchivioScadenze(percorso);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.Aggiungi(Scadenza(QString::number(i)).Codifica()), i);
    EXPECT_EQ(a.Conta(), 5);
    a.Chiudi();
    EXPECT_THROW(a.Conta(), EArchivio);
  }
  EXPECT_EQ(QFileInfo(percorso).size(), 11160);
  // Record 3 starts at byte 4,464.
  EXPECT_EQ(LeggiFile(percorso).mid(4464, TSchedaScadenza::Dimensione), Scadenza(QStringLiteral("3")).Codifica());

  TArchivio a = ApriArchivioScadenze(percorso);
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.Leggi(2)).Codice, QStringLiteral("2"));
  a.Riscrivi(2, Scadenza(QStringLiteral("due")).Codifica());
  // What was read ahead before the rewrite is not served again.
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.Leggi(2)).Codice, QStringLiteral("due"));
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.LeggiVista(3)).Codice, QStringLiteral("3"));
  EXPECT_EQ(a.Conta(), 5);
  EXPECT_EQ(a.Aggiungi(Scadenza(QStringLiteral("6")).Codifica()), 6);
  EXPECT_THROW(a.Leggi(7), EArchivio);
  EXPECT_THROW(a.Leggi(0), EArchivio);
  // No rewrite beyond the end (it would leave a gap), no record of the wrong size.
  EXPECT_THROW(a.Riscrivi(7, Scadenza(QStringLiteral("7")).Codifica()), EArchivio);
  EXPECT_THROW(a.Aggiungi(QByteArray(10, 'x')), EArchivio);
  a.Chiudi();
  const QByteArray tutto = LeggiFile(percorso);
  ASSERT_EQ(tutto.size(), 6 * 2232);
  EXPECT_EQ(tutto.mid(2232, 2232), Scadenza(QStringLiteral("due")).Codifica());
  EXPECT_EQ(tutto.mid(5 * 2232, 2232), Scadenza(QStringLiteral("6")).Codifica());
  EXPECT_FALSE(QFile::exists(percorso + QStringLiteral(".lock")));  // only held while writing
}

TEST_F(Archivio, AShortTailIsNotARecordAndTheNextAppendOverwritesIt) {
  const QString percorso = NomeArchivioProdotti();
  TSchedaProdotto p;
  p.Codice = QStringLiteral("A");
  ScriviFile(percorso, p.Codifica() + QByteArray(1000, '\x55'));
  TArchivio a = ApriArchivioProdotti();
  EXPECT_EQ(a.Conta(), 1);
  EXPECT_THROW(a.Leggi(2), EArchivio);
  p.Codice = QStringLiteral("B");
  EXPECT_EQ(a.Aggiungi(p.Codifica()), 2);
  EXPECT_EQ(a.Conta(), 2);
  a.Chiudi();
  const QByteArray tutto = LeggiFile(percorso);
  ASSERT_EQ(tutto.size(), 2 * 4874);
  EXPECT_EQ(TSchedaProdotto::Decodifica(tutto.mid(4874)).Codice, QStringLiteral("B"));
}

TEST_F(Archivio, AnExistingFileThatCannotBeOpenedIsLeftAlone) {
  // A directory in the file's place: it exists, it cannot be opened as a file.
  const QString percorso = NomeArchivioProdotti();
  ASSERT_TRUE(QDir().mkpath(percorso));
  ScriviFile(percorso + QStringLiteral("/dentro.txt"), "dati");
  EXPECT_THROW(ApriArchivioProdotti(), EArchivio);
  EXPECT_TRUE(QFileInfo(percorso).isDir());
  EXPECT_EQ(LeggiFile(percorso + QStringLiteral("/dentro.txt")), QByteArray("dati"));

  // A folder that cannot hold the file: the creation fails, nothing is made.
  EXPECT_THROW(ApriArchivio(Percorso(QStringLiteral("manca/2026.sca")), TSchedaScadenza::Dimensione), EArchivio);
  EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("manca"))));
}

TEST_F(Archivio, ReadersDoNotWaitForTheWritersLock) {
  const QString percorso = PercorsoAnno(QStringLiteral("2026"));
  ApriArchivioScadenze(percorso).Aggiungi(Scadenza(QStringLiteral("1")).Codifica());
  QLockFile lock(percorso + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.tryLock(0));
  QElapsedTimer t;
  t.start();
  TArchivio a = ApriArchivioScadenze(percorso);
  EXPECT_EQ(a.Conta(), 1);
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.Leggi(1)).Codice, QStringLiteral("1"));
  EXPECT_LT(t.elapsed(), 1000);
}

TEST(NumeroPosizione, LabelTexts) {
  EXPECT_EQ(NumeroPosizione(QString()), std::nullopt);
  EXPECT_EQ(NumeroPosizione(QStringLiteral("  ")), std::nullopt);
  EXPECT_EQ(NumeroPosizione(QStringLiteral("1")), 1);
  EXPECT_EQ(NumeroPosizione(QStringLiteral(" 42 ")), 42);
  EXPECT_EQ(NumeroPosizione(QStringLiteral("0")), std::nullopt);
  EXPECT_EQ(NumeroPosizione(QStringLiteral("-3")), std::nullopt);
  EXPECT_EQ(NumeroPosizione(QStringLiteral("4a")), std::nullopt);
  EXPECT_EQ(NumeroPosizione(QStringLiteral("99999999999")), std::nullopt);
}

// Two workstations appending at once: here two processes, each this test
// program started as the child below.
namespace {
const char* kVarFile = "QUORVEL_TEST_ARCHIVIO_FIGLIO";
const char* kVarTag = "QUORVEL_TEST_TAG_FIGLIO";
constexpr int kPerFiglio = 150;
}  // namespace

// The child process: appends its records, each with open, append, close as a save does.
RegistraFiglio figlioAggiunge("archivio-aggiunge", [] {
  const QString percorso = qEnvironmentVariable(kVarFile);
  const QString tag = qEnvironmentVariable(kVarTag);
  for (int i = 0; i < kPerFiglio; ++i) {
    TArchivio a = ApriArchivioScadenze(percorso);
    a.Aggiungi(Scadenza(tag + QString::number(i)).Codifica());
  }
  return 0;
});

TEST_F(Archivio, TwoProcessesAppendingLoseNothing) {
  const QString percorso = PercorsoAnno(QStringLiteral("2027"));
  ApriArchivioScadenze(percorso).Aggiungi(Scadenza(QStringLiteral("iniziale")).Codifica());
  QProcess figli[2];
  for (int k = 0; k < 2; ++k) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVarFile), percorso);
    env.insert(QString::fromLatin1(kVarTag), k == 0 ? QStringLiteral("a") : QStringLiteral("b"));
    figli[k].setProcessEnvironment(env);
    figli[k].setProcessChannelMode(QProcess::MergedChannels);
    figli[k].start(QCoreApplication::applicationFilePath(), {QStringLiteral("--figlio=archivio-aggiunge")});
  }
  for (auto& f : figli) {
    ASSERT_TRUE(f.waitForFinished(90000));
    const QString uscita = QString::fromLocal8Bit(f.readAll());
    EXPECT_EQ(f.exitCode(), 0) << uscita.toStdString();
  }

  TArchivio a = ApriArchivioScadenze(percorso);
  ASSERT_EQ(a.Conta(), 1 + 2 * kPerFiglio);
  EXPECT_EQ(QFileInfo(percorso).size(), qint64(1 + 2 * kPerFiglio) * 2232);
  QSet<QString> codici;
  for (int n = 1; n <= a.Conta(); ++n) {
    const QByteArray r = a.Leggi(n);
    const auto s = TSchedaScadenza::Decodifica(r);
    EXPECT_EQ(r, Scadenza(s.Codice).Codifica()) << "record " << n << " torn";
    codici.insert(s.Codice);
  }
  EXPECT_EQ(codici.size(), 1 + 2 * kPerFiglio);
  for (int i = 0; i < kPerFiglio; ++i) {
    EXPECT_TRUE(codici.contains(QStringLiteral("a%1").arg(i)));
    EXPECT_TRUE(codici.contains(QStringLiteral("b%1").arg(i)));
  }
}
