#pragma once

#include <functional>

#include "common/core/SchedaScadenza.h"
#include "common/ui/CampiRicerca.h"
#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"
#include "ui_TrovaScadenzario.h"

class TfrmTrovaScadenzario : public TFinestraRicerca,
                             public Ui::TfrmTrovaScadenzario,
                             public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);

  // Set by the caller: takes the record chosen with a double click and its
  // record number. Without it the double click loads nothing.
  std::function<void(const TSchedaScadenza& scheda, int numero)> Destinazione;

  // RicercaSchede over the open year with the ten criteria.
  void btnCercaClick();
  // RitrovaScheda over the open year: the chosen record goes to the caller.
  void lstRecordsDblClick();

 protected:
  void FormShow() override;
  QString TitoloStampa() const override;

 private:
  void FormCreate();

  // Each criterion once: edit, highlight, the field it is looked for in.
  std::vector<TCampoRicerca<TSchedaScadenza>> campi_;
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
