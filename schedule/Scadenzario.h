#pragma once

#include <array>

#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "common/ui/Frecce.h"
#include "ui_Scadenzario.h"

class QComboBox;
class QLineEdit;

// The expiry schedule: the start panel (imminent-expiry alert, year choice,
// calendar of the day and month grids) and the card of one year's file.
// lblFile names the open year's file; lblPosizione is empty for a new card
// and n for record n of that file.
class TfrmScadenzario : public TForm, public Ui::TfrmScadenzario {
  Q_OBJECT
 public:
  explicit TfrmScadenzario(QWidget* owner = nullptr);

  // Record n of the open year's file, just read, into the card: the texts
  // (the drop-downs' list selection untouched), the check boxes ("Sì" ticks,
  // "No" clears, anything else leaves the box) and lblPosizione := n. No
  // field rule runs; focus, lblFile and caption stay.
  void CaricaSchedaScadenza(const TSchedaScadenza& scheda, int numero);
  // The record the card shows: every text trimmed, the flags from the boxes.
  TSchedaScadenza ComponiScheda() const;
  // The thirteen product fields copied into the card; nothing else changes.
  void MappaImportazione(const TSchedaProdotto& prodotto);
  // The blank card of the open year, focus on the day.
  void subNuovoRecord();

  // Start panel.
  void btnApriClick();
  void btnOKClick();
  void btnGiornoClick();
  void btnMeseClick();
  void imgGuidaClick();
  void imgEsciClick();
  void txtAnnoKeyDown(TTasto& t);

  // Card commands.
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdTrovaClick();
  void cmdImportaClick();
  // The card as it stands, saved or not, on the printer.
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdDaConfermareClick();
  void cmdDaEffettuareClick();
  void cmdEffettuateClick();
  void cmdEsciClick();
  // The pointer over the card's background empties the hint line.
  void FormMouseMove();

  // Field rules on leaving.
  void txtGiornoExit();
  void txtMeseExit();
  void txtOreAppExit();
  void txtMinutiAppExit();
  void txtFornitoreExit();
  void txtCostoExit();
  void txtContattoExit();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  struct Campo {
    QWidget* controllo;  // an edit or a drop-down
    TEvidenziatore* eff;
    int limite;
  };

  void FormCreate();
  void Collega();
  // The 23 controls of the record's text fields, in record order.
  std::array<QWidget*, 23> ControlliScheda() const;
  // Where Return moves the focus from `controllo`.
  QWidget* Ritorno(const QWidget* controllo) const;
  // Focus to a field, with its highlight shown even when it had the focus already.
  void Fuoco(QWidget* controllo);
  void TogliSelezioni();
  // Record n of the open file into the card (the arrows).
  void Carica(TArchivio& archivio, int n);
  TArchivio ApriAnno() const;
  TRegoleFrecce Frecce();
  void ScansioneAvviso();
  void ImpostaBanner(bool assenti, bool presenti);

  std::vector<Campo> campi_;
};

// True when the text is a date that exists, read as "dd/mm/yyyy".
bool IsDate(const QString& testo);

extern TfrmScadenzario* frmScadenzario;
