#pragma once
// What the report tests share: a fixture with a known time format, and
// reading back the PDF files they produce with poppler's tools.

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "common/core/Formati.h"
#include "tests/harness/Harness.h"

// Times are written "HH:mm:ss" whatever the machine's locale.
class ReportTest : public QuorvelTest {
 protected:
  void SetUp() override {
    QuorvelTest::SetUp();
    formatoOra_ = FormatSettings().LongTimeFormat;
    FormatSettings().LongTimeFormat = QStringLiteral("HH:mm:ss");
  }
  void TearDown() override {
    FormatSettings().LongTimeFormat = formatoOra_;
    QuorvelTest::TearDown();
  }

 private:
  QString formatoOra_;
};

inline bool StrumentiPdfPresenti() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

#define RICHIEDE_STRUMENTI_PDF() \
  if (!StrumentiPdfPresenti()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed"

// The text of the file, page after page (pages end with a form feed), each
// line with its runs of blanks made single, as the reader's layout spaces
// columns in its own way; empty when the file is not a PDF.
inline QString TestoPdf(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                        file, QStringLiteral("-")});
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
  for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const int dp = riga.indexOf(QLatin1Char(':'));
    if (dp > 0) info.insert(riga.left(dp), riga.mid(dp + 1).trimmed());
  }
  return info;
}
