#pragma once
// What the list windows share beneath their widgets: the order their lists
// keep, the fixed-width lines of a product and of the inventory, the quick
// find, the multi-criteria search and the re-finding of a chosen record in
// its data file. The search and the re-finding are templates over the record
// (TSchedaProdotto, TSchedaScadenza) and the line builder, so the product and
// the schedule lists run the same code.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/Campi.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/Testo.h"

// --- The order of the lists -------------------------------------------------

// Character by character with a-z taken as A-Z (no other character folded,
// accented letters by their code); a line that begins a longer one comes
// first. Negative, zero or positive like QString::compare.
int ConfrontaElenco(QStringView a, QStringView b);
// Puts lines into list order; equal lines keep their order.
void OrdinaElenco(QStringList& righe);
// The same, moving each line's record number along with it.
void OrdinaElenco(QStringList& righe, std::vector<int>& numeri);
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
  void Chiudi(const char* fine, int numero) {
    const size_t n = size_t(fine - libero_);
    voci_.push_back({libero_, quint32(n), numero});
    libero_ += n;
    liberi_ -= n;
  }
  // The lines of `altre` after these, their memory moved along.
  void Accoda(TRigheElenco&& altre);
  // The last block cut to what it holds, for lines that are to be kept.
  void Stringi();

  qsizetype Conta() const { return qsizetype(voci_.size()); }
  // Line i as UTF-8, and as text.
  QByteArrayView Testo(qsizetype i) const { return {voci_[size_t(i)].testo, qsizetype(voci_[size_t(i)].lunghezza)}; }
  QString Riga(qsizetype i) const { return QString::fromUtf8(Testo(i)); }
  int Numero(qsizetype i) const { return voci_[size_t(i)].numero; }
  // Into list order (ConfrontaElenco); equal lines keep their order.
  void Ordina();

 private:
  struct TVoce {
    const char* testo;
    quint32 lunghezza;
    int numero;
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

// --- Lines --------------------------------------------------------------------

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
QString RigaInventario(const TSchedaProdotto& p);
// Cause, date, time, name and producer, code, stock: the stock starts at
// character 148.
const TFormaRiga<TSchedaScadenza>& FormaRigaScadenza();
QString RigaScadenza(const TSchedaScadenza& s);

// --- Quick find ---------------------------------------------------------------

struct TEsitoTrova {
  bool listaVuota = false;  // nothing was done: the window shows its message
  int selezione = -1;       // the line to select
  QString chiave;           // the key to keep as the window class's last key
};

// A new key (differing from the last key) is tried from line 0 on; the same
// key again goes on after the selected line, wraps from the last line to the
// first and tests the selected line last. The key is the typed text with A-Z
// lowered, not trimmed; an empty key is found nowhere. Without a hit the
// selection stays (-1 becomes 0).
TEsitoTrova TrovaInElenco(int conta, const std::function<QString(int)>& riga, int selezionato,
                          const QString& testo, const QString& ultimaChiave);
TEsitoTrova TrovaInElenco(const QStringList& righe, int selezionato, const QString& testo,
                          const QString& ultimaChiave);

// --- Multi-criteria search ----------------------------------------------------

// One criterion: the text of its edit as typed and the field it is looked for in.
template <class S>
struct TCriterio {
  QString testo;
  QString S::*campo;
};

// A record matches when every criterion that is not blank after trimming
// occurs in its field, blanks around it included, with only A-Z folded.
// Blank criteria take no part; with none left every record matches.
template <class S>
class TRicercaSchede {
 public:
  explicit TRicercaSchede(const std::vector<TCriterio<S>>& criteri) {
    for (const auto& c : criteri)
      if (!Trim(c.testo).isEmpty()) attivi_.push_back(c);
  }
  // The criteria that take part.
  int Conta() const { return int(attivi_.size()); }
  // The fields the criteria that take part look in.
  std::vector<QString S::*> Campi() const {
    std::vector<QString S::*> campi;
    for (const auto& c : attivi_) campi.push_back(c.campo);
    return campi;
  }
  bool Soddisfa(const S& scheda) const {
    for (const auto& c : attivi_)
      if (!ContieneAZ(scheda.*(c.campo), c.testo)) return false;
    return true;
  }

 private:
  std::vector<TCriterio<S>> attivi_;
};

// Every record of the file in order, decoded into one reused record:
// azione(scheda, numero) with numero counted from 1. Read failures throw
// EArchivio; what the action gathered until then stays with the caller.
template <class S, class Azione>
void PerOgniScheda(TArchivio& archivio, Azione azione) {
  const int n = archivio.Conta();
  S scheda;
  for (int i = 1; i <= n; ++i) {
    S::Decodifica(archivio.LeggiVista(i), scheda);
    azione(static_cast<const S&>(scheda), i);
  }
}

// The same decoding only `campi`; the record's other fields stay empty. For
// the fills, which show a few fields of each record.
template <class S, class Azione>
void PerOgniScheda(TArchivio& archivio, const std::vector<TCampo<S>>& campi, Azione azione) {
  const int n = archivio.Conta();
  S scheda;
  for (int i = 1; i <= n; ++i) {
    const QByteArrayView dati = archivio.LeggiVista(i);
    ControllaDimensione(dati, S::Dimensione);
    for (const auto& c : campi) LeggiCampoIn(dati.data() + c.Offset, c.Larghezza, scheda.*(c.Membro));
    azione(static_cast<const S&>(scheda), i);
  }
}

// Every field of a record, for the generic scans.
inline const auto& CampiScheda(const TSchedaProdotto*) { return CampiProdotto; }
inline const auto& CampiScheda(const TSchedaScadenza*) { return CampiScadenza; }

// The fill of a list: every record of the file that scegli(scheda, stato)
// takes gives its line, built with `forma` straight from the record's bytes,
// with its number, appended to `righe`. Only the fields `campi` are decoded
// into the record scegli sees. Runs of records are worked on in parallel
// (InTratti), each with a Stato of its own that unisci(stato) takes in file
// order; scegli must only read what it shares. A read failure keeps in
// `righe` the lines of the records before it (as unisci has seen their
// states) and throws EArchivio, as a scan in order would.
struct TNessunoStato {};
template <class S, class Stato = TNessunoStato, class Scegli, class Unisci>
void RaccogliElenco(TArchivio& archivio, const TFormaRiga<S>& forma, const std::vector<QString S::*>& campi,
                    Scegli scegli, Unisci unisci, TRigheElenco& righe) {
  const std::vector<TCampo<S>> decodificati = CampiScelti(CampiScheda(static_cast<const S*>(nullptr)), campi);
  const TScritturaRiga& scrittura = forma.Scrittura();
  struct TRaccolta {
    TRigheElenco righe;
    Stato stato{};
  };
  InTratti<TRaccolta>(
      archivio,
      [&](const TArchivio& lettura, TTratto tratto, TRaccolta& mia) {
        S scheda;
        std::vector<char> blocco;
        PerOgniRecord(lettura, tratto, blocco, [&](const char* record, int numero) {
          for (const auto& c : decodificati) LeggiCampoIn(record + c.Offset, c.Larghezza, scheda.*(c.Membro));
          if (scegli(static_cast<const S&>(scheda), mia.stato))
            mia.righe.Chiudi(scrittura.Scrivi(record, mia.righe.Spazio(scrittura.Massimo())), numero);
        });
        // Sorted here, on the run's own thread; the runs are then merged.
        mia.righe.Stringi();
        mia.righe.Ordina();
      },
      [&](TRaccolta& mia) {
        righe.Accoda(std::move(mia.righe));
        unisci(mia.stato);
      });
}

// The same for a fill that keeps nothing but its lines: scegli(scheda).
template <class S, class Scegli>
void RaccogliElenco(TArchivio& archivio, const TFormaRiga<S>& forma, const std::vector<QString S::*>& campi,
                    Scegli scegli, TRigheElenco& righe) {
  RaccogliElenco<S>(
      archivio, forma, campi, [&scegli](const S& s, TNessunoStato&) { return scegli(s); },
      [](TNessunoStato&) {}, righe);
}

// The search: the line of every matching record with its number, in file
// order, appended to `righe` (so the lines found before a failure stay
// there). Only the criteria's fields are decoded.
template <class S>
void RicercaSchede(TArchivio& archivio, const TRicercaSchede<S>& ricerca, const TFormaRiga<S>& forma,
                   TRigheElenco& righe) {
  RaccogliElenco<S>(archivio, forma, ricerca.Campi(), [&ricerca](const S& s) { return ricerca.Soddisfa(s); }, righe);
}

// The double click's scan: every record of the file, listed or not, whose
// line, trimmed, equals the chosen line, trimmed (exactly), goes to
// carica(scheda, numero) in file order, so the last equal record is the one
// left on the card.
template <class S, class Riga, class Carica>
void RitrovaScheda(TArchivio& archivio, const QString& scelta, Riga riga, Carica carica) {
  const QString cercata = Trim(scelta);
  PerOgniScheda<S>(archivio, [&](const S& s, int numero) {
    if (Trim(riga(s)) == cercata) carica(s, numero);
  });
}

// The double click on a line that came from record `numero`: that record,
// read afresh, goes to carica(scheda, numero) when it still gives the chosen
// line, so of two records with the same line the one clicked is loaded.
// When the file has changed and it no longer does (or the number is out of
// the file), the scan above looks for the line instead.
template <class S, class Riga, class Carica>
void RitrovaScheda(TArchivio& archivio, const QString& scelta, int numero, Riga riga, Carica carica) {
  if (numero >= 1 && numero <= archivio.Conta()) {
    S scheda;
    S::Decodifica(archivio.LeggiVista(numero), scheda);
    if (Trim(riga(static_cast<const S&>(scheda))) == Trim(scelta)) {
      carica(static_cast<const S&>(scheda), numero);
      return;
    }
  }
  RitrovaScheda<S>(archivio, scelta, riga, carica);
}

// --- Under-stock list and inventory -------------------------------------------

// Stock at or below the minimum stock, both read as numbers; nothing when
// either text is not a number.
std::optional<bool> InEsaurimento(const TSchedaProdotto& p);

// The inventory's type filter, as typed in the start window.
class TFiltroTipologia {
 public:
  explicit TFiltroTipologia(const QString& filtro);
  // A blank filter lists every product; otherwise a product with a type is
  // listed when the filter occurs in it (A-Z folded, blanks kept) and one
  // without a type is never listed.
  bool Elenca(const TSchedaProdotto& p) const;
  // What the header shows once `p` has been read: the trimmed filter after any
  // product with a type, the "every product" text for a blank filter, and
  // nothing (unchanged) otherwise.
  std::optional<QString> Intestazione(const TSchedaProdotto& p) const;
  // The same in two: whether `p` sets the header, and the text it sets.
  bool DaIntestazione(const TSchedaProdotto& p) const { return vuoto_ || !TrimVista(p.Tipologia).isEmpty(); }
  QString Intestazione() const;
  // The fields Elenca and DaIntestazione read.
  std::vector<QString TSchedaProdotto::*> Campi() const;

 private:
  QString filtro_;
  bool vuoto_;
};

// The header text for every product.
inline const QString kTuttiGliArticoli = QStringLiteral("Tutti gli articoli in magazzino.");

// The running total as the label holds it during the fill (the general number
// format, "0,00" before any value).
QString TotaleParziale(double totale, bool sommato);
// The total shown once the fill is complete: "€ ", then at most four and at
// least two decimals, decimal comma.
QString TotaleInventario(const QString& totaleParziale);
