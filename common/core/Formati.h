#pragma once
// Process-wide format settings. Every conversion between numbers or dates and
// text reads them. Until ImpostaFormati runs they hold what the user's locale
// gives; the windows' creation handlers set the two values the program needs.

#include <QChar>
#include <QString>

struct TFormatSettings {
  QString ShortDateFormat;  // "dd/mm/yyyy" once ImpostaFormati has run
  QChar DecimalSeparator;   // ',' once ImpostaFormati has run
  QChar DateSeparator;      // the locale's; the program writes its dates with '/'
  QString LongTimeFormat;   // the locale's, Qt syntax
};

TFormatSettings& FormatSettings();

// Short date format "dd/mm/yyyy" and decimal separator ','.
void ImpostaFormati();

// Back to the locale's values, as at program start (tests only).
void RipristinaFormatiLocali();
