#pragma once

#include <QString>
#include <array>
#include <functional>

#include "common/ui/Form.h"
#include "ui_AllegaCartella.h"

class QLineEdit;
class QPushButton;

// The three attached files of a product: path and description of each.
struct TAllegati {
  std::array<QString, 3> file;
  std::array<QString, 3> descrizione;
};

// Up to three files attached to the product card: only their paths and
// descriptions are kept, in six hidden labels of the card.
class TfrmAllegaCartella : public TForm, public Ui::TfrmAllegaCartella {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner = nullptr);

  // The six edits, as given and as they stand (trimmed).
  void ImpostaAllegati(const TAllegati& allegati);
  TAllegati Allegati() const;
  // Set by the caller. Without it "Applica e chiudi" does nothing and the
  // dialog stays open.
  std::function<void(const TAllegati& allegati)> Destinazione;

  void btnSfoglia01Click();
  void btnSfoglia02Click();
  void btnSfoglia03Click();
  void imgCancella01Click();
  void imgCancella02Click();
  void imgCancella03Click();
  void txtFile01Change();
  void txtFile02Change();
  void txtFile03Change();
  void btnApri01Click();
  void btnApri02Click();
  void btnApri03Click();
  void btnApplicaClick();
  void btnAnnullaClick();

 private:
  std::array<QLineEdit*, 3> File() const { return {txtFile01, txtFile02, txtFile03}; }
  std::array<QLineEdit*, 3> Descrizioni() const { return {txtDesc01, txtDesc02, txtDesc03}; }
  void Sfoglia(QLineEdit* file);
  void Apri(QLineEdit* file);
};

extern TfrmAllegaCartella* frmAllegaCartella;
