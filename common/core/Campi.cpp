/*
 * Converts between QString text and the length-prefixed Windows-1252 fields of the records.
 * ScriviCampo trims, converts and cuts the text to the width. The three readers share Testo, which
 * finds the trimmed bytes through TestoCampo, and decode them into a new QString, into a reused
 * QString or into a caller's char16_t buffer.
 */
#include "common/core/Campi.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/core/Cp1252.h"
#include "common/core/Testo.h"

void ScriviCampo(char* campo, int larghezza, const QString& testo) {
  const QByteArray b = ToCp1252(Trim(testo));
  // The cut is in bytes: width 5 and "abcdefg" give l = 5, so the length byte says 5.
  const int l = int(std::min<qsizetype>(b.size(), larghezza));
  campo[0] = static_cast<char>(l);
  std::memcpy(campo + 1, b.constData(), l);
  // Zeroes the rest of the width: width 5 and l = 3 zero 2 bytes.
  std::memset(campo + 1 + l, 0, larghezza - l);
}

namespace {
// The text of a field without its blanks: [inizio, inizio + lunghezza).
inline qsizetype Testo(const char* campo, int larghezza, const unsigned char*& inizio) {
  const QByteArrayView t = TestoCampo(campo, larghezza);
  inizio = reinterpret_cast<const unsigned char*>(t.data());
  return t.size();
}
}  // namespace

QString LeggiCampo(const char* campo, int larghezza) {
  const unsigned char* inizio = nullptr;
  const qsizetype n = Testo(campo, larghezza, inizio);
  return FromCp1252(reinterpret_cast<const char*>(inizio), n);
}

void LeggiCampoIn(const char* campo, int larghezza, QString& destinazione) {
  const unsigned char* inizio = nullptr;
  const qsizetype n = Testo(campo, larghezza, inizio);
  if (n == 0) {
    if (!destinazione.isEmpty()) destinazione.resize(0);  // keeps the memory
    return;
  }
  // Sized to n units, the room DecodificaCp1252 fills from the n bytes.
  destinazione.resize(n);
  DecodificaCp1252(reinterpret_cast<const char*>(inizio), n,
                   reinterpret_cast<char16_t*>(destinazione.data()));
}

qsizetype LeggiCampoIn(const char* campo, int larghezza, char16_t* destinazione) {
  const unsigned char* inizio = nullptr;
  const qsizetype n = Testo(campo, larghezza, inizio);
  DecodificaCp1252(reinterpret_cast<const char*>(inizio), n, destinazione);
  return n;
}

void ControllaDimensione(QByteArrayView dati, int dimensione) {
  // Only a short view is refused; bytes past `dimensione` are accepted and left unread.
  if (dati.size() < dimensione)
    throw std::invalid_argument("record of " + std::to_string(dati.size()) + " bytes instead of " +
                                std::to_string(dimensione));
}
