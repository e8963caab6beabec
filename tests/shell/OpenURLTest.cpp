// The system opener: the target without the callers' quotes, a file as a file
// URL and a web or mail address as it is, never through a shell.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <string>

#include "common/ui/OpenURL.h"
#include "tests/harness/Harness.h"

using Opener = QuorvelTest;

namespace {

// What reaches the system's opener: one word, never one of its options.
void UnaParola(const QUrl& u) {
  const QByteArray parola = u.toEncoded();
  EXPECT_FALSE(parola.isEmpty());
  EXPECT_FALSE(parola.startsWith('-')) << parola.toStdString();
  for (const char c : {' ', '"', '\'', '`', '\\', '\n', '\t'})
    EXPECT_FALSE(parola.contains(c)) << parola.toStdString();
}

}  // namespace

TEST_F(Opener, AFileGoesAsAFileUrlWithItsWholePath) {
  struct Caso {
    QString target;
    QString percorso;  // relative ones are taken from the current folder
  };
  const QString qui = QDir::currentPath() + QLatin1Char('/');
  const std::vector<Caso> casi = {
      {QStringLiteral("\"/dati/Le mie cartelle/Guida.pdf\""),
       QStringLiteral("/dati/Le mie cartelle/Guida.pdf")},
      {QStringLiteral("\"/dati/città/perché.pdf\""), QStringLiteral("/dati/città/perché.pdf")},
      // Quotes, "#", "?" and "%" inside a name are the name's.
      {QStringLiteral("\"/dati/Listino \"estate\" #2 ?100%.pdf\""),
       QStringLiteral("/dati/Listino \"estate\" #2 ?100%.pdf")},
      {QStringLiteral("\"/dati/file $(touch x) `id`.pdf\""),
       QStringLiteral("/dati/file $(touch x) `id`.pdf")},
      // Only a pair of quotes around the whole target is the callers'.
      {QStringLiteral("\"a"), qui + QStringLiteral("\"a")},
      {QStringLiteral("a\""), qui + QStringLiteral("a\"")},
      // A leading "-" is part of the name, never an option.
      {QStringLiteral("\"--help\""), qui + QStringLiteral("--help")},
      {QStringLiteral("-listino.pdf"), qui + QStringLiteral("-listino.pdf")},
      {QStringLiteral("\"-d ati/x.pdf\""), qui + QStringLiteral("-d ati/x.pdf")},
      {QStringLiteral("\"/dati/-x.pdf\""), QStringLiteral("/dati/-x.pdf")},
      // Not one of the web or mail schemes: a file.
      {QStringLiteral("\"ftp:listino.pdf\""), qui + QStringLiteral("ftp:listino.pdf")},
  };
  for (const Caso& c : casi) TMisc::Open(c.target);
  ASSERT_EQ(aperture.size(), casi.size());
  for (size_t i = 0; i < casi.size(); ++i) {
    SCOPED_TRACE(casi[i].target.toStdString());
    EXPECT_EQ(aperture[i].target, casi[i].target);
    EXPECT_TRUE(aperture[i].indirizzo.isLocalFile());
    EXPECT_EQ(aperture[i].indirizzo.toLocalFile(), casi[i].percorso);
    UnaParola(aperture[i].indirizzo);
  }
  EXPECT_EQ(aperture[0].indirizzo.toEncoded(),
            QByteArray("file:///dati/Le%20mie%20cartelle/Guida.pdf"));
  EXPECT_EQ(aperture[2].indirizzo.toEncoded(),
            QByteArray("file:///dati/Listino%20%22estate%22%20%232%20%3F100%25.pdf"));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Opener, AWebOrMailAddressGoesAsItIs) {
  const QString ricerca =
      IndirizzoConParametri(QStringLiteral("http://www.google.com/search"),
                            {{QStringLiteral("q"), QStringLiteral("Olio #1 A+B=C & figli")}});
  const QString posta = IndirizzoConParametri(
      QStringLiteral("mailto:a@b.it"), {{QStringLiteral("subject"), QStringLiteral("Software")},
                                        {QStringLiteral("body"), QStringLiteral("Salve, ecco:")}});
  struct Caso {
    QString target;
    QString indirizzo;  // as the system gets it
  };
  const std::vector<Caso> casi = {
      {QStringLiteral("https://www.esempio.it"), QStringLiteral("https://www.esempio.it")},
      // The addresses the program builds arrive exactly as built.
      {QLatin1Char('"') + ricerca + QLatin1Char('"'), ricerca},
      {QLatin1Char('"') + posta + QLatin1Char('"'), posta},
      // Typed by hand, blanks and quotes get encoded rather than splitting it.
      {QStringLiteral("\"https://cerca.esempio.it/?q=Latte \"Alpino\" `id`\""),
       QStringLiteral("https://cerca.esempio.it/?q=Latte%20%22Alpino%22%20%60id%60")},
      {QStringLiteral("\"mailto:a@b.it?subject=Software Quorvel&body=Salve\""),
       QStringLiteral("mailto:a@b.it?subject=Software%20Quorvel&body=Salve")},
      {QStringLiteral("HTTP://Esempio.it/Pagina"), QStringLiteral("http://esempio.it/Pagina")},
  };
  EXPECT_EQ(ricerca,
            QStringLiteral("http://www.google.com/search?q=Olio%20%231%20A%2BB%3DC%20%26%20figli"));
  for (const Caso& c : casi) TMisc::Open(c.target);
  ASSERT_EQ(aperture.size(), casi.size());
  for (size_t i = 0; i < casi.size(); ++i) {
    SCOPED_TRACE(casi[i].target.toStdString());
    EXPECT_EQ(aperture[i].target, casi[i].target);
    EXPECT_FALSE(aperture[i].indirizzo.isLocalFile());
    EXPECT_EQ(aperture[i].indirizzo.toString(QUrl::FullyEncoded), casi[i].indirizzo);
    UnaParola(aperture[i].indirizzo);
  }
}

