#include "tests/harness/LibreOffice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

namespace LibreOffice {

namespace {

// The first start of a profile takes a few seconds, a loaded machine many more.
constexpr int kAttesaMs = 240000;

struct Impostazioni {
  const char* lcAll;   // the environment's language
  const char* locale;  // the profile's
  const char* codice;  // LibreOffice's number for the language
};

Impostazioni ImpostazioniDi(Lingua lingua) {
  return lingua == Lingua::Italiano ? Impostazioni{"it_IT.UTF-8", "it-IT", "1040"}
                                    : Impostazioni{"C.UTF-8", "en-US", "1033"};
}

// Runs a program to its end; its standard output, or the reason it failed.
// `lcAll`, when given, is the language of its environment.
bool Esegui(const QString& programma, const QStringList& argomenti, QByteArray& uscita,
            QString& errore, const char* lcAll = nullptr) {
  QProcess p;
  if (lcAll) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lcAll));
    p.setProcessEnvironment(ambiente);
  }
  p.start(programma, argomenti);
  if (!p.waitForStarted(kAttesaMs)) {
    errore = programma + QStringLiteral(": ") + p.errorString();
    return false;
  }
  p.closeWriteChannel();
  if (!p.waitForFinished(kAttesaMs)) {
    p.kill();
    p.waitForFinished();
    errore = programma + QStringLiteral(": still running after ") +
             QString::number(kAttesaMs / 1000) + QStringLiteral(" s");
    return false;
  }
  uscita = p.readAllStandardOutput();
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    errore = programma + QStringLiteral(" ended with ") + QString::number(p.exitCode()) +
             QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
    return false;
  }
  return true;
}

// A fresh profile in `cartella` whose locale is the language's: LibreOffice
// takes its language from the environment on Linux, from the system's
// settings elsewhere; the profile's locale decides in both.
bool PreparaProfilo(const QString& cartella, const Impostazioni& lingua, QString& errore) {
  const QString utente = cartella + QStringLiteral("/profilo/user");
  QDir().mkpath(utente);
  QFile f(utente + QStringLiteral("/registrymodifications.xcu"));
  if (f.exists()) return true;
  if (!f.open(QIODevice::WriteOnly)) {
    errore = f.fileName() + QStringLiteral(": ") + f.errorString();
    return false;
  }
  f.write(
      QByteArray(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
          "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
          "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" "
          "oor:op=\"fuse\"><value>") +
      lingua.locale + "</value></prop></item>\n</oor:items>\n");
  return true;
}

// Converts the files into `cartella` with the output filter `filtro`, all in
// one run of soffice; the paths of the files written, in their order.
QStringList Converti(const QStringList& file, const QString& cartella, const QString& estensione,
                     const QString& filtro, const Impostazioni& lingua, QString& errore) {
  if (!PreparaProfilo(cartella, lingua, errore)) return {};
  const QString profilo = QUrl::fromLocalFile(cartella + QStringLiteral("/profilo")).toString();
  const QString uscita = cartella + QLatin1Char('/') + estensione;
  QDir().mkpath(uscita);
  // The file is opened as a double click opens it: LibreOffice tells by
  // itself what it holds (naming the HTML import instead takes another way
  // through it, which reads some formats otherwise), in the user's language.
  const QStringList argomenti = QStringList{QStringLiteral("-env:UserInstallation=") + profilo,
                                            QStringLiteral("--headless"),
                                            QStringLiteral("--norestore"),
                                            QStringLiteral("--convert-to"),
                                            filtro,
                                            QStringLiteral("--outdir"),
                                            uscita} +
                                file;
  QByteArray ignorata;
  if (!Esegui(Programma(), argomenti, ignorata, errore, lingua.lcAll)) return {};
  QStringList scritti;
  for (const QString& f : file) {
    scritti << uscita + QLatin1Char('/') + QFileInfo(f).completeBaseName() + QLatin1Char('.') +
                   estensione;
    if (!QFileInfo::exists(scritti.last()))
      errore = QStringLiteral("soffice wrote no ") + scritti.last();
  }
  return scritti;
}

// RFC 4180 as LibreOffice writes it: commas, fields in double quotes where
// needed, a quote doubled inside them.
QList<QStringList> LeggiCsv(const QString& testo) {
  QList<QStringList> righe;
  QStringList riga;
  QString campo;
  bool virgolette = false;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    const QChar c = testo[i];
    if (virgolette) {
      if (c != u'"')
        campo += c;
      else if (i + 1 < testo.size() && testo[i + 1] == u'"')
        campo += testo[++i];
      else
        virgolette = false;
    } else if (c == u'"') {
      virgolette = true;
    } else if (c == u',') {
      riga << campo;
      campo.clear();
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n') ++i;
      righe << (riga << campo);
      riga.clear();
      campo.clear();
    } else {
      campo += c;
    }
  }
  if (!campo.isEmpty() || !riga.isEmpty()) righe << (riga << campo);
  return righe;
}

