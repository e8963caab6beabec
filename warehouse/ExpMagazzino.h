#pragma once

#include "common/ui/Form.h"
#include "ui_ExpMagazzino.h"

// Every product of the product file in a grid, exported on request to the
// spreadsheet file Magazzino.xls.
class TfrmExpMagazzino : public TForm, public Ui::TfrmExpMagazzino {
  Q_OBJECT
 public:
  // The grid's columns.
  enum Colonna {
    colNum, colCodice, colTipologia, colMarca, colModello, colDescrizione, colAccessori,
    colFornitore, colRecapiti, colData, colDocumento, colOrdine, colGiacenza, colCosto,
    colValore, colPrezzo, colPercIva, colPrezzo_con_Iva, colCollocazione, colConsumo,
    colAderenza, colRumore, colOnde, colNote
  };

  explicit TfrmExpMagazzino(QWidget* owner = nullptr);

  void cmdEsportaClick();
  void cmdGuidaClick();
  void cmdEsciClick();
  void cmdEsportaMouseMove();
  void cmdGuidaMouseMove();
  void cmdEsciMouseMove();
  void FormMouseMove();

 protected:
  void FormShow() override;

 private:
  void Suggerimento(const QString& testo);
};

extern TfrmExpMagazzino* frmExpMagazzino;