TEST_F(Opener, AnEmptyTargetOpensNothing) {
  for (const QString& t : {QString(), QStringLiteral("\"\"")}) TMisc::Open(t);
  EXPECT_TRUE(aperture.empty());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

#ifdef Q_OS_LINUX
namespace {
const char* kVarTarget = "QUORVEL_TEST_TARGET_";

// The child: a desktop platform (the tests' offscreen one opens nothing)
// hands its targets to the real opener.
RegistraFiglio figlioApre("apre", [] {
  for (int i = 0; qEnvironmentVariableIsSet((kVarTarget + std::to_string(i)).c_str()); ++i)
    TMisc::Open(qEnvironmentVariable((kVarTarget + std::to_string(i)).c_str()));
  return 0;
});
}  // namespace

// The real start, under a virtual X display, with a stand-in "xdg-open"
// first on the PATH that writes down the arguments it gets.
TEST_F(Opener, TheRealStartRunsNoShell) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is needed for a real desktop platform";
  const QString prova = cartella.path();
  const QString uscite = prova + QStringLiteral("/uscite");
  ASSERT_TRUE(QDir().mkpath(uscite));
  {
    QFile f(prova + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "#!/bin/sh\n"
        "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > "
        "\"$0.$$.tmp\"\n"
        "mv \"$0.$$.tmp\" \"" +
        uscite.toUtf8() + "/$$\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QString spia = prova + QStringLiteral("/eseguito");
  const QString file = prova + QStringLiteral("/-Le mie carte/file \"citato\" $(touch ") + spia +
                       QStringLiteral("1) `touch ") + spia + QStringLiteral("2` ; touch ") + spia +
                       QStringLiteral("3 #4 C:\\dati\\x.pdf");
  const QString web =
      IndirizzoConParametri(QStringLiteral("https://cerca.esempio.it/"),
                            {{QStringLiteral("q"), QStringLiteral("Latte \"Alpino\" & $(id)")}});
  const QStringList targets{QLatin1Char('"') + file + QLatin1Char('"'),
                            QLatin1Char('"') + web + QLatin1Char('"')};
  QStringList attese{
      QStringLiteral("1\n") + QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()) + '\n',
      QStringLiteral("1\n") + web + '\n'};

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PATH"), prova + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  for (int i = 0; i < targets.size(); ++i)
    env.insert(QLatin1String(kVarTarget) + QString::number(i), targets[i]);
  QProcess figlio;
  figlio.setProcessEnvironment(env);
  figlio.setProcessChannelMode(QProcess::MergedChannels);
  figlio.start(xvfb, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                      QStringLiteral("--figlio=apre")});
  ASSERT_TRUE(figlio.waitForFinished(60000));
  EXPECT_EQ(figlio.exitCode(), 0) << figlio.readAll().toStdString();

  QElapsedTimer orologio;
  orologio.start();
  while (QDir(uscite).entryList(QDir::Files).size() < targets.size() && orologio.elapsed() < 10000)
    QTest::qWait(20);
  QStringList ricevute;
  for (const QString& n : QDir(uscite).entryList(QDir::Files))
    ricevute << QString::fromUtf8(LeggiFile(uscite + QLatin1Char('/') + n));
  ricevute.sort();
  attese.sort();
  EXPECT_EQ(ricevute, attese);
  EXPECT_EQ(QUrl::fromEncoded(QUrl::fromLocalFile(file).toEncoded()).toLocalFile(), file);
  for (const char* n : {"1", "2", "3"}) EXPECT_FALSE(QFile::exists(spia + QLatin1String(n))) << n;
}
#endif
