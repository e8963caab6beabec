/*
 * Converts a cell's text between its two forms. toString decodes the bytes or copies the UTF-16
 * units, and CodificaCp1252 encodes back to bytes.
 */
#include "common/core/TestoCella.h"

#include "common/core/Cp1252.h"

QString TTestoCella::toString() const {
  if (byte_) return FromCp1252(Byte8(), n_);
  return QStringView(Utf16(), n_).toString();
}

bool CodificaCp1252(QStringView s, char* d) {
  for (QChar q : s) {
    const char16_t c = q.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      *d++ = char(c);
      continue;
    }
    const int b = QChar::isSurrogate(c) ? -1 : ByteCp1252(c);
    if (b < 0) return false;
    *d++ = char(b);
  }
  return true;
}
