#pragma once
// The order the lists keep, on texts and on the lines a fill gathers.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <memory>
#include <vector>

// Character by character with a-z taken as A-Z (no other character folded,
// accented letters by their code); a line that begins a longer one comes
// first. Negative, zero or positive like QString::compare.
int ConfrontaElenco(QStringView a, QStringView b);
// The positions of the texts in list order: equal texts keep their order.
std::vector<qsizetype> OrdineElenco(const QStringList& chiavi);
// ConfrontaElenco on UTF-8, as TRigheElenco keeps its lines: bytes keep the
// order of the characters they encode, and a line's characters are all below
// U+10000, where that order is the order of the UTF-16 units. Eight bytes at
// a time; ConfrontaUtf8Semplice is the same one byte at a time, the plain
// rule the fast one must agree with.
int ConfrontaUtf8(QByteArrayView a, QByteArrayView b);
int ConfrontaUtf8Semplice(QByteArrayView a, QByteArrayView b);

// The lines a fill gathers, each with the number (from 1) of the record it
// came from, so that a double click can go back to exactly that record. The
// lines lie side by side as UTF-8 in large blocks: no allocation per line,
// and a list's model keeps them as they are (TModelloElenco).
//
// The lines come in runs, each in file order or already in list order
// (Accoda); Ordina puts them all into list order, merging the runs, so that
// equal lines keep their file order.
class TRigheElenco {
 public:
  TRigheElenco() = default;
  TRigheElenco(TRigheElenco&&) noexcept = default;
  TRigheElenco& operator=(TRigheElenco&&) noexcept = default;

  void Aggiungi(QStringView riga, int numero);
  // Room for a line of at most `massimo` bytes, written by the caller and
  // then taken with Chiudi(end of what was written, record number).
  char* Spazio(size_t massimo) {
    if (massimo > liberi_) NuovoBlocco(massimo);
    return libero_;
  }
  void Chiudi(const char* fine, int numero);
  // The lines of `altre` after these, their memory moved along.
  void Accoda(TRigheElenco&& altre);
  // The last block cut to what it holds, for lines that are to be kept.
  void Stringi();

  qsizetype Conta() const { return qsizetype(voci_.size()); }
  // Line i as UTF-8, and as text.
  QByteArrayView Testo(qsizetype i) const {
    return {voci_[size_t(i)].testo, qsizetype(voci_[size_t(i)].lunghezza)};
  }
  QString Riga(qsizetype i) const { return QString::fromUtf8(Testo(i)); }
  int Numero(qsizetype i) const { return voci_[size_t(i)].numero; }
  // Into list order (ConfrontaElenco); equal lines keep their order.
  void Ordina();

 private:
  struct TVoce {
    const char* testo;
    quint32 lunghezza;
    int numero;
    // The line's first 16 bytes, a-z folded, packed so that comparing them as
    // numbers compares those bytes in list order (a shorter line padded with
    // 0, which comes before every byte, as a beginning must): taken while the
    // line is at hand, they decide almost every comparison of the sort
    // without reading the lines, which lie far apart in memory.
    quint64 alta, bassa;
  };
  struct TSerie {
    size_t fine;  // one past its last line in voci_
    bool ordinata;
  };
  void NuovoBlocco(size_t massimo);
  void ChiudiSerie();

  // Blocks that are filled and never moved, so the lines stay where they were written.
  static constexpr size_t kBlocco = size_t(1) << 16;
  std::vector<std::unique_ptr<char[]>> blocchi_;
  char* libero_ = nullptr;
  size_t liberi_ = 0;
  size_t primaDelBlocco_ = 0;  // the first line in the last block
  std::vector<TVoce> voci_;
  std::vector<TSerie> serie_;  // the runs before the last lines added one by one
};
