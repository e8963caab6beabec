#pragma once
// Dates as text: always "dd/mm/yyyy" with "/", whatever the locale.

#include <QDate>
#include <QString>
#include <optional>

// Day and month of one or two digits, a four-digit year, separated by "/",
// blanks around allowed; only dates that exist (29 February only in a leap year).
std::optional<QDate> StrToDate(const QString& testo);
// "dd/mm/yyyy".
QString DateToStr(const QDate& data);
