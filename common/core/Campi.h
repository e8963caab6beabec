#pragma once
// The fixed-width 8-bit fields of the data records: a length byte L, then N
// bytes of Windows-1252 text of which the first L count. A field occupies
// N + 1 bytes; the records pack them with no gaps.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

// Writes the field at `campo` (its length byte): the text trimmed, converted,
// cut silently at `larghezza` bytes, zero bytes after it.
void ScriviCampo(char* campo, int larghezza, const QString& testo);
// The bytes of the text of the field at `campo`, blanks (bytes up to 0x20)
// at both ends left out: what LeggiCampo converts.
inline QByteArrayView TestoCampo(const char* campo, int larghezza) {
  int l = static_cast<unsigned char>(campo[0]);
  if (l > larghezza) l = larghezza;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(campo + 1);
  int a = 0, b = l;
  while (a < b && p[a] <= 0x20) ++a;
  while (b > a && p[b - 1] <= 0x20) --b;
  return QByteArrayView(campo + 1 + a, b - a);
}
// Reads the field at `campo`: L bytes (a length byte above the width reads as
// the width), converted and trimmed. The bytes after the text are never looked at.
QString LeggiCampo(const char* campo, int larghezza);
// The same into `destinazione`, reusing its memory (for scans that decode
// record after record into one TScheda).
void LeggiCampoIn(const char* campo, int larghezza, QString& destinazione);
// The same straight into `destinazione`, which has room for `larghezza`
// units; returns the text's length (for fills that lay many fields side by side).
qsizetype LeggiCampoIn(const char* campo, int larghezza, char16_t* destinazione);

// One field of a record: its name, where it starts, its width and the member
// that holds it.
template <class S>
struct TCampo {
  const char* Nome;
  int Offset;
  int Larghezza;
  QString S::*Membro;
};

// True when the fields follow one another with no gaps and fill `dimensione`.
template <class S, std::size_t N>
constexpr bool CampiContigui(const std::array<TCampo<S>, N>& campi, int dimensione) {
  int atteso = 0;
  for (const auto& c : campi) {
    if (c.Offset != atteso || c.Larghezza <= 0 || c.Larghezza > 255) return false;
    atteso += c.Larghezza + 1;
  }
  return atteso == dimensione;
}

// The fields of `campi` whose members are among `membri`, in record order:
// for scans that read only what they show.
template <class S, std::size_t N>
std::vector<TCampo<S>> CampiScelti(const std::array<TCampo<S>, N>& campi,
                                   const std::vector<QString S::*>& membri) {
  std::vector<TCampo<S>> scelti;
  for (const auto& c : campi)
    for (QString S::*m : membri)
      if (c.Membro == m) {
        scelti.push_back(c);
        break;
      }
  return scelti;
}

// Throws std::invalid_argument when `dati` is shorter than a record: a fault
// of the caller, never of a file (a read gives whole records).
void ControllaDimensione(QByteArrayView dati, int dimensione);

// The base of a record type S: S::Dimensione bytes, the fields that
// S::Campi() lists.
template <class S>
struct TRecordCampi {
  // The S::Dimensione bytes of the record.
  QByteArray Codifica() const {
    const S& s = static_cast<const S&>(*this);
    QByteArray r(S::Dimensione, '\0');
    for (const auto& c : S::Campi()) ScriviCampo(r.data() + c.Offset, c.Larghezza, s.*(c.Membro));
    return r;
  }
  // Every field read and trimmed; throws std::invalid_argument when `dati` is
  // shorter than a record.
  static S Decodifica(QByteArrayView dati) {
    ControllaDimensione(dati, S::Dimensione);
    S s;
    for (const auto& c : S::Campi())
      s.*(c.Membro) = LeggiCampo(dati.data() + c.Offset, c.Larghezza);
    return s;
  }
  // The same into an existing record, reusing its memory: the cheap way to
  // scan a file record after record.
  static void Decodifica(QByteArrayView dati, S& destinazione) {
    ControllaDimensione(dati, S::Dimensione);
    for (const auto& c : S::Campi())
      LeggiCampoIn(dati.data() + c.Offset, c.Larghezza, destinazione.*(c.Membro));
  }

  bool operator==(const TRecordCampi&) const = default;
};
