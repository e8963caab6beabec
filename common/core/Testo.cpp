/*
 * Applies the program's own text rules one UTF-16 unit at a time: blanks are units up to U+0020,
 * and only A-Z / a-z change case. Surrogate pairs and accented letters pass through untouched. The
 * helpers in the anonymous namespace carry those rules to trimming, case folding and the
 * case-blind search.
 */
#include "common/core/Testo.h"

#include <algorithm>
#include <charconv>

namespace {
inline bool Blank(QChar c) { return c.unicode() <= 0x20; }
inline char16_t Minuscola(char16_t c) { return MinuscolaAZ(c); }
inline char16_t Maiuscola(char16_t c) { return MaiuscolaAZ(c); }
}  // namespace

// Two indices close in from both ends. For example, " ab\n" gives a=1 and b=3, so "ab". An empty
// or all-blank text ends with a meeting b, which gives an empty view.
QStringView TrimVista(QStringView s) {
  qsizetype a = 0, b = s.size();
  while (a < b && Blank(s[a])) ++a;
  while (b > a && Blank(s[b - 1])) --b;
  return s.sliced(a, b - a);
}

QString Trim(const QString& s) {
  const QStringView t = TrimVista(s);
  // When nothing was trimmed, s itself is returned and shares its data, so no new string is built.
  if (t.size() == s.size()) return s;
  return t.toString();
}

QString ControlliInBianco(const QString& s) {
  const auto controllo = [](QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
  };
  const auto primo = std::find_if(s.cbegin(), s.cend(), controllo);
  if (primo == s.cend()) return s;  // the common case: no copy
  QString r = s;
  // Replacing starts at the first control character found, at the same offset in the copy, so the
  // part already checked is not tested again.
  for (auto it = r.begin() + (primo - s.cbegin()); it != r.end(); ++it)
    if (controllo(*it)) *it = QLatin1Char(' ');
  return r;
}

QString UpperCase(const QString& s) {
  QString r = s;
  for (QChar& c : r) c = QChar(Maiuscola(c.unicode()));
  return r;
}

QString LowerCase(const QString& s) {
  QString r = s;
  for (QChar& c : r) c = QChar(Minuscola(c.unicode()));
  return r;
}

QString LeftStr(const QString& S, quint16 Count) { return S.left(Count); }

QString RightStr(const QString& S, quint16 Count) {
  const qsizetype n = std::min<qsizetype>(Count, S.size());
  return S.right(n);
}

QString MidStr(const QString& S, quint16 From, quint16 Count) {
  // From is 1-based, and From 0 and From 1 both start at index 0. For example, "abcdef" with From
  // 3 and Count 2 starts at index 2 and gives "cd".
  const qsizetype inizio = From == 0 ? 0 : From - 1;
  if (inizio >= S.size()) return QString();
  return S.mid(inizio, Count);
}

bool ContieneAZ(const QString& testo, const QString& chiave) {
  const qsizetype n = chiave.size(), m = testo.size();
  if (n == 0 || n > m) return false;
  const char16_t* t = reinterpret_cast<const char16_t*>(testo.constData());
  const char16_t* k = reinterpret_cast<const char16_t*>(chiave.constData());
  // The key's first character is folded once and tested at each start before the full compare. For
  // example, text "xAbc" with key "ab" matches at i=1 and j reaches 2.
  const char16_t primo = Minuscola(k[0]);
  for (qsizetype i = 0; i + n <= m; ++i) {
    if (Minuscola(t[i]) != primo) continue;
    qsizetype j = 1;
    while (j < n && Minuscola(t[i + j]) == Minuscola(k[j])) ++j;
    if (j == n) return true;
  }
  return false;
}

int CifreDecimali(int n, char16_t* d) {
  // Ten chars hold every value from 0 to 2147483647.
  char cifre[10];
  char* const fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
  std::copy(cifre, fine, d);
  return int(fine - cifre);
}
