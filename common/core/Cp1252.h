#pragma once
// Windows-1252, the 8-bit text of the data files and the exports. Our own
// table: Qt's converter for it depends on how Qt was built.

#include <QByteArray>
#include <QChar>
#include <QString>

// One byte per character; a character Windows-1252 lacks becomes '?'.
QByteArray ToCp1252(const QString& s);
// The five bytes Windows-1252 leaves undefined (81 8D 8F 90 9D) read as the C1
// characters of the same code, so they survive a round trip.
QString FromCp1252(const QByteArray& b);
QString FromCp1252(const char* dati, qsizetype lunghezza);

// Converts n bytes into n UTF-16 units at `destinazione`.
void DecodificaCp1252(const char* dati, qsizetype n, char16_t* destinazione);
// Converts n bytes into UTF-8 at `destinazione` (room for 3n bytes) and
// gives the end of what it wrote.
char* Cp1252InUtf8(const char* dati, qsizetype n, char* destinazione);

// True when ToCp1252 keeps the character (it has a byte of its own).
bool InCp1252(QChar c);
// True when ToCp1252 keeps every character of the text.
bool InCp1252(const QString& s);
// The byte of a character, or -1 when Windows-1252 lacks it.
int ByteCp1252(char32_t c);
