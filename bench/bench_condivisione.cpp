// Several workstations saving into one shared file at once: N processes, each
// doing M saves in a row (every other one an append of a new card, the others
// a rewrite of the worker's own card), each save opening, writing and closing
// the file as the card's save does. Afterwards the file is checked: every
// append present once and intact, every worker's card holding its last
// rewrite, the length a whole number of records. Prints the operations that
// failed and the slowest and fastest finish.
//
//   bench_condivisione [processes] [operations] [folder]
//
// Defaults: 8 processes, 1,000 operations each, a temporary folder. Give a
// folder on a network share to measure across hosts. Not a test: it takes
// tens of seconds and its figures depend on the disk.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/SchedaScadenza.h"

namespace {

constexpr int kDimensione = TSchedaScadenza::Dimensione;

// A record that names its writer and its operation, with enough text in it
// to show a torn write.
QByteArray Record(char tipo, int lavoratore, int operazione) {
  TSchedaScadenza s;
  s.Codice =
      QStringLiteral("%1-%2-%3").arg(QChar::fromLatin1(tipo)).arg(lavoratore).arg(operazione);
  s.NomeProdotto = s.Codice.repeated(12);
  s.Causale = QStringLiteral("Prova di scrittura condivisa");
  s.Note = QString(200, QChar(u'a' + lavoratore % 26));
  s.DaSmaltire = kSi;
  s.Pagato = kNo;
  return s.Codifica();
}

struct Esito {
  int fallite = 0;
  int aggiunte = 0;
  int ultimaRiscrittura = -1;  // the last rewrite that succeeded
  qint64 fine = 0;             // ms from the common start
  QStringList errori;
};

// One worker: its card is record `lavoratore + 1`, made by the parent.
int Lavoratore(const QString& percorso, int lavoratore, int operazioni, qint64 partenza) {
  while (QDateTime::currentMSecsSinceEpoch() < partenza) QThread::usleep(200);
  Esito e;
  for (int i = 0; i < operazioni; ++i) {
    try {
      TArchivio a = ApriArchivioScadenze(percorso);
      if (i % 2 == 0) {
        a.Aggiungi(Record('A', lavoratore, i));
        ++e.aggiunte;
      } else {
        a.Riscrivi(lavoratore + 1, Record('R', lavoratore, i));
        e.ultimaRiscrittura = i;
      }
      a.Chiudi();
    } catch (const std::exception& x) {
      ++e.fallite;
      if (e.errori.size() < 3) e.errori << QString::fromStdString(x.what());
    }
  }
  e.fine = QDateTime::currentMSecsSinceEpoch() - partenza;
  std::printf("%d %d %d %lld\n", e.fallite, e.aggiunte, e.ultimaRiscrittura,
              static_cast<long long>(e.fine));
  for (const QString& s : e.errori)
    std::fprintf(stderr, "worker %d: %s\n", lavoratore, qPrintable(s));
  return 0;
}

// What the file must hold after the run; returns the faults found.
QStringList Verifica(const QString& percorso, int processi, const std::vector<Esito>& esiti) {
  QStringList guasti;
  const qint64 lunghezza = QFileInfo(percorso).size();
  if (lunghezza % kDimensione != 0)
    guasti << QStringLiteral("length %1 is not a whole number of records").arg(lunghezza);
  TArchivio a = ApriArchivioScadenze(percorso);
  const int conta = a.Conta();
  int attese = processi;
  for (const Esito& e : esiti) attese += e.aggiunte;
  if (conta != attese) guasti << QStringLiteral("%1 records, %2 expected").arg(conta).arg(attese);

  for (int k = 0; k < processi && k < conta; ++k) {
    const int ultima = esiti[size_t(k)].ultimaRiscrittura;
    const QByteArray atteso = ultima < 0 ? Record('I', k, 0) : Record('R', k, ultima);
    if (a.Leggi(k + 1) != atteso)
      guasti << QStringLiteral("card of worker %1 does not hold its last rewrite").arg(k);
  }
  QSet<QString> viste;
  for (int n = processi + 1; n <= conta; ++n) {
    const QByteArray r = a.Leggi(n);
    const QString codice = TSchedaScadenza::Decodifica(r).Codice;
    const QStringList parti = codice.split(u'-');
    if (parti.size() != 3 || parti[0] != QLatin1String("A") ||
        r != Record('A', parti[1].toInt(), parti[2].toInt())) {
      guasti << QStringLiteral("record %1 is damaged").arg(n);
      continue;
    }
    if (viste.contains(codice)) guasti << QStringLiteral("append %1 is there twice").arg(codice);
    viste.insert(codice);
  }
  a.Chiudi();
  return guasti;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList argomenti = app.arguments();

  if (argomenti.size() == 6 && argomenti[1] == QLatin1String("--lavoratore"))
    return Lavoratore(argomenti[2], argomenti[3].toInt(), argomenti[4].toInt(),
                      argomenti[5].toLongLong());

  const int processi = argomenti.size() > 1 ? argomenti[1].toInt() : 8;
  const int operazioni = argomenti.size() > 2 ? argomenti[2].toInt() : 1000;
  QTemporaryDir temporanea;
  const QString cartella = argomenti.size() > 3 ? argomenti[3] : temporanea.path();
  if (processi < 1 || operazioni < 1 || !QDir(cartella).exists()) {
    std::fprintf(stderr, "usage: bench_condivisione [processes] [operations] [folder]\n");
    return 2;
  }
  const QString percorso = QDir(cartella).filePath(QStringLiteral("2026.sca"));
  QFile::remove(percorso);
  {
    TArchivio a = ApriArchivioScadenze(percorso);
    for (int k = 0; k < processi; ++k) a.Aggiungi(Record('I', k, 0));
  }

  const qint64 partenza = QDateTime::currentMSecsSinceEpoch() + 500;
  std::vector<QProcess*> figli;
  for (int k = 0; k < processi; ++k) {
    auto* p = new QProcess(&app);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(app.applicationFilePath(),
             {QStringLiteral("--lavoratore"), percorso, QString::number(k),
              QString::number(operazioni), QString::number(partenza)});
    figli.push_back(p);
  }
  std::vector<Esito> esiti(static_cast<size_t>(processi));
  bool tuttiFiniti = true;
  for (int k = 0; k < processi; ++k) {
    QProcess* p = figli[size_t(k)];
    if (!p->waitForFinished(-1) || p->exitCode() != 0) {
      std::fprintf(stderr, "worker %d did not finish\n", k);
      tuttiFiniti = false;
      continue;
    }
    const QList<QByteArray> campi = p->readAllStandardOutput().simplified().split(' ');
    if (campi.size() != 4) {
      tuttiFiniti = false;
      continue;
    }
    Esito& e = esiti[size_t(k)];
    e.fallite = campi[0].toInt();
    e.aggiunte = campi[1].toInt();
    e.ultimaRiscrittura = campi[2].toInt();
    e.fine = campi[3].toLongLong();
  }

  int fallite = 0;
  qint64 lento = 0, veloce = -1;
  for (const Esito& e : esiti) {
    fallite += e.fallite;
    lento = std::max(lento, e.fine);
    veloce = veloce < 0 ? e.fine : std::min(veloce, e.fine);
  }
  const QStringList guasti = Verifica(percorso, processi, esiti);
  std::printf("%d processes x %d operations (appends and rewrites) on %s\n", processi, operazioni,
              qPrintable(percorso));
  std::printf("operations failed: %d of %d\n", fallite, processi * operazioni);
  std::printf("finish: fastest %.2f s, slowest %.2f s (ratio %.2f)\n", veloce / 1000.0,
              lento / 1000.0, veloce > 0 ? double(lento) / double(veloce) : 0.0);
  for (int k = 0; k < processi; ++k)
    std::printf("  worker %d: %.2f s, %d failed\n", k, esiti[size_t(k)].fine / 1000.0,
                esiti[size_t(k)].fallite);
  if (guasti.isEmpty())
    std::printf(
        "file check: every append present once and intact, every card holds its last rewrite, "
        "length a whole number of records\n");
  for (const QString& g : guasti) std::printf("FAULT: %s\n", qPrintable(g));
  return tuttiFiniti && guasti.isEmpty() ? 0 : 1;
}
