/*
 * Declares the list of payments to make: a TElencoScadenze set up by its constructor, which adds
 * only its own setupUi and formats.
 */
#pragma once

#include "schedule/ElencoScadenze.h"
#include "ui_Confermati.h"

// The payments still to make.
class TfrmConfermati : public TElencoScadenze, public Ui::TfrmConfermati {
  Q_OBJECT
 public:
  explicit TfrmConfermati(QWidget* owner = nullptr);

 private:
  void FormCreate();
};

extern TfrmConfermati* frmConfermati;
