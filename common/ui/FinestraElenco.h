#pragma once
// What the list windows share: the list of fixed-width lines in the lists' own
// order, its look, the resets on every showing, the quick find "Trova", the
// print-out "Stampa" and the emptying on closing.
//
// A list window inherits TFinestraElenco and, for the frame of the six
// windows that share it (banner, find band, list, Chiudi and Stampa on the
// panel panContainer), also Ui::TCorniceElenco, whose setupUi is run on the
// window's own panContainer. Each window module keeps its class's last find
// key (UltimaChiave) as a static of its own and hands it to the constructor.
//
// The lines are sorted here (OrdinaElenco) and added in one go to a list with
// its own sorting off and uniform item sizes: the list widget's sorting
// follows the locale's collation, which is not the lists' order, and 100,000
// lines of varying size take seconds to lay out.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

#include "common/core/Elenchi.h"
#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "common/ui/Messaggi.h"

class QLineEdit;
class QListWidget;
class QPushButton;
namespace Ui {
class TCorniceElenco;
}

// The look of a list of lines: Courier New 12, black, sorting off, uniform
// item sizes, one line selected at a time.
void PreparaListaElenco(QListWidget* lista);
// Sorts the lines into list order and adds them after those already there.
void AggiungiRigheElenco(QListWidget* lista, QStringList righe);
// After a complete fill: items 1600 units wide and both scroll bars shown.
void CompletaListaElenco(QListWidget* lista);
// Back to the design values (natural item width, scroll bars as needed) and no lines.
void SvuotaListaElenco(QListWidget* lista);
// The list's lines in list order.
QStringList RigheElenco(const QListWidget* lista);

class TFinestraElenco : public TForm {
  Q_OBJECT
 public:
  // "Trova": the quick find on the list with the find key.
  void btnTrovaClick();
  // Return in the find edit moves the focus to "Trova"; other keys are the edit's.
  void txtTrovaKeyDown(TTasto& tasto);
  // "Stampa": the list report with the window's title, lines and extra lines.
  void btnStampaClick();
  void btnChiudiClick();

  // The list's lines in list order.
  QStringList Righe() const;

 protected:
  TFinestraElenco(QWidget* owner, QString& ultimaChiave);

  // After setupUi: the list, the find edit and "Trova" (bound here).
  void ImpostaElenco(QListWidget* lista, QLineEdit* trova, QPushButton* pulsanteTrova);
  // The shared frame: the above plus Return in the find edit, "Stampa" and "Chiudi".
  void ImpostaCornice(Ui::TCorniceElenco& cornice);

  // The resets of every showing: the last key, the selection, the find key.
  void AzzeraElenco();
  // The line at the selected index; nothing when there is none.
  std::optional<QString> RigaScelta() const;

  // The guarded fill: `raccogli` opens the data file, empties the list and
  // gathers the lines to show. The lines gathered are added in list order even
  // when it fails (EArchivio or any other exception, swallowed here); a fill
  // that completes also widens the items and shows the scroll bars. False when
  // it failed.
  bool RiempiElenco(const std::function<void(QStringList&)>& raccogli);

  // The double click: RitrovaScheda over the data file that `apri` opens,
  // with the chosen line; any failure (the file, a read, no chosen line) is
  // silent and leaves loaded what was loaded. Then the window closes.
  template <class S, class Apri, class Riga, class Carica>
  void RitrovaSchedaScelta(Apri apri, Riga riga, Carica carica) {
    try {
      TArchivio archivio = apri();
      if (const std::optional<QString> scelta = RigaScelta())
        RitrovaScheda<S>(archivio, *scelta, riga, carica);
      archivio.Chiudi();
    } catch (const std::exception&) {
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
  QListWidget* lista_ = nullptr;
  QLineEdit* trova_ = nullptr;
  QPushButton* pulsanteTrova_ = nullptr;
  QString& ultimaChiave_;
};

// The message of "Trova" on an empty list.
inline const QString kListaVuota =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
