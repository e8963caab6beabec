#pragma once
// The cipher of the password store: a rolling 16-bit key chained on every
// cipher byte, one byte (the low 8 bits) per character, written as two
// upper-case hexadecimal digits. Pure functions, no state.

#include <QString>
#include <QtGlobal>
#include <stdexcept>

// A cipher text with a pair that is not two hexadecimal digits.
class EErroreConversione : public std::runtime_error {
 public:
  explicit EErroreConversione(const QString& messaggio);
};

class TCrypt {
 public:
  static constexpr quint16 ChiaveIniziale = 0x5B31;
  static constexpr quint16 Moltiplicatore = 0xA3B5;
  static constexpr quint16 Incremento = 0x4F19;

  // Two upper-case hexadecimal digits per character of S. Never fails.
  static QString Encripta(const QString& S);
  // One character (U+0000 to U+00FF) per pair of digits of H, of either
  // case; an odd last digit is ignored. Throws EErroreConversione on a pair
  // that is not two hexadecimal digits.
  static QString Desencripta(const QString& H);
};
