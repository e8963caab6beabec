#pragma once

#include <functional>

#include "common/core/SchedaProdotto.h"
#include "common/ui/CampiRicerca.h"
#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"
#include "ui_TrovaMagazzino.h"

class TfrmTrovaMagazzino : public TFinestraRicerca,
                           public Ui::TfrmTrovaMagazzino,
                           public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

  // Set by the caller: takes the product chosen with a double click and its
  // record number. Without it the double click loads nothing.
  std::function<void(const TSchedaProdotto& scheda, int numero)> Destinazione;

  // RicercaSchede over the product file with the ten criteria.
  void btnCercaClick();
  // RitrovaScheda: the chosen product goes to the caller.
  void lstRecordsDblClick();

 protected:
  void FormShow() override;
  QString TitoloStampa() const override;

 private:
  void FormCreate();

  // Each criterion once: edit, highlight, the field it is looked for in.
  std::vector<TCampoRicerca<TSchedaProdotto>> campi_;
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;
