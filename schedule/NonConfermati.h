/*
 * Declares the list of payments made: a TElencoScadenze set up by its constructor, which adds only
 * its own setupUi and formats.
 */
#pragma once

#include "schedule/ElencoScadenze.h"
#include "ui_NonConfermati.h"

// The payments made.
class TfrmNonConfermati : public TElencoScadenze, public Ui::TfrmNonConfermati {
  Q_OBJECT
 public:
  explicit TfrmNonConfermati(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmNonConfermati* frmNonConfermati;
