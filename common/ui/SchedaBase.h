#pragma once
// The base of a record card (the product card, the schedule card): one table
// row per field says its control, its highlight, its typing limit, where
// Return moves the focus, which keys it takes and what happens on leaving it.
// From the table come the limits, the highlights, the key and leave handlers
// and the focus moves; from the card's rules come the arrows, Duplica and the
// save into the file. A card keeps only what is its own: its checks, its
// defaults, its dialogs.

#include <QString>
#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <span>
#include <utility>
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

// --- A card's controls and its record's fields ------------------------------
//
// One table per card binds each control to the field it shows, by name: the
// field's member of the record and the control's member of the card's form.
// Both are known when the program is built, and the build checks the table
// against the record's list of fields (OgniCampoUnaVolta): a field left out
// or given two controls does not compile.

template <class R, class Form>
struct TLegameCampo {
  QString R::*campo;
  QWidget* (*controllo)(const Form&);
};

// The control that the card's member M names (&TfrmX::txtY), as a table
// entry: Controllo<&TfrmX::txtY> (the card's class comes from the table).
template <auto M, class Form>
QWidget* Controllo(const Form& form) {
  return form.*M;
}

// True when every field of `campi` has exactly one control in `legami`, and
// `legami` binds no other.
template <class R, class Form, std::size_t N, std::size_t M>
constexpr bool OgniCampoUnaVolta(const std::array<TCampo<R>, N>& campi,
                                 const std::array<TLegameCampo<R, Form>, M>& legami) {
  if (N != M) return false;
  for (const auto& c : campi) {
    int volte = 0;
    for (const auto& l : legami) volte += l.campo == c.Membro ? 1 : 0;
    if (volte != 1) return false;
  }
  return true;
}

// The controls every card's form has, under the same names.
struct TControlliScheda {
  QLabel* posizione;  // lblPosizione: empty for a new card, n for record n
  QLabel* riga;       // panInfo, the hint line
  TImmagine *nuovo, *duplica, *salva, *trova, *stampa, *esporta, *guida, *esci;
  TImmagine *primo, *indietro, *avanti, *ultimo;
  QWidget* contenitore;  // panContainer, the card's controls

  template <class Form>
  static TControlliScheda Di(const Form& f) {
    return {f.lblPosizione, f.panInfo,     f.cmdNuovo,   f.cmdDuplica, f.cmdSalva,
            f.cmdTrova,     f.cmdStampa,   f.cmdEsporta, f.cmdGuida,   f.cmdEsci,
            f.cmdPrimo,     f.cmdIndietro, f.cmdAvanti,  f.cmdUltimo,  f.panContainer};
  }
};

// The rules every card has.
struct TRegoleScheda {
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
  // Binds the table, the commands and their hints; `altri` are the card's own
  // commands. The common controls are the card's form's (TControlliScheda).
  template <class Form>
  void PreparaScheda(const Form& form, TRegoleScheda regole, std::vector<TCampoScheda> campi,
                     std::span<const TComandoScheda> altri) {
    PreparaScheda(TControlliScheda::Di(form), std::move(regole), std::move(campi), altri);
  }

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

  // Record n's fields into the card's controls by the card's table
  // (TLegameCampo), trimmed when `rifila`, and n into lblPosizione.
  template <class R, class Form, std::size_t N>
  void CaricaTesti(const R& scheda, int numero, const std::array<TLegameCampo<R, Form>, N>& legami,
                   bool rifila);
  // The record the controls show, by the card's table, every text trimmed.
  template <class R, class Form, std::size_t N>
  R ComponiTesti(const std::array<TLegameCampo<R, Form>, N>& legami) const;

 private:
  void PreparaScheda(const TControlliScheda& controlli, TRegoleScheda regole,
                     std::vector<TCampoScheda> campi, std::span<const TComandoScheda> altri);
  TRegoleFrecce Frecce();
  const TCampoScheda* Riga(const QWidget* controllo) const;

  TControlliScheda controlli_{};
  TRegoleScheda regole_{};
  std::vector<TCampoScheda> campi_;
};

// The text of an edit, a drop-down or a label; written whole. A check box
// reads as the flag "Sì" or "No", and takes "Sì" and "No" (any other text
// leaves it as it is).
QString TestoControllo(const QWidget* w);
void ImpostaTestoControllo(QWidget* w, const QString& testo);
// True when the control's text is blank.
inline bool Vuoto(const QWidget* w) { return Trim(TestoControllo(w)).isEmpty(); }

// The messages both cards give.
inline const QString kModificheSalvate =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

template <class R, class Form, std::size_t N>
void TSchedaBase::CaricaTesti(const R& scheda, int numero,
                              const std::array<TLegameCampo<R, Form>, N>& legami, bool rifila) {
  const Form& form = static_cast<const Form&>(*this);
  for (const TLegameCampo<R, Form>& l : legami) {
    const QString& testo = scheda.*(l.campo);
    ImpostaTestoControllo(l.controllo(form), rifila ? Trim(testo) : testo);
  }
  controlli_.posizione->setText(QString::number(numero));
}

template <class R, class Form, std::size_t N>
R TSchedaBase::ComponiTesti(const std::array<TLegameCampo<R, Form>, N>& legami) const {
  const Form& form = static_cast<const Form&>(*this);
  R scheda;
  for (const TLegameCampo<R, Form>& l : legami)
    scheda.*(l.campo) = Trim(TestoControllo(l.controllo(form)));
  return scheda;
}
