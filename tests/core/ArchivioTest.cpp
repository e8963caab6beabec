#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSet>

#include "common/core/Archivio.h"
#include "common/core/Campi.h"
#include "common/core/Guasto.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Fili.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Limiti.h"
#include "tests/harness/Tratti.h"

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
    EXPECT_THROW(a.Leggi(1), Guasto);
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
    EXPECT_THROW(a.Conta(), Guasto);
  }
  EXPECT_EQ(QFileInfo(percorso).size(), 11160);
  // Record 3 starts at byte 4,464.
  EXPECT_EQ(LeggiFile(percorso).mid(4464, TSchedaScadenza::Dimensione),
            Scadenza(QStringLiteral("3")).Codifica());

  TArchivio a = ApriArchivioScadenze(percorso);
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.Leggi(2)).Codice, QStringLiteral("2"));
  a.Riscrivi(2, Scadenza(QStringLiteral("due")).Codifica());
  // What was read ahead before the rewrite is not served again.
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.Leggi(2)).Codice, QStringLiteral("due"));
  EXPECT_EQ(TSchedaScadenza::Decodifica(a.LeggiVista(3)).Codice, QStringLiteral("3"));
  EXPECT_EQ(a.Conta(), 5);
  EXPECT_EQ(a.Aggiungi(Scadenza(QStringLiteral("6")).Codifica()), 6);
  EXPECT_THROW(a.Leggi(7), Guasto);
  EXPECT_THROW(a.Leggi(0), Guasto);
  // No rewrite beyond the end (it would leave a gap), no record of the wrong size.
  EXPECT_THROW(a.Riscrivi(7, Scadenza(QStringLiteral("7")).Codifica()), Guasto);
  EXPECT_THROW(a.Aggiungi(QByteArray(10, 'x')), Guasto);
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
  EXPECT_THROW(a.Leggi(2), Guasto);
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
  EXPECT_THROW(ApriArchivioProdotti(), Guasto);
  EXPECT_TRUE(QFileInfo(percorso).isDir());
  EXPECT_EQ(LeggiFile(percorso + QStringLiteral("/dentro.txt")), QByteArray("dati"));

  // A folder that cannot hold the file: the creation fails, nothing is made.
  EXPECT_THROW(
      ApriArchivio(Percorso(QStringLiteral("manca/2026.sca")), TSchedaScadenza::Dimensione),
      Guasto);
  EXPECT_FALSE(QFileInfo::exists(Percorso(QStringLiteral("manca"))));
}

