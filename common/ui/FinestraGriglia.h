#pragma once
// What the grid windows share (the product export and the four schedule
// grids): the frame of banner, hand, export, help and exit pictures, grid
// and hint line (the form common/ui/CorniceGriglia.ui, set up on the
// window's own panContainer), the export of the grid, the help page, the exit
// and the hint line. A window differs from the others only by its
// TImpostazioniGriglia and by the fill in its FormShow.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/core/EsportazioneExcel.h"
#include "common/core/Guasto.h"
#include "common/ui/Form.h"
#include "common/ui/Griglia.h"

namespace Ui {
class TCorniceGriglia;
}

struct TImpostazioniGriglia {
  QString banner;                 // the picture of imgLogo
  QList<ColonnaGriglia> colonne;  // the grid's columns
  QString fileEsportazione;       // in the program folder
  QString foglio;                 // the worksheet's name
  QList<ColonnaExcel> titoli;     // grid columns 1 to titoli.size()
  QString guida;                  // the help page (LeggiGuida)
};

class TFinestraGriglia : public TForm {
  Q_OBJECT
 public:
  // The export of the grid as it stands, typed cells included; after a fill
  // that did not read its whole file it says that the file holds only the
  // rows read.
  void cmdEsportaClick();
  void cmdGuidaClick();
  void cmdEsciClick();
  void cmdEsportaMouseMove();
  void cmdGuidaMouseMove();
  void cmdEsciMouseMove();
  void FormMouseMove();

  TModelloGriglia& Griglia() const;

  // The rows go with the window, which fills them again at every show.
  void FormClose() override;

 protected:
  TFinestraGriglia(QWidget* owner, TImpostazioniGriglia impostazioni);

  // After the window's own setupUi: sets the frame up on `pannello` (the
  // window's panContainer), sizes, centres and colours the window, and binds
  // the pictures and the hint line.
  void ImpostaCornice(Ui::TCorniceGriglia& cornice, QWidget* pannello);

  // Ends a fill that `guasto` ended (none: the whole file was read): the one
  // warning of an incomplete read, shown over the rows read, and the export's
  // note of it.
  void FineRiempimento(const std::optional<Guasto>& guasto);
  // The same for a fill of several files that went on past those it could
  // not read (none: it read everything).
  void FineRiempimento(const std::vector<Guasto>& guasti);

 private:
  void Suggerimento(const QString& testo);

  TImpostazioniGriglia impostazioni_;
  Ui::TCorniceGriglia* cornice_ = nullptr;
  QString letturaIncompleta_;
};
