#pragma once
// The fixed-width lines of the lists: of a product, of the inventory and of
// the schedule, from a record in memory or straight from its bytes.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "common/core/Campi.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/Testo.h"

// Builds a fixed-width line in one allocation of the length given: columns
// of trimmed texts followed by blanks and cut to their width, literal texts
// between them and a last text as it is.
class TRigaFissa {
 public:
  explicit TRigaFissa(qsizetype lunghezza);
  // The text trimmed, then blanks, cut to exactly `larghezza` characters.
  TRigaFissa& Colonna(QStringView testo, int larghezza);
  // Both texts trimmed and joined by one blank, as one column.
  TRigaFissa& Colonna(QStringView primo, QStringView secondo, int larghezza);
  TRigaFissa& Testo(QStringView testo);
  // The line; every character of the given length must have been written.
  QString Fine();

 private:
  void Scrivi(QStringView testo, QChar* limite);
  void Riempi(QChar* limite);

  QString riga_;
  QChar* p_;
  QChar* fine_;
};

// A fixed-width line described piece by piece, so that one description gives
// both the line of a record in memory (Riga) and the same line, as UTF-8,
// straight from the record's bytes (Scrivi), for fills of many thousand lines.
enum class TipoPezzo { Colonna, Coppia, Testo, Ultimo };
template <class S>
struct TPezzoRiga {
  TipoPezzo tipo;
  QString S::*primo = nullptr;
  QString S::*secondo = nullptr;
  int larghezza = 0;
  const char16_t* testo = nullptr;
};

// The record-bytes half of a line's description.
class TScritturaRiga {
 public:
  struct TPasso {
    TipoPezzo tipo;
    int offset1, larghezza1, offset2, larghezza2;
    int colonna;
    QByteArray testo;  // UTF-8
  };
  explicit TScritturaRiga(std::vector<TPasso> passi);
  // The most bytes a line can take.
  size_t Massimo() const { return massimo_; }
  // Writes the line of `record` at `d` (room for Massimo()); gives its end.
  char* Scrivi(const char* record, char* d) const;

 private:
  std::vector<TPasso> passi_;
  size_t massimo_ = 0;
};

template <class S>
class TFormaRiga {
 public:
  // `pezzi`: columns (a field trimmed, then blanks, cut to the width), pairs
  // (two fields trimmed, joined by a blank, as one column), literal texts,
  // and a last field as it is, trimmed.
  template <std::size_t N>
  TFormaRiga(std::initializer_list<TPezzoRiga<S>> pezzi, const std::array<TCampo<S>, N>& campi)
      : pezzi_(pezzi), scrittura_(Passi(pezzi, campi)) {
    for (const auto& p : pezzi_) {
      if (p.tipo == TipoPezzo::Colonna || p.tipo == TipoPezzo::Coppia) fisse_ += p.larghezza;
      if (p.tipo == TipoPezzo::Testo) fisse_ += QStringView(p.testo).size();
      if (p.tipo == TipoPezzo::Colonna || p.tipo == TipoPezzo::Ultimo) campi_.push_back(p.primo);
      if (p.tipo == TipoPezzo::Coppia) campi_.insert(campi_.end(), {p.primo, p.secondo});
    }
  }

  QString Riga(const S& s) const {
    qsizetype lunghezza = fisse_;
    for (const auto& p : pezzi_)
      if (p.tipo == TipoPezzo::Ultimo) lunghezza += TrimVista(s.*(p.primo)).size();
    TRigaFissa r(lunghezza);
    for (const auto& p : pezzi_) {
      switch (p.tipo) {
        case TipoPezzo::Colonna: r.Colonna(s.*(p.primo), p.larghezza); break;
        case TipoPezzo::Coppia: r.Colonna(s.*(p.primo), s.*(p.secondo), p.larghezza); break;
        case TipoPezzo::Testo: r.Testo(QStringView(p.testo)); break;
        case TipoPezzo::Ultimo: r.Testo(TrimVista(s.*(p.primo))); break;
      }
    }
    return r.Fine();
  }
  const TScritturaRiga& Scrittura() const { return scrittura_; }
  // The fields the line reads.
  const std::vector<QString S::*>& Campi() const { return campi_; }

 private:
  template <std::size_t N>
  static std::vector<TScritturaRiga::TPasso> Passi(std::initializer_list<TPezzoRiga<S>> pezzi,
                                                   const std::array<TCampo<S>, N>& campi) {
    auto campo = [&campi](QString S::*m) {
      for (const auto& c : campi)
        if (c.Membro == m) return c;
      return TCampo<S>{"", 0, 0, nullptr};
    };
    std::vector<TScritturaRiga::TPasso> passi;
    for (const auto& p : pezzi) {
      const TCampo<S> a = p.primo ? campo(p.primo) : TCampo<S>{"", 0, 0, nullptr};
      const TCampo<S> b = p.secondo ? campo(p.secondo) : TCampo<S>{"", 0, 0, nullptr};
      passi.push_back({p.tipo, a.Offset, a.Larghezza, b.Offset, b.Larghezza, p.larghezza,
                       p.testo ? QStringView(p.testo).toUtf8() : QByteArray()});
    }
    return passi;
  }

  std::vector<TPezzoRiga<S>> pezzi_;
  TScritturaRiga scrittura_;
  qsizetype fisse_ = 0;
  std::vector<QString S::*> campi_;
};

// Code, name and producer, cost, stock, expiry date, price: the price starts
// at character 145.
const TFormaRiga<TSchedaProdotto>& FormaRigaProdotto();
QString RigaProdotto(const TSchedaProdotto& p);
// Code, name and producer, expiry date, cost, stock, value: the value starts
// at character 145.
const TFormaRiga<TSchedaProdotto>& FormaRigaInventario();
// Cause, date, time, name and producer, code, stock: the stock starts at
// character 148.
const TFormaRiga<TSchedaScadenza>& FormaRigaScadenza();
QString RigaScadenza(const TSchedaScadenza& s);
