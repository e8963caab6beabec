#pragma once

#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "common/ui/Eventi.h"
#include "common/ui/SchedaBase.h"
#include "ui_Scadenzario.h"

class QComboBox;
class QLineEdit;

// The expiry schedule: the start panel (imminent-expiry alert, year choice,
// calendar of the day and month grids) and the card of one year's file.
// lblFile names the open year's file; lblPosizione is empty for a new card
// and n for record n of that file.
class TfrmScadenzario : public TSchedaBase, public Ui::TfrmScadenzario {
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
  void cmdNuovoClick() override;
  void cmdSalvaClick() override;
  void cmdDuplicaClick() override;
  void cmdTrovaClick() override;
  void cmdImportaClick();
  // The card as it stands, saved or not, on the printer.
  void cmdStampaClick() override;
  void cmdEsportaClick() override;
  void cmdGuidaClick() override;
  void cmdDaConfermareClick();
  void cmdDaEffettuareClick();
  void cmdEffettuateClick();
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
  void FormCreate();
  void Collega();
  void TogliSelezioni();
  TArchivio ApriAnno() const;
  // A summary list or the search over the open year's file, modal: the
  // record chosen in it is loaded into the card.
  template <class F>
  void ApriSullAnno();
  void ScansioneAvviso();
  void ImpostaBanner(bool assenti, bool presenti);
};

// True when the text is a date that exists, read as "dd/mm/yyyy".
bool IsDate(const QString& testo);

extern TfrmScadenzario* frmScadenzario;
