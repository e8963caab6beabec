/*
 * Declares the urgent disposal list: a TElencoScadenze set up by its constructor, which adds only
 * its own setupUi and formats.
 */
#pragma once

#include "schedule/ElencoScadenze.h"
#include "ui_DaConfermare.h"

// The goods to dispose of urgently.
class TfrmDaConfermare : public TElencoScadenze, public Ui::TfrmDaConfermare {
  Q_OBJECT
 public:
  explicit TfrmDaConfermare(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmDaConfermare* frmDaConfermare;
