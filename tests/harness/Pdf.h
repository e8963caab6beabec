#pragma once
// Reading back the PDF files that tests produce (printed pages, the card
// PDF), with poppler's pdftotext and pdfinfo.

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool StrumentiPdfPresenti() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

#define RICHIEDE_STRUMENTI_PDF() \
  if (!StrumentiPdfPresenti())   \
  GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed"

// The text of the file, page after page (pages end with a form feed), each
// line with its runs of blanks made single, as the reader's layout spaces
// columns in its own way; empty when the file is not a PDF.
inline QString TestoPdf(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                        QStringLiteral("UTF-8"), file, QStringLiteral("-")});
  p.waitForFinished(30000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
  QStringList righe;
  for (const QString& r : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList pagine = r.split(QLatin1Char('\f'));
    QStringList pulite;
    for (const QString& x : pagine) pulite << x.simplified();
    righe << pulite.join(QLatin1Char('\f'));
  }
  return righe.join(QLatin1Char('\n'));
}

// The document information: "Title", "Subject", "Pages", "Page size", ...
inline QMap<QString, QString> InfoPdf(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
  p.waitForFinished(30000);
  QMap<QString, QString> info;
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return info;
  for (const QString& riga :
       QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const int dp = riga.indexOf(QLatin1Char(':'));
    if (dp > 0) info.insert(riga.left(dp), riga.mid(dp + 1).trimmed());
  }
  return info;
}

// Where a print-out made from a partial read carries its warning: `avviso`
// (the warning's lines, as TestoPdf gives them) stands before `prima` (the
// first line printed) and again after `ultima` (the last one); "" when it
// does, otherwise what is missing.
inline QString AvvisoAttorno(const QString& testo, const QStringList& avviso, const QString& prima,
                             const QString& ultima) {
  const QString a = avviso.join(QLatin1Char('\n'));
  const qsizetype inizio = testo.indexOf(prima), fine = testo.lastIndexOf(ultima);
  if (inizio < 0 || fine < 0) return QStringLiteral("the lines are not printed");
  const qsizetype sopra = testo.indexOf(a), sotto = testo.lastIndexOf(a);
  if (sopra < 0 || sopra > inizio) return QStringLiteral("no warning before the first line");
  if (sotto < fine) return QStringLiteral("no warning after the last line");
  return {};
}
