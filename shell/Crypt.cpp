/*
 * Implements the rolling cipher. Each character's low byte is XORed with the key's high byte, then
 * the key advances from the cipher byte. Both directions therefore evolve the same key sequence
 * from ChiaveIniziale.
 */
#include "shell/Crypt.h"

namespace {

// The next key is (key + c) * Moltiplicatore + Incremento modulo 65536. Here c is the cipher byte
// in both directions, which keeps them in step.
quint16 Avanza(quint16 chiave, quint8 c) {
  // Every step wraps at 16 bits.
  const quint16 somma = static_cast<quint16>(c + chiave);
  const quint16 prodotto =
      static_cast<quint16>(static_cast<quint32>(somma) * TCrypt::Moltiplicatore);
  return static_cast<quint16>(prodotto + TCrypt::Incremento);
}

// Value of one hexadecimal digit of either case, or -1 for any other character.
int Cifra(QChar q) {
  const char16_t c = q.unicode();
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

EErroreConversione::EErroreConversione(const QString& messaggio)
    : std::runtime_error(messaggio.toStdString()) {}

QString TCrypt::Encripta(const QString& S) {
  QByteArray cifrati;
  cifrati.reserve(S.size());
  quint16 chiave = ChiaveIniziale;
  for (QChar carattere : S) {
    // Only the low 8 bits are kept. For example, 'A' (0x41) with the first key's high byte 0x5B
    // gives 0x1A, written "1A".
    const quint8 b = static_cast<quint8>(carattere.unicode() & 0xFF);
    const quint8 c = static_cast<quint8>(b ^ (chiave >> 8));
    cifrati += static_cast<char>(c);
    chiave = Avanza(chiave, c);
  }
  return QString::fromLatin1(cifrati.toHex().toUpper());
}

QString TCrypt::Desencripta(const QString& H) {
  // Integer division drops an odd last digit.
  const qsizetype n = H.size() / 2;
  QString risultato;
  risultato.reserve(n);
  quint16 chiave = ChiaveIniziale;
  for (qsizetype i = 0; i < n; ++i) {
    const int alta = Cifra(H.at(2 * i));
    const int bassa = Cifra(H.at(2 * i + 1));
    if (alta < 0 || bassa < 0)
      throw EErroreConversione(
          QStringLiteral("'%1' non è un valore esadecimale valido").arg(H.mid(2 * i, 2)));
    const quint8 c = static_cast<quint8>(alta * 16 + bassa);
    // XOR gives the byte back, which becomes a character from U+0000 to U+00FF.
    risultato += QChar(static_cast<char16_t>(c ^ (chiave >> 8)));
    chiave = Avanza(chiave, c);
  }
  return risultato;
}
