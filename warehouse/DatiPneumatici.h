#pragma once

#include <QString>
#include <array>
#include <functional>

#include "common/ui/Form.h"
#include "ui_DatiPneumatici.h"

// Height, width, length and packaging of a product.
using TAltreInformazioni = std::array<QString, 4>;

// Height, width, length and packaging of the product on the card, which keeps
// them in four hidden labels. "Applica e chiudi" hands them back trimmed.
class TfrmDatiPneumatici : public TForm, public Ui::TfrmDatiPneumatici {
  Q_OBJECT
 public:
  explicit TfrmDatiPneumatici(QWidget* owner = nullptr);

  // The four edits, as given and as they stand (trimmed).
  void ImpostaInformazioni(const TAltreInformazioni& informazioni);
  TAltreInformazioni Informazioni() const;
  // Set by the caller: takes the four texts.
  std::function<void(const TAltreInformazioni& informazioni)> Destinazione;

  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  std::array<QLineEdit*, 4> Campi() const { return {txtConsumo, txtAderenza, txtRumore, txtOnde}; }
  void FormCreate();
};

extern TfrmDatiPneumatici* frmDatiPneumatici;
