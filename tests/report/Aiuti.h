#pragma once
// What the report tests share: a fixture with a known time format.

#include <QString>

#include "common/core/Formati.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Pdf.h"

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
