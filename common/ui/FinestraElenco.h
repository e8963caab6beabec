#pragma once
// What the list windows share: the list of fixed-width lines in the lists' own
// order, its look, the resets on every showing, the quick find "Trova", the
// print-out "Stampa" and the emptying on closing.
//
// A list window inherits TFinestraElenco and, for the frame of the six
// windows that share it (banner, find band, list, Chiudi and Stampa on the
// panel panContainer), also Ui::TCorniceElenco, which ImpostaCornice sets up
// on the window's own panContainer. Each window module keeps its class's last find
// key (UltimaChiave) as a static of its own and hands it to the constructor.
//
// The lines are sorted here (TRigheElenco::Ordina) and added in one go to the list
// (TListaElenco), which keeps them in that order with uniform item sizes:
// 100,000 lines of varying size would take seconds to lay out.
//
// The list keeps, line by line, the number of the record each line came
// from, so that a double click loads the record clicked even when another
// record gives the same line.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/core/OrdineElenco.h"
#include "common/core/RicercaSchede.h"
#include "common/core/RigaElenco.h"
#include "common/core/RitrovaScheda.h"
#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "common/ui/Messaggi.h"

class QLabel;
class QLineEdit;
class TListaElenco;
class QPushButton;
namespace Ui {
class TCorniceElenco;
}

// The look of a list of lines: Courier New 12, black, uniform item sizes,
// one line selected at a time.
void PreparaListaElenco(TListaElenco* lista);
// After a complete fill: items 1600 units wide and both scroll bars shown.
void CompletaListaElenco(TListaElenco* lista);
// Back to the design values (natural item width, scroll bars as needed) and no lines.
void SvuotaListaElenco(TListaElenco* lista);

class TFinestraElenco : public TForm {
  Q_OBJECT
 public:
  // "Trova": the quick find on the list with the find key.
  void btnTrovaClick();
  // Return in the find edit moves the focus to "Trova"; other keys are the edit's.
  void txtTrovaKeyDown(TTasto& tasto);
  // "Stampa": the list report with the window's title, lines and extra lines;
  // after a fill that could not read the whole file, with its warning.
  void btnStampaClick();
  void btnChiudiClick();

  // The list's lines in list order.
  QStringList Righe() const;

 protected:
  TFinestraElenco(QWidget* owner, QString& ultimaChiave);

  // After setupUi: the list, the find edit and "Trova" (bound here).
  void ImpostaElenco(TListaElenco* lista, QLineEdit* trova, QPushButton* pulsanteTrova);
  // The shared frame on the window's panel, after the window's own setupUi:
  // the window's size, place and background, the panel kept centred, the
  // banner picture, the above plus Return in the find edit, "Stampa" and
  // "Chiudi", and the tab order of the lists (find edit, list, Stampa, Trova,
  // Chiudi).
  void ImpostaCornice(Ui::TCorniceElenco& cornice, QWidget* pannello, const QString& banner);

  // The resets of every showing: the last key, the selection, the find key.
  void AzzeraElenco();

  struct TRigaScelta {
    QString testo;
    int numero;  // the record the line came from; 0 when not known
  };
  // The line at the selected index; nothing when there is none.
  std::optional<TRigaScelta> RigaScelta() const;

  int ContaRighe() const;
  // The find edit emptied and focused, as a fill ends.
  void PreparaTrova();

  // No lines (and no record numbers) left, the list back to its design values.
  void SvuotaElenco();
  // The guarded fill: `raccogli` opens the data file, empties the list
  // (SvuotaElenco) and gathers the lines to show with their record numbers.
  // The lines gathered are added in list order even when it fails (a Guasto,
  // or any other exception, caught here as ComeGuasto gives it); a fill that
  // completes also widens the items and shows the scroll bars. Gives the
  // failure that ended it, none when the whole file was read: the window
  // shows its warning (AvvisaLetturaIncompleta) once the rest of what it read
  // is in place. The print-out of the list carries the same warning until the
  // next fill.
  std::optional<Guasto> RiempiElenco(const std::function<void(TRigheElenco&)>& raccogli);

