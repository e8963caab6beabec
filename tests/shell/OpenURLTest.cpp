// The system opener: one argument, the target without the callers' quotes,
// never through a shell.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "common/ui/OpenURL.h"
#include "tests/harness/Harness.h"

using Opener = QuorvelTest;

TEST_F(Opener, TheOpenerReceivesOneArgumentWithoutTheCallersQuotes) {
  struct Caso {
    QString target;
    QString argomento;
  };
  const std::vector<Caso> casi = {
      {QStringLiteral("\"/dati/Le mie cartelle/Guida.pdf\""), QStringLiteral("/dati/Le mie cartelle/Guida.pdf")},
      {QStringLiteral("https://www.esempio.it"), QStringLiteral("https://www.esempio.it")},
      {QStringLiteral("\"https://cerca.esempio.it/?q=Latte \"Alpino\" $(rm -rf ~) `id` C:\\dati\""),
       QStringLiteral("https://cerca.esempio.it/?q=Latte \"Alpino\" $(rm -rf ~) `id` C:\\dati")},
      {QStringLiteral("\"mailto:a@b.it?subject=Software Quorvel&body=Salve, ecco:\""),
       QStringLiteral("mailto:a@b.it?subject=Software Quorvel&body=Salve, ecco:")},
      {QStringLiteral("\"/dati/città/perché.pdf\""), QStringLiteral("/dati/città/perché.pdf")},
      // Only a pair of quotes around the whole target is the callers'.
      {QStringLiteral("\"a"), QStringLiteral("\"a")},
      {QStringLiteral("a\""), QStringLiteral("a\"")},
      {QStringLiteral("\""), QStringLiteral("\"")},
      {QStringLiteral("\"\""), QString()},
      // A target is never one of the opener's options.
      {QStringLiteral("\"--help\""), QStringLiteral("./--help")},
      {QStringLiteral("-listino.pdf"), QStringLiteral("./-listino.pdf")},
      {QStringLiteral("\"-d ati/x.pdf\""), QStringLiteral("./-d ati/x.pdf")},
      {QStringLiteral("\"/dati/-x.pdf\""), QStringLiteral("/dati/-x.pdf")},
  };
  for (const Caso& c : casi) TMisc::Open(c.target);
  ASSERT_EQ(aperture.size(), casi.size());
  for (size_t i = 0; i < casi.size(); ++i) {
    EXPECT_EQ(aperture[i].target, casi[i].target);
#ifdef Q_OS_MACOS
    EXPECT_EQ(aperture[i].programma, QStringLiteral("open"));
#else
    EXPECT_EQ(aperture[i].programma, QStringLiteral("xdg-open"));
#endif
    EXPECT_EQ(aperture[i].argomenti, QStringList{casi[i].argomento}) << casi[i].target.toStdString();
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The real start, with a stand-in opener first on the PATH that writes down
// the arguments it gets.
TEST_F(Opener, TheRealStartRunsNoShell) {
  const QString cartellaProva = cartella.path();
  const QString finto = cartellaProva + QLatin1Char('/') + TMisc::Programma();
  const QString uscita = cartellaProva + QStringLiteral("/argomenti.txt");
  {
    QFile f(finto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.tmp\"\n"
            "mv \"$0.tmp\" \"" + uscita.toUtf8() + "\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", cartellaProva.toUtf8() + ':' + path);
  TMisc::ImpostaAvvio(nullptr);

  const QString spia = cartellaProva + QStringLiteral("/eseguito");
  const QString argomento = cartellaProva + QStringLiteral("/Le mie carte/file \"citato\" $(touch ") +
                            spia + QStringLiteral("1) `touch ") + spia +
                            QStringLiteral("2` ; touch ") + spia + QStringLiteral("3 C:\\dati\\x.pdf");
  TMisc::Open(QLatin1Char('"') + argomento + QLatin1Char('"'));

  QElapsedTimer orologio;
  orologio.start();
  while (!QFile::exists(uscita) && orologio.elapsed() < 10000) QTest::qWait(20);
  qputenv("PATH", path);

  QFile f(uscita);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the opener did not start";
  const QString ricevuto = QString::fromUtf8(f.readAll());
  EXPECT_EQ(ricevuto, QStringLiteral("1\n") + argomento + QLatin1Char('\n'));
  for (const char* n : {"1", "2", "3"}) EXPECT_FALSE(QFile::exists(spia + QLatin1String(n))) << n;
}
