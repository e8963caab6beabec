/*
 * Reads and writes dates as "/"-separated day, month and year, in fixed formats whatever the
 * locale.
 */
#include "common/core/Date.h"

#include "common/core/Testo.h"

std::optional<QDate> StrToDate(const QString& testo) {
  const QDate data = QDate::fromString(Trim(testo), QStringLiteral("d/M/yyyy"));
  if (!data.isValid() || data.year() < 1) return std::nullopt;
  return data;
}

QString DateToStr(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }
