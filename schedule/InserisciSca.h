#pragma once

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "common/ui/Eventi.h"
#include "common/ui/Form.h"
#include "ui_InserisciSca.h"

class QLineEdit;

// Puts a product into the expiry schedule: the caller fills the dialog with
// the product (MappaInserimento), the user sets the days of notice and may
// correct the data, and "Applica e chiudi" appends one record to the file of
// the product's expiry year. It only ever appends, and at most once.
class TfrmInserisciSca : public TForm, public Ui::TfrmInserisciSca {
  Q_OBJECT
 public:
  explicit TfrmInserisciSca(QWidget* owner = nullptr);

  // The product card's "Inserisci in Scadenzario" once its checks have
  // passed: a fresh dialog owned by the card, filled, shown modally, freed.
  static void Inserisci(QWidget* proprietario, const TSchedaProdotto& prodotto);

  // The product, as its card shows it, into the dialog, every value trimmed:
  // the year file and the title from the expiry date's year, the date split
  // into day, month name and year, then the product's data.
  void MappaInserimento(const TSchedaProdotto& prodotto);

  void btnChiudiClick();
  void btnAnnullaClick();
  void txtAvvisoKeyDown(TTasto& t);
  void txtContattoKeyDown(TTasto& t);
  void txtFornitoreKeyDown(TTasto& t);
  void txtCostoKeyDown(TTasto& t);
  void txtContattoExit();
  void txtFornitoreExit();
  void txtCostoExit();

 protected:
  void FormShow() override;

 private:
  void FormCreate();
  // Return moves along the 16 edits; the number edits also filter their keys.
  void Ritorno(QLineEdit* edit);
  void FiltroNumero(QLineEdit* edit, TTasto& t, bool virgola);
  std::vector<std::pair<QString TSchedaScadenza::*, QLineEdit*>> Controlli() const;

  std::array<QLineEdit*, 16> ciclo_{};
};

extern TfrmInserisciSca* frmInserisciSca;