// What the user is told: the file's name and the real cause, in Italian.
TEST_F(Archivio, EveryFailureNamesItsFileAndItsCause) {
  const QString anno = PercorsoAnno(QStringLiteral("2026"));
  const QByteArray record = Scadenza(QStringLiteral("1")).Codifica();
  ApriArchivioScadenze(anno).Aggiungi(record);
  const auto descrizione = [](auto&& azione) -> QString {
    try {
      azione();
    } catch (const std::exception& e) {
      return DescrizioneGuasto(e);
    }
    return QStringLiteral("nessun errore");
  };

  Disco::RecordIlleggibile(anno, TSchedaScadenza::Dimensione, 1);
  EXPECT_EQ(descrizione([&] { ApriArchivioScadenzeLettura(anno).Leggi(1); }),
            QStringLiteral("File \"2026.sca\": errore di lettura o scrittura sul disco."));
  Disco::Ripara();
  {
    FileOccupato occupato(anno);
    ASSERT_TRUE(occupato.Preso());
    EXPECT_EQ(descrizione([&] { ApriArchivioScadenze(anno).Aggiungi(record); }),
              QStringLiteral("File \"2026.sca\": archivio occupato da un'altra postazione."));
  }
  {
    LimiteDimensioneFile pieno(QFileInfo(anno).size() + 100);
    EXPECT_EQ(descrizione([&] { ApriArchivioScadenze(anno).Aggiungi(record); }),
              QStringLiteral("File \"2026.sca\": spazio esaurito sul disco o file troppo grande."));
  }
  EXPECT_EQ(descrizione([&] { ApriArchivioScadenzeLettura(anno).Riscrivi(1, record); }),
            QStringLiteral("File \"2026.sca\": cartella o file in sola lettura."));
  const QString cartella = PercorsoAnno(QStringLiteral("2027"));
  ASSERT_TRUE(QDir().mkpath(cartella));
  EXPECT_EQ(descrizione([&] { ApriArchivioScadenzeLettura(cartella); }),
            QStringLiteral("File \"2027.sca\": al posto del file c'è una cartella."));
  EXPECT_EQ(descrizione([] { throw std::bad_alloc(); }),
            QStringLiteral("Causa: memoria insufficiente."));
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

// Files of schedule records whose codes are their numbers, files of records
// of any size that begin with their numbers, and scans over them.
class Blocchi : public QuorvelTest {
 protected:
  QString File(int quanti, const QByteArray& coda = {}) {
    QByteArray dati;
    for (int i = 1; i <= quanti; ++i) dati += Scadenza(QString::number(i)).Codifica();
    const QString percorso = PercorsoAnno(QStringLiteral("2026"));
    ScriviFile(percorso, dati + coda);
    return percorso;
  }
  static QString Codice(const char* record) { return LeggiCampo(record + 46, 30); }

  QString Numerati(int quanti, int dimensione) {
    QByteArray dati;
    dati.reserve(qsizetype(quanti) * dimensione);
    for (int i = 1; i <= quanti; ++i) dati += QByteArray::number(i).leftJustified(dimensione, ' ');
    const QString percorso = Percorso(QStringLiteral("Numerati.dat"));
    ScriviFile(percorso, dati);
    return percorso;
  }
  // The number a record of Numerati begins with, "@" and the number it was read as.
  static QString Letto(const char* record, int dimensione, int numero) {
    return QString::fromLatin1(QByteArray(record, dimensione).trimmed()) + QLatin1Char('@') +
           QString::number(numero);
  }

  // What a scan in runs joins, in order; `guasto` tells whether it failed.
  static QStringList InOrdine(TArchivio& a, bool& guasto) {
    QStringList letti;
    guasto = false;
    try {
      InTratti<QStringList>(
          a,
          [](const TArchivio& lettura, TTratto tratto, QStringList& mio) {
            std::vector<char> blocco;
            PerOgniRecord(lettura, tratto, blocco, [&](const char* record, int numero) {
              mio << Letto(record, lettura.DimensioneRecord(), numero);
            });
          },
          [&](const QStringList& mio) { letti += mio; });
    } catch (const Guasto& e) {
      guasto = true;
      EXPECT_TRUE(
          QString::fromUtf8(e.what()).startsWith(QStringLiteral("Lettura non riuscita da ")))
          << e.what();
    }
    return letti;
  }
  // The same from the scan in order, record after record.
  static QStringList UnoAllaVolta(TArchivio& a, bool& guasto) {
    QStringList letti;
    guasto = false;
    try {
      for (int i = 1; i <= a.Conta(); ++i)
        letti << Letto(a.LeggiVista(i).data(), a.DimensioneRecord(), i);
    } catch (const Guasto&) {
      guasto = true;
    }
    return letti;
  }
};

TEST_F(Blocchi, ABlockHoldsWholeRecordsAndStopsWhereTheFileEnds) {
  File(5, QByteArray(100, 'x'));
  TArchivio a = ApriArchivioScadenzeLettura(PercorsoAnno(QStringLiteral("2026")));
  std::vector<char> dati(size_t(10) * TSchedaScadenza::Dimensione);
  EXPECT_EQ(a.LeggiBlocco(2, 3, dati.data()), 3);
  EXPECT_EQ(QByteArray(dati.data(), 3 * TSchedaScadenza::Dimensione),
            Scadenza("2").Codifica() + Scadenza("3").Codifica() + Scadenza("4").Codifica());
  // The short tail is no record.
  EXPECT_EQ(a.LeggiBlocco(4, 10, dati.data()), 2);
  EXPECT_EQ(Codice(dati.data() + TSchedaScadenza::Dimensione), QStringLiteral("5"));
  EXPECT_EQ(a.LeggiBlocco(6, 1, dati.data()), 0);
  EXPECT_THROW(a.LeggiBlocco(0, 1, dati.data()), Guasto);
}

// Records of a schedule file's size: 117 make a block, and a file of a few
// hundred is read in runs of one block. Records of 16 bytes: a block holds
// more of them than the longest run, so a large file is read in runs shorter
// than a block, each read as a block of its own.
constexpr int kScadenza = TSchedaScadenza::Dimensione;
constexpr int kPiccolo = 16;

TEST_F(Blocchi, RunsJoinInFileOrderAsTheScanInOrder) {
  const DueProcessori due;
  const int blocco = RecordPerBlocco(kScadenza);
  const int corto = RecordPerTratto(kPiccolo);
  ASSERT_LT(corto, RecordPerBlocco(kPiccolo));
  struct Caso {
    int dimensione, record, tratto;
  };
  // Runs of one block: none, one record, one run short, a whole number of
  // runs and one record over; runs of two blocks and runs shorter than a
  // block, the last one short.
  const Caso casi[] = {{kScadenza, 0, blocco},
                       {kScadenza, 1, blocco},
                       {kScadenza, blocco - 1, blocco},
                       {kScadenza, 2 * blocco, blocco},
                       {kScadenza, 2 * blocco + 1, blocco},
                       {kScadenza, RecordInTratti(kScadenza, 2 * blocco), 2 * blocco},
                       {kPiccolo, RecordInTratti(kPiccolo, corto), corto}};
  for (const Caso& c : casi) {
    const QString percorso = Numerati(c.record, c.dimensione);
    ASSERT_EQ(RecordPerTratto(c.dimensione, c.record), c.tratto) << c.record;
    // On the threads there are, on one more than the caller's, on the calling thread alone.
    for (int concessi : {-1, 1, 0}) {
      const FiliConcessi fili(concessi);
      TArchivio a = ApriArchivioLettura(percorso, c.dimensione);
      bool guasto = false, guastoInOrdine = false;
      const QStringList letti = InOrdine(a, guasto);
      EXPECT_FALSE(guasto);
      EXPECT_EQ(letti, UnoAllaVolta(a, guastoInOrdine))
          << c.record << " / " << c.tratto << " / " << concessi;
      ASSERT_EQ(letti.size(), c.record);
      if (c.record) {
        EXPECT_EQ(letti.back(), QStringLiteral("%1@%1").arg(c.record));
      }
    }
  }
}

TEST_F(Blocchi, AFailedReadKeepsWhatCameBeforeItsBlockLikeTheScanInOrder) {
  const DueProcessori due;
  const int blocco = RecordPerBlocco(kScadenza);
  const int lungo = RecordInTratti(kScadenza, 2 * blocco);
  const int corto = RecordPerTratto(kPiccolo);
  const int molti = RecordInTratti(kPiccolo, corto);
  struct Caso {
    int dimensione, record;
    int guasto;  // the record that cannot be read
    int tenuti;  // records kept: those before the failing block
  };
  const Caso casi[] = {
      // Runs of one block.
      {kScadenza, 300, 1, 0},
      {kScadenza, 300, blocco, 0},
      {kScadenza, 300, blocco + 1, blocco},
      {kScadenza, 300, 2 * blocco + 1, 2 * blocco},
      {kScadenza, 300, 300, 2 * blocco},
      // Runs of two blocks: a failure in a run's second block keeps its first.
      {kScadenza, lungo, blocco, 0},
      {kScadenza, lungo, blocco + 1, blocco},
      {kScadenza, lungo, 2 * blocco + 1, 2 * blocco},
      {kScadenza, lungo, 3 * blocco + 5, 3 * blocco},
      // Runs shorter than a block are their own blocks.
      {kPiccolo, molti, 1, 0},
      {kPiccolo, molti, corto, 0},
      {kPiccolo, molti, corto + 1, corto},
      {kPiccolo, molti, 3 * corto + 7, 3 * corto},
      {kPiccolo, molti, molti, (molti - 1) / corto * corto},
  };
  for (const Caso& c : casi) {
    const QString percorso = Numerati(c.record, c.dimensione);
    Disco::RecordIlleggibile(percorso, c.dimensione, c.guasto);
    // On the threads there are, on one more than the caller's, on the calling thread alone.
    for (int concessi : {-1, 1, 0}) {
      const FiliConcessi fili(concessi);
      TArchivio a = ApriArchivioLettura(percorso, c.dimensione);
      bool guasto = false;
      const QStringList letti = InOrdine(a, guasto);
      EXPECT_TRUE(guasto);
      ASSERT_EQ(letti.size(), c.tenuti) << c.record << " / " << c.guasto << " / " << concessi;
      if (c.tenuti) {
        EXPECT_EQ(letti.back(), QStringLiteral("%1@%1").arg(c.tenuti));
      }
      // Runs of whole blocks meet the failure where the scan in order meets it.
      if (c.dimensione == kScadenza) {
        TArchivio b = ApriArchivioLettura(percorso, c.dimensione);
        bool guastoInOrdine = false;
        EXPECT_EQ(letti, UnoAllaVolta(b, guastoInOrdine));
        EXPECT_TRUE(guastoInOrdine);
      }
    }
  }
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
    figli[k].start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--figlio=archivio-aggiunge")});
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
