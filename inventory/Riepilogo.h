#pragma once

#include <QStringList>

#include "common/ui/FinestraElenco.h"
#include "ui_Riepilogo.h"

class TfrmRiepilogo : public TFinestraElenco, public Ui::TfrmRiepilogo {
  Q_OBJECT
 public:
  explicit TfrmRiepilogo(QWidget* owner = nullptr);

  // Set by the caller before it shows the list: the product type typed in
  // the inventory start window (empty lists every product).
  QString Tipologia;

  void btnEsciClick();
  void imgGuidaClick();

 protected:
  // The fill: the products of Tipologia, their stored values and the total.
  void FormShow() override;
  QString TitoloStampa() const override;
  QStringList RigheExtraStampa() const override;
  TipoMessaggio TipoListaVuota() const override { return TipoMessaggio::Informazione; }
  Pulsanti PulsantiListaVuota() const override { return Pulsanti::OkAnnulla; }

 private:
  void FormCreate();
};

// The inventory's help page, shown by the list and by the start window.

extern TfrmRiepilogo* frmRiepilogo;
