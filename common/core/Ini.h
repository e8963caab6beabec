#pragma once
// A small INI routine that works on the file's bytes and keeps every other
// byte as it was: other sections and keys, comments, backslashes, commas,
// 8-bit text in any encoding, the file's own line ends. (QSettings rewrites
// other programs' files.) CR, LF and CR LF each end a line.

#include <QByteArray>

// Section and key names match ignoring the case of A-Z; a value is read
// without the blanks around it.
namespace Ini {

// The value, or an empty text when the section or the key is missing.
QByteArray LeggiValore(const QByteArray& contenuto, const QByteArray& sezione,
                       const QByteArray& chiave);

// Whether the file has the section, and the key within it (a key that is
// there with an empty value counts).
bool HaSezione(const QByteArray& contenuto, const QByteArray& sezione);
bool HaChiave(const QByteArray& contenuto, const QByteArray& sezione, const QByteArray& chiave);

// The content with the key set to the value. The key's line is rewritten in
// place; a missing key is added at the end of its section, a missing section
// at the end of the file. New lines take the file's own line ending.
QByteArray ScriviValore(const QByteArray& contenuto, const QByteArray& sezione,
                        const QByteArray& chiave, const QByteArray& valore);

}  // namespace Ini
