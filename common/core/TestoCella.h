#pragma once
// A cell's text in one of two forms: Windows-1252 bytes, one per character
// (the texts of the data files hold nothing else, and take half the room), or
// UTF-16 units for a text beyond Windows-1252. The grids keep their cells so
// and the export reads them so, without a QString per cell.

#include <QString>
#include <QStringView>

class TTestoCella {
 public:
  constexpr TTestoCella() = default;
  constexpr TTestoCella(QStringView s) : dati_(s.utf16()), n_(s.size()), byte_(false) {}
  static constexpr TTestoCella Cp1252(const char* dati, qsizetype n) {
    TTestoCella t;
    t.dati_ = dati;
    t.n_ = n;
    return t;
  }

  // Bytes (Windows-1252) or UTF-16 units.
  bool Byte() const { return byte_; }
  const char* Byte8() const { return static_cast<const char*>(dati_); }
  const char16_t* Utf16() const { return static_cast<const char16_t*>(dati_); }
  qsizetype size() const { return n_; }
  bool isEmpty() const { return n_ == 0; }

  QString toString() const;

 private:
  const void* dati_ = nullptr;
  qsizetype n_ = 0;
  bool byte_ = true;
};

// Writes the Windows-1252 bytes of `s` at `d` (room for s.size()) and gives
// true; gives false, with d's content undefined, when a character of `s` has
// no byte of its own there. The bytes read back as `s` (FromCp1252).
bool CodificaCp1252(QStringView s, char* d);
