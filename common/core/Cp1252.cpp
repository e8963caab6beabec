/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, and straight from Windows-1252 to
 * UTF-8. The only data is the 32-entry table for bytes 0x80 to 0x9F, since every other byte is its
 * own code point. ByteCp1252 searches that table to encode. Decoding reads a 256-entry table built
 * from it at compile time, and the UTF-8 table is built from that decoding table, so all the
 * directions agree byte for byte.
 */
#include "common/core/Cp1252.h"

#include <algorithm>

namespace {
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};
}  // namespace

int ByteCp1252(char32_t c) {
  // Only 0x80 to 0x9F need the table; a code point above 0xFF reaches the search and fails unless
  // listed.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  // Entry i is the character of byte 0x80 + i, so a match gives that byte.
  for (int i = 0; i < 32; ++i)
    if (kCp1252Alto[i] == c) return 0x80 + i;
  return -1;
}

bool InCp1252(QChar c) { return !c.isSurrogate() && ByteCp1252(c.unicode()) >= 0; }

bool InCp1252(const QString& s) {
  // True for an empty text.
  return std::all_of(s.begin(), s.end(), [](QChar c) { return InCp1252(c); });
}

QByteArray ToCp1252(const QString& s) {
  QByteArray r;
  // The result is never longer than the text: one byte per unit, or one for a pair of units.
  r.reserve(s.size());
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = s.at(i).unicode();
    if (c < 0x80) {
      r.append(char(c));
      continue;
    }
    // A pair of surrogates is one character, so one '?'.
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
      ++i;
      r.append('?');
      continue;
    }
    // A lone surrogate, or a high one at the end, gets a '?' of its own here.
    const int b = QChar::isSurrogate(c) ? -1 : ByteCp1252(c);
    r.append(b < 0 ? '?' : char(b));
  }
  return r;
}

namespace {
struct Tabella {
  char16_t u[256];
  // Zero-initialised first so the constructor can run at compile time; bytes 0x80 to 0x9F come
  // from the table, the rest are their own code.
  constexpr Tabella() : u() {
    for (int b = 0; b < 256; ++b)
      u[b] = (b >= 0x80 && b < 0xA0) ? kCp1252Alto[b - 0x80] : char16_t(b);
  }
};
constexpr Tabella kTabella;
}  // namespace

void DecodificaCp1252(const char* dati, qsizetype n, char16_t* destinazione) {
  const auto* p = reinterpret_cast<const unsigned char*>(dati);
  // Exactly one unit per byte, so the destination must hold n units.
  for (qsizetype i = 0; i < n; ++i) destinazione[i] = kTabella.u[p[i]];
}

namespace {
// Each byte's UTF-8: its length, then up to three bytes.
struct TabellaUtf8 {
  // Every decoded value fits in 16 bits, so three bytes always suffice. Example: 0xE9 gives 0xC0|3
  // = 0xC3, then 0x80|0x29 = 0xA9.
  unsigned char u[256][4];
  constexpr TabellaUtf8() : u() {
    for (int b = 0; b < 256; ++b) {
      const char16_t c = kTabella.u[b];
      if (c < 0x80) {
        u[b][0] = 1;
        u[b][1] = static_cast<unsigned char>(c);
      } else if (c < 0x800) {
        u[b][0] = 2;
        u[b][1] = static_cast<unsigned char>(0xC0 | (c >> 6));
        u[b][2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      } else {
        u[b][0] = 3;
        u[b][1] = static_cast<unsigned char>(0xE0 | (c >> 12));
        u[b][2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        u[b][3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
      }
    }
  }
};
constexpr TabellaUtf8 kUtf8;
}  // namespace

char* Cp1252InUtf8(const char* dati, qsizetype n, char* destinazione) {
  const auto* p = reinterpret_cast<const unsigned char*>(dati);
  auto* d = reinterpret_cast<unsigned char*>(destinazione);
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      *d++ = b;
      continue;
    }
    const unsigned char* u = kUtf8.u[b];
    // For a byte at or above 0x80 the length is 2 or 3, so two bytes are always written and the
    // third only for length 3.
    d[0] = u[1];
    d[1] = u[2];
    if (u[0] == 3) d[2] = u[3];
    d += u[0];
  }
  return reinterpret_cast<char*>(d);
}

QString FromCp1252(const char* dati, qsizetype lunghezza) {
  // A zero or negative length gives an empty text without reading `dati`.
  if (lunghezza <= 0) return QString();
  QString r(lunghezza, Qt::Uninitialized);
  DecodificaCp1252(dati, lunghezza, reinterpret_cast<char16_t*>(r.data()));
  return r;
}

QString FromCp1252(const QByteArray& b) { return FromCp1252(b.constData(), b.size()); }
