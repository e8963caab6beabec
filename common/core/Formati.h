#pragma once
// Process-wide format settings. Every conversion between numbers and text
// reads them. Until ImpostaFormati runs they hold what the user's locale
// gives; the windows' creation handlers set the decimal comma the program
// needs. Dates never depend on them: they are always "dd/mm/yyyy" (Date.h).

#include <QChar>
#include <QString>

struct TFormatSettings {
  QChar DecimalSeparator;  // ',' once ImpostaFormati has run
  QString LongTimeFormat;  // the locale's, Qt syntax
};

TFormatSettings& FormatSettings();

// The decimal separator ','.
void ImpostaFormati();
