/*
 * Declares the product search window as a TFinestraTrova over TSchedaProdotto with two generated
 * UI forms, plus the global frmTrovaMagazzino pointer, which starts null.
 */
#pragma once

#include "common/core/SchedaProdotto.h"
#include "common/ui/FinestraTrova.h"
#include "ui_CorniceElenco.h"
#include "ui_TrovaMagazzino.h"

class TfrmTrovaMagazzino : public TFinestraTrova<TSchedaProdotto>,
                           public Ui::TfrmTrovaMagazzino,
                           public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  explicit TfrmTrovaMagazzino(QWidget* owner = nullptr);

 protected:
  QString TitoloStampa() const override;

 private:
  void FormCreate();
};

extern TfrmTrovaMagazzino* frmTrovaMagazzino;
