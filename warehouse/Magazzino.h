#pragma once

#include <functional>

#include "common/core/SchedaProdotto.h"
#include "common/ui/Eventi.h"
#include "common/ui/SchedaBase.h"
#include "ui_Magazzino.h"

class QLineEdit;
class TEvidenziatore;
struct EsitoCalcolo;

// The product card: one product at a time, loaded from and saved to the
// product file. lblPosizione is the card's whole state besides its controls:
// empty for a new card, n for record n of the file.
class TfrmMagazzino : public TSchedaBase, public Ui::TfrmMagazzino {
  Q_OBJECT
 public:
  explicit TfrmMagazzino(QWidget* owner = nullptr);

  // The insert into the expiry schedule lives with the schedule, above this
  // folder: app/ sets it.
  static inline std::function<void(TfrmMagazzino& scheda)> InserisciInScadenzario;

  // Record n, just read, into the 20 edits and 12 hidden labels; lblPosizione
  // becomes n. Nothing else changes (no normalisation, focus, highlight or hint).
  void CaricaSchedaProdotto(const TSchedaProdotto& scheda, int numero);
  // The record the controls show, every text trimmed.
  TSchedaProdotto ComponiScheda() const;

  // Records.
  void cmdNuovoClick() override;
  void cmdSalvaClick() override;
  void cmdDuplicaClick() override;

  // Number fields and calculations.
  void txtGiacenzaKeyDown(TTasto& t);
  void txtSottoscortaKeyDown(TTasto& t);
  void txtCostoKeyDown(TTasto& t);
  void txtValoreKeyDown(TTasto& t);
  void txtPrezzoKeyDown(TTasto& t);
  void txtPercIvaKeyDown(TTasto& t);
  void txtPrezzo_con_IvaKeyDown(TTasto& t);
  void txtGiacenzaExit();
  void txtSottoscortaExit();
  void txtCostoExit();
  void txtValoreExit();
  void txtPrezzoExit();
  void txtPercIvaExit();
  void txtPrezzo_con_IvaExit();
  void btnCalcolaClick();
  void btnScorporaClick();
  void btnValoreClick();

  // The expiry date: Backspace and Delete empty it, any other key opens the date picker.
  void txtAccessoriKeyDown(TTasto& t);
  // The pointer over the background empties the hint line.
  void FormMouseMove();

  // Hand-offs to other windows.
  void cmdGuidaClick() override;
  void cmdWebClick();
  void cmdFileClick();
  void cmdTrovaClick() override;
  void cmdSottoscortaClick();
  void cmdEsportaClick() override;
  void cmdStampaClick() override;
  void cmdPDFClick();
  void btnAggiungiClick();
  void btnSottraiClick();
  void btnPneumaticiClick();
  // Puts the product on display into the schedule of its expiry year.
  void btnScadenzarioClick();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
  void Collega();
  void SchedaVuota();
  void ApriGiacenza(const QString& modo);
  void Prezzi(EsitoCalcolo (*regola)(const QString&, const QString&, const QString&),
              const QString& nonValido);
};

extern TfrmMagazzino* frmMagazzino;
