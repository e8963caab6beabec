#pragma once

#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"
#include "ui_TrovaMagazzino.h"

class TfrmTrovaMagazzino : public TFinestraRicerca,
                           public Ui::TfrmTrovaMagazzino,
                           public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

  // RicercaSchede over the product file with the ten criteria.
  void btnCercaClick();
  // RitrovaScheda: the chosen product goes to the card the caller tag names.
  void lstRecordsDblClick();

 protected:
  void FormShow() override;
  QString TitoloStampa() const override;

 private:
  void FormCreate();
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;
