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