// The rows of the first table of content.xml; a run repeated beyond the
// sheet's content (the empty rest of the sheet) is kept once.
QList<QList<CellaOds>> LeggiOds(const QByteArray& contenuto) {
  constexpr int kMassimo = 1000;
  QList<QList<CellaOds>> righe;
  QXmlStreamReader r(contenuto);
  QList<CellaOds> riga;
  int ripetizioniRiga = 1, tabelle = 0;
  CellaOds cella;
  int ripetizioniCella = 1;
  bool inCella = false;
  while (!r.atEnd()) {
    r.readNext();
    const QStringView nome = r.qualifiedName();
    if (r.isStartElement()) {
      const QXmlStreamAttributes a = r.attributes();
      if (nome == u"table:table") {
        if (++tabelle > 1) break;
      } else if (nome == u"table:table-row") {
        riga.clear();
        ripetizioniRiga = a.hasAttribute(QLatin1String("table:number-rows-repeated"))
                              ? a.value(QLatin1String("table:number-rows-repeated")).toInt()
                              : 1;
      } else if (nome == u"table:table-cell" || nome == u"table:covered-table-cell") {
        cella = {};
        cella.tipo = a.value(QLatin1String("office:value-type")).toString();
        cella.valore = a.value(QLatin1String("office:value")).toString();
        cella.formula = a.hasAttribute(QLatin1String("table:formula"));
        ripetizioniCella = a.hasAttribute(QLatin1String("table:number-columns-repeated"))
                               ? a.value(QLatin1String("table:number-columns-repeated")).toInt()
                               : 1;
        inCella = true;
      } else if (nome == u"text:p" && inCella && !cella.testo.isEmpty()) {
        cella.testo += QLatin1Char('\n');
      } else if (nome == u"text:s" && inCella) {
        cella.testo += QString(
            a.hasAttribute(QLatin1String("text:c")) ? a.value(QLatin1String("text:c")).toInt() : 1,
            u' ');
      } else if (nome == u"text:tab" && inCella) {
        cella.testo += QLatin1Char('\t');
      }
    } else if (r.isCharacters() && inCella) {
      cella.testo += r.text();
    } else if (r.isEndElement()) {
      if (nome == u"table:table-cell" || nome == u"table:covered-table-cell") {
        for (int k = 0; k < (ripetizioniCella > kMassimo ? 1 : ripetizioniCella); ++k)
          riga << cella;
        inCella = false;
      } else if (nome == u"table:table-row") {
        for (int k = 0; k < (ripetizioniRiga > kMassimo ? 1 : ripetizioniRiga); ++k) righe << riga;
      }
    }
  }
  return righe;
}

}  // namespace

QString Programma() {
  for (const char* nome : {"soffice", "libreoffice"}) {
    const QString p = QStandardPaths::findExecutable(QString::fromLatin1(nome));
    if (!p.isEmpty()) return p;
  }
  const QString mac = QStringLiteral("/Applications/LibreOffice.app/Contents/MacOS/soffice");
  return QFileInfo::exists(mac) ? mac : QString();
}

::testing::AssertionResult CellaNumero(const CellaOds& cella, Lingua lingua, const QString& testo,
                                       double valore) {
  if (cella.tipo != QStringLiteral("float"))
    return ::testing::AssertionFailure()
           << testo.toStdString() << " reads as " << cella.tipo.toStdString() << " \""
           << cella.testo.toStdString() << "\"";
  if (cella.valore.toDouble() != valore)
    return ::testing::AssertionFailure()
           << testo.toStdString() << " reads as the number " << cella.valore.toStdString();
  if (lingua == Lingua::Italiano && cella.testo != testo)
    return ::testing::AssertionFailure()
           << testo.toStdString() << " shows as " << cella.testo.toStdString();
  return ::testing::AssertionSuccess();
}

QList<Foglio> Leggi(const QStringList& file, const QString& cartella, Lingua lingua) {
  QList<Foglio> fogli(file.size());
  auto errore = [&fogli](const QString& e) {
    for (Foglio& f : fogli) f.errore = e;
    return fogli;
  };
  QDir().mkpath(cartella);
  const Impostazioni impostazioni = ImpostazioniDi(lingua);
  QString e;
  // Token 10 "true": a formula is written as its text ("=1+1"), every other
  // cell as its value; UTF-8 (76), comma and double quote.
  const QStringList csv =
      Converti(file, cartella, QStringLiteral("csv"),
               QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,%1,false,"
                              "true,false,true,false")
                   .arg(QLatin1String(impostazioni.codice)),
               impostazioni, e);
  if (!e.isEmpty()) return errore(e);
  const QStringList ods =
      Converti(file, cartella, QStringLiteral("ods"), QStringLiteral("ods"), impostazioni, e);
  if (!e.isEmpty()) return errore(e);
  for (qsizetype i = 0; i < file.size(); ++i) {
    Foglio& f = fogli[i];
    QFile c(csv[i]);
    if (!c.open(QIODevice::ReadOnly)) {
      f.errore = csv[i] + QStringLiteral(": ") + c.errorString();
      continue;
    }
    f.csv = LeggiCsv(QString::fromUtf8(c.readAll()));
    if (!Esegui(QStringLiteral("unzip"),
                {QStringLiteral("-p"), ods[i], QStringLiteral("content.xml")}, f.contenuto,
                f.errore))
      continue;
    f.ods = LeggiOds(f.contenuto);
  }
  return fogli;
}

Foglio Leggi(const QString& file, const QString& cartella, Lingua lingua) {
  return Leggi(QStringList{file}, cartella, lingua).value(0);
}

}  // namespace LibreOffice
