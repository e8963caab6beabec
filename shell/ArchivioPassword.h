#pragma once
// The password store: "unins000.dll" in the program's folder, an INI text
// file (despite its name) whose key "Valore" of section "Accesso" holds the
// enciphered password. It is delivered with the program and never created.
//
// The file may hold other sections, keys and comments, in any 8-bit
// encoding: a rewrite changes the one value and keeps every other byte, and
// is atomic, so a write that fails leaves the former password in place.

#include <QString>

#include "common/core/Guasto.h"

// Every failure throws a Guasto naming the store: it cannot be read or holds
// no password (missing, empty, damaged), or cannot be written back (with the
// cause: read-only, no space left, busy).

namespace ArchivioPassword {

// Program folder + "unins000.dll".
QString Percorso();

// The stored value. Throws a Guasto when there is none to
// check a password against: the store is missing or cannot be read, is empty,
// lacks the section or the key, or the value is empty. (Such a store would
// turn every password away, the right one too.)
QString Leggi();

// The stored value deciphered. Throws a Guasto when the value
// is damaged (not hexadecimal, or an odd number of digits: cut short) or
// deciphers to a blank password, which no typed password can match.
QString Decifra(const QString& valore);

// Sets the stored value (plain ASCII: the cipher text) and writes the file
// back whole, under the store's lock file, flushed to disk; the value is then
// read back. Throws a Guasto when it cannot, or when the value
// would not read back; the file then keeps its former content.
void Scrivi(const QString& valore);

// The password as the store keeps it: trimmed, with a-z in upper case.
QString Normalizza(const QString& password);

// True when the deciphered stored value, trimmed, is the typed password
// upper-cased and trimmed (only a-z change case; the comparison is exact).
bool Corrisponde(const QString& memorizzata, const QString& digitata);

// True when every character fits the store's 8 bits (U+0000 to U+00FF).
bool Memorizzabile(const QString& password);

}  // namespace ArchivioPassword
