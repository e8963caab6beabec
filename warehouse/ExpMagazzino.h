#pragma once

#include "common/ui/FinestraGriglia.h"
#include "ui_CorniceGriglia.h"
#include "ui_ExpMagazzino.h"

// Every product of the product file in a grid, exported on request to the
// spreadsheet file Magazzino.xls.
class TfrmExpMagazzino : public TFinestraGriglia,
                         public Ui::TfrmExpMagazzino,
                         public Ui::TCorniceGriglia {
  Q_OBJECT
 public:
  // The grid's columns.
  enum Colonna {
    colNum,
    colCodice,
    colTipologia,
    colMarca,
    colModello,
    colDescrizione,
    colAccessori,
    colFornitore,
    colRecapiti,
    colData,
    colDocumento,
    colOrdine,
    colGiacenza,
    colCosto,
    colValore,
    colPrezzo,
    colPercIva,
    colPrezzo_con_Iva,
    colCollocazione,
    colConsumo,
    colAderenza,
    colRumore,
    colOnde,
    colNote
  };

  explicit TfrmExpMagazzino(QWidget* owner = nullptr);

 protected:
  void FormShow() override;
};

extern TfrmExpMagazzino* frmExpMagazzino;
