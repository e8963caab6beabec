#pragma once
// Text routines every window shares. Trimming and case folding follow the
// program's own rules, not Qt's: only characters up to U+0020 are blanks and
// only the letters A-Z / a-z change case.

#include <QString>
#include <QStringView>

// One character with A-Z / a-z folded; every other character as it is.
inline char16_t MaiuscolaAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
inline char16_t MinuscolaAZ(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// Removes the characters up to U+0020 at both ends.
QString Trim(const QString& s);
// The same on a view, without a copy (for texts written out cell by cell).
QStringView TrimVista(QStringView s);
// Only A-Z / a-z change; accented letters stay as they are.
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);

// The first Count characters of S, or all of S when it is shorter.
QString LeftStr(const QString& S, quint16 Count);
// The last Count characters of S, at most the whole text.
QString RightStr(const QString& S, quint16 Count);
// Count characters from position From (the first character is 1); fewer when
// S ends first, empty when From lies beyond the end. From 0 counts as 1.
QString MidStr(const QString& S, quint16 From, quint16 Count);

// The decimal digits of n >= 0 written at d (room for 10); returns their
// count. For fills that lay many cells side by side without a QString each.
int CifreDecimali(int n, char16_t* d);

// The text as a line shows it: each control character (below U+0020, and
// U+007F-U+009F) drawn as one blank, so that a stored CR, LF or tab neither
// breaks the line nor pushes what follows out of its column. For display
// only: what is stored, searched, printed and exported keeps its characters.
QString ControlliInBianco(const QString& s);

// True when the key occurs as a run of consecutive characters in the text,
// both compared with A-Z folded to lower case. An empty key matches nowhere.
bool ContieneAZ(const QString& testo, const QString& chiave);
