#include "common/core/Formati.h"

#include <QLocale>

namespace {
TFormatSettings DaLocale() {
  const QLocale l = QLocale::system();
  TFormatSettings f;
  f.DecimalSeparator = l.decimalPoint().isEmpty() ? QChar('.') : l.decimalPoint().at(0);
  // The long format of Qt carries the time zone; the program shows times only.
  f.LongTimeFormat = l.timeFormat(QLocale::LongFormat).remove('t').trimmed();
  if (f.LongTimeFormat.isEmpty()) f.LongTimeFormat = QStringLiteral("HH:mm:ss");
  return f;
}
}  // namespace

TFormatSettings& FormatSettings() {
  static TFormatSettings f = DaLocale();
  return f;
}

void ImpostaFormati() { FormatSettings().DecimalSeparator = QChar(','); }
