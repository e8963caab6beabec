#pragma once
// What the list windows share beneath their widgets: the order their lists
// keep, the fixed-width lines of a product and of the inventory, the quick
// find, the multi-criteria search and the re-finding of a chosen record in
// its data file. The search and the re-finding are templates over the record
// (TSchedaProdotto, TSchedaScadenza) and the line builder, so the product and
// the schedule lists run the same code.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <functional>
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

// The lines a fill gathers, each with the number (from 1) of the record it
// came from, so that a double click can go back to exactly that record. The
// lines lie side by side in large blocks: no allocation per line, and the
// sort reads them close together.
class TRigheElenco {
 public:
  void Aggiungi(QStringView riga, int numero) {
    const size_t n = size_t(riga.size());
    if (n > liberi_) {
      liberi_ = std::max(kBlocco, n);
      blocchi_.push_back(std::make_unique_for_overwrite<char16_t[]>(liberi_));
      libero_ = blocchi_.back().get();
    }
    std::copy_n(riga.utf16(), n, libero_);
    righe_.push_back(QStringView(libero_, riga.size()));
    libero_ += n;
    liberi_ -= n;
    numeri_.push_back(numero);
  }
  qsizetype Conta() const { return qsizetype(righe_.size()); }
  QStringView Riga(qsizetype i) const { return righe_[size_t(i)]; }
  int Numero(qsizetype i) const { return numeri_[size_t(i)]; }
  // The positions of the lines in list order (OrdineElenco).
  std::vector<qsizetype> Ordine() const;

 private:
  // Blocks that are filled and never moved, so the lines stay where they were written.
  static constexpr size_t kBlocco = size_t(1) << 16;
  std::vector<std::unique_ptr<char16_t[]>> blocchi_;
  char16_t* libero_ = nullptr;
  size_t liberi_ = 0;
  std::vector<QStringView> righe_;
  std::vector<int> numeri_;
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

// Code, name and producer, cost, stock, expiry date, price: the price starts
// at character 145.
QString RigaProdotto(const TSchedaProdotto& p);
// Code, name and producer, expiry date, cost, stock, value: the value starts
// at character 145.
QString RigaInventario(const TSchedaProdotto& p);
// The fields both product lines read (the price and the value besides).
inline const std::vector<QString TSchedaProdotto::*> kCampiRigaProdotto{
    &TSchedaProdotto::Codice,   &TSchedaProdotto::NomeProdotto, &TSchedaProdotto::Produttore,
    &TSchedaProdotto::Costo,    &TSchedaProdotto::Giacenza,     &TSchedaProdotto::DataScadenza,
    &TSchedaProdotto::Prezzo,   &TSchedaProdotto::Valore};
// Cause, date, time, name and producer, code, stock: the stock starts at
// character 148.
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

// The search: the line of every matching record with its number, in file
// order, appended to `righe` (so the lines found before a failure stay there).
// `campiRiga` are the fields the line reads: only those and the criteria's
// are decoded; none given, every field is.
template <class S, class Riga>
void RicercaSchede(TArchivio& archivio, const TRicercaSchede<S>& ricerca, Riga riga,
                   TRigheElenco& righe, std::vector<QString S::*> campiRiga = {}) {
  auto aggiungi = [&](const S& s, int numero) {
    if (ricerca.Soddisfa(s)) righe.Aggiungi(riga(s), numero);
  };
  if (campiRiga.empty()) return PerOgniScheda<S>(archivio, aggiungi);
  for (QString S::*c : ricerca.Campi()) campiRiga.push_back(c);
  PerOgniScheda<S>(archivio, CampiScelti(CampiScheda(static_cast<const S*>(nullptr)), campiRiga), aggiungi);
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
