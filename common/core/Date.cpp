#include "common/core/Date.h"

#include "common/core/Testo.h"

namespace {
// Reads between `min` and `max` digits from position i.
bool Cifre(const QString& t, qsizetype& i, int min, int max, int& valore) {
  valore = 0;
  int n = 0;
  while (i < t.size() && n < max && t[i] >= u'0' && t[i] <= u'9') {
    valore = valore * 10 + (t[i].unicode() - u'0');
    ++i;
    ++n;
  }
  return n >= min;
}
}  // namespace

std::optional<QDate> StrToDate(const QString& testo) {
  const QString t = Trim(testo);
  qsizetype i = 0;
  int g = 0, m = 0, a = 0;
  if (!Cifre(t, i, 1, 2, g) || i >= t.size() || t[i++] != u'/') return std::nullopt;
  if (!Cifre(t, i, 1, 2, m) || i >= t.size() || t[i++] != u'/') return std::nullopt;
  if (!Cifre(t, i, 4, 4, a) || i != t.size() || a < 1) return std::nullopt;
  if (!QDate::isValid(a, m, g)) return std::nullopt;
  return QDate(a, m, g);
}

QString DateToStr(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }
