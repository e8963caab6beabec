/*
 * Declares the start menu window, its click handlers and the three callbacks through which it
 * opens an application.
 */
#pragma once

#include <functional>

#include "common/ui/Form.h"
#include "ui_Avvio.h"

class TfrmAvvio : public TForm, public Ui::TfrmAvvio {
  Q_OBJECT
 public:
  explicit TfrmAvvio(QWidget* owner = nullptr);

  // The constructor connects these; the first three call the matching callback, then hide the
  // menu.
  void imgMagazzinoClick();
  void imgInventarioClick();
  void imgScadenzarioClick();
  void imgInfoClick();
  void imgGuidaClick();
  void imgSplashClick();
  void imgSitoClick();
  void imgEsciClick();

  // The three applications; app/ sets them to show the one chosen.
  std::function<void()> ApriMagazzino;
  std::function<void()> ApriInventario;
  std::function<void()> ApriScadenzario;

 protected:
  void FormClose() override;

 private:
  void FormCreate();
};

extern TfrmAvvio* frmAvvio;
