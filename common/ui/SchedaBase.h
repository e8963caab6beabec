#pragma once
// The base of a record card (the product card, the schedule card): one table
// row per field says its control, its highlight, its typing limit, where
// Return moves the focus, which keys it takes and what happens on leaving it.
// From the table come the limits, the highlights, the key and leave handlers
// and the focus moves; from the card's rules come the arrows, Duplica and the
// save into the file. A card keeps only what is its own: its checks, its
// defaults, its dialogs.

#include <QString>
#include <exception>
#include <functional>
#include <span>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/Campi.h"
#include "common/core/Testo.h"
#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "common/ui/Frecce.h"

class QLabel;
class TEvidenziatore;
class TImmagine;

// What a field takes from the keyboard besides Return.
enum class TastiCampo { Testo, Cifre, Importo, Elenco };

struct TCampoScheda {
  QWidget* controllo;  // an edit or a drop-down
  TEvidenziatore* eff;
  int limite;
  QWidget* ritorno;  // where Return moves the focus; none: Return stays
  TastiCampo tasti = TastiCampo::Testo;
  Eventi::GestoreTasto tasto = {};  // the card's own key handler, instead of the table's rule
  Eventi::Gestore lascia = {};      // run on leaving, after the highlight is hidden
};

// A command image, its handler and its line on the hint bar.
struct TComandoScheda {
  QWidget* comando;  // a command image; any other control only for its hint
  Eventi::Gestore gestore;
  QString suggerimento = {};
};

// The controls and rules every card has.
struct TRegoleScheda {
  QLabel* posizione;  // empty for a new card, n for record n
  QLabel* riga;       // the hint line
  TImmagine *nuovo, *duplica, *salva, *trova, *stampa, *esporta, *guida, *esci;
  TImmagine *primo, *indietro, *avanti, *ultimo;
  std::function<TArchivio()> apri;         // the card's file, to write
  std::function<TArchivio()> apriLettura;  // the card's file, to read
  // Record n, just read, decoded and into the card.
  std::function<void(const QByteArray&, int)> carica;
  std::function<void(const std::exception&)> errore;  // the box for a failed file operation
  QString salvataNuova;                               // said when Salva appends
  bool successivaSvuota = false;                      // the arrows' rule
  bool consumaRitorno = false;  // Return reaches no control (a drop-down would take it as an item)
};

class TSchedaBase : public TForm {
  Q_OBJECT
 public:
  using TForm::TForm;

  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdEsciClick();

  virtual void cmdNuovoClick() = 0;
  virtual void cmdSalvaClick() = 0;
  virtual void cmdDuplicaClick() = 0;
  virtual void cmdTrovaClick() = 0;
  virtual void cmdStampaClick() = 0;
  virtual void cmdEsportaClick() = 0;
  virtual void cmdGuidaClick() = 0;

 protected:
  // Binds the table, the commands and their hints; `altri` are the card's own commands.
  void PreparaScheda(TRegoleScheda regole, std::vector<TCampoScheda> campi,
                     std::span<const TComandoScheda> altri);

  // Focus to a field, with its highlight shown even when it had the focus already.
  void Fuoco(QWidget* controllo);
  QWidget* Ritorno(const QWidget* controllo) const;
  // The table's key rule of the field: Return moves on, the rest as the field takes it.
  void TastoCampo(QWidget* controllo, TTasto& t);

  // The save's last step: the composed record into the file at lblPosizione
  // (appended when it is empty), its number into lblPosizione, the message.
  void Archivia(const QByteArray& record);
  // Duplica: refused on a card not saved; `prima` runs once the number is
  // cleared, `dopo` once the file opened, then the focus goes to `fuoco`.
  void Duplica(const std::function<void()>& prima, const std::function<void()>& dopo,
               QWidget* fuoco);

  // Record n of the file into the card, read whole first.
  template <class R>
  static void CaricaTesti(const R& scheda, std::span<const TCampo<R>> campi,
                          std::span<QWidget* const> controlli, bool rifila);
  template <class R>
  static void ComponiTesti(R& scheda, std::span<const TCampo<R>> campi,
                           std::span<QWidget* const> controlli);

  // A handler of the card as a table entry.
  template <class T>
  Eventi::GestoreTasto Tasto(void (T::*f)(TTasto&)) {
    return [this, f](TTasto& t) { (static_cast<T*>(this)->*f)(t); };
  }
  template <class T>
  Eventi::Gestore Azione(void (T::*f)()) {
    return [this, f] { (static_cast<T*>(this)->*f)(); };
  }

 private:
  TRegoleFrecce Frecce();
  const TCampoScheda* Riga(const QWidget* controllo) const;

  TRegoleScheda regole_{};
  std::vector<TCampoScheda> campi_;
};

// The text of an edit, a drop-down or a label; written whole.
QString TestoControllo(const QWidget* w);
void ImpostaTestoControllo(QWidget* w, const QString& testo);

// The messages both cards give.
inline const QString kModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

template <class R>
void TSchedaBase::CaricaTesti(const R& scheda, std::span<const TCampo<R>> campi,
                              std::span<QWidget* const> controlli, bool rifila) {
  for (std::size_t i = 0; i < controlli.size(); ++i) {
    const QString& testo = scheda.*(campi[i].Membro);
    ImpostaTestoControllo(controlli[i], rifila ? Trim(testo) : testo);
  }
}

template <class R>
void TSchedaBase::ComponiTesti(R& scheda, std::span<const TCampo<R>> campi,
                               std::span<QWidget* const> controlli) {
  for (std::size_t i = 0; i < controlli.size(); ++i)
    scheda.*(campi[i].Membro) = Trim(TestoControllo(controlli[i]));
}