  // The double click: RitrovaScheda over the data file that `apri` opens,
  // with the chosen line and the record it came from, read whole and the file
  // closed before it goes to `destinazione` (the caller's; without one
  // nothing is loaded). When it cannot be had (the file, a read, a record no
  // longer there) a warning over the list says so, with the file and the
  // cause, and nothing is loaded. Then the window closes; with no line chosen
  // (an empty list) it just closes.
  template <class S, class Apri, class Riga>
  void RitrovaSchedaScelta(Apri apri, Riga riga,
                           const std::function<void(const S&, int)>& destinazione) {
    if (const std::optional<TRigaScelta> scelta = RigaScelta()) {
      std::optional<std::pair<S, int>> trovata;
      try {
        TArchivio archivio = apri();
        RitrovaScheda<S>(archivio, scelta->testo, scelta->numero, riga,
                         [&trovata](const S& s, int numero) { trovata.emplace(s, numero); });
        archivio.Chiudi();
      } catch (const std::exception& e) {
        trovata.reset();
        AvvisaSchedaNonRichiamata(e);
      }
      if (trovata && destinazione) destinazione(trovata->first, trovata->second);
    }
    Close();
  }

  // Closing empties the list.
  void FormClose() override;

  virtual QString TitoloStampa() const = 0;
  virtual QStringList RigheExtraStampa() const { return {}; }
  // "Trova" on an empty list: a plain message box unless the window says otherwise.
  virtual TipoMessaggio TipoListaVuota() const { return TipoMessaggio::Semplice; }
  virtual Pulsanti PulsantiListaVuota() const { return Pulsanti::Ok; }

 private:
  TListaElenco* lista_ = nullptr;
  QLineEdit* trova_ = nullptr;
  QPushButton* pulsanteTrova_ = nullptr;
  QString& ultimaChiave_;
  // What the last fill could not read (the file and the cause); empty after
  // a complete fill.
  QString letturaIncompleta_;
};

// The two search windows: a panel of criteria first; "Cerca" runs the search
// and swaps it for the list panel for good (a new search needs a new window).
class TFinestraRicerca : public TFinestraElenco {
  Q_OBJECT
 public:
  // A mouse button down on "Cerca" shows the wait label.
  void btnCercaMouseDown();
  // "Chiudi" on the criteria panel.
  void btnAnnullaClick();

 protected:
  TFinestraRicerca(QWidget* owner, QString& ultimaChiave);

  struct TCriterioRicerca {
    QLineEdit* edit;
    QWidget* evidenziatore;
  };
  struct TControlliRicerca {
    QWidget* panAvvio;
    QLabel* lblAttendere;
    QLabel* lblConta;
    QLabel* lblTrovate;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
  };
  // After ImpostaCornice: the criteria in their Return order (each shows its
  // highlight while focused, Return goes to the next and from the last back
  // to the first, never to "Cerca"), the criteria panel, labels and buttons,
  // and the tab order from "Cerca" on to the list panel (find edit, Trova,
  // list, Stampa, Chiudi).
  void ImpostaRicerca(Ui::TCorniceElenco& cornice, const std::vector<TCriterioRicerca>& criteri,
                      const TControlliRicerca& controlli);

  // The search: the number of criteria taking part goes to lblConta, then the
  // guarded fill with the line (`forma`) of every record the search lists.
  // It writes the count line and shows the list panel with the focus on the
  // find edit; when a read failed, the list holds the lines found before it
  // and the warning of an incomplete read follows. When the file could not
  // be opened it says so and leaves the criteria panel as typed, so "Cerca"
  // can be pressed again.
  template <class S, class Apri>
  void Cerca(const TRicercaSchede<S>& ricerca, Apri apri, const TFormaRiga<S>& forma) {
    CercaRighe(ricerca.Conta(), [&](TRigheElenco& righe, bool& aperto) {
      TArchivio archivio = apri();
      aperto = true;
      SvuotaElenco();
      RicercaSchede(archivio, ricerca, forma, righe);
      archivio.Chiudi();
    });
  }

  // Closing also hides the wait label.
  void FormClose() override;

 private:
  // `raccogli` sets its flag once the file is open.
  void CercaRighe(int criteriAttivi, const std::function<void(TRigheElenco&, bool&)>& raccogli);

  TControlliRicerca controlli_{};
  QWidget* panContainer_ = nullptr;
};

// The message of "Trova" on an empty list.
inline const QString kListaVuota =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
