#pragma once
// The schedule's grids of the date chosen on its calendar (the day's
// expiries, the month's): one design, told apart by their settings and
// their fill, over the date the caller gives.

#include <QDate>
#include <QString>
#include <optional>

#include "common/core/Ambiente.h"
#include "common/ui/FinestraGriglia.h"
#include "schedule/RiempimentoGriglie.h"
#include "ui_CorniceGriglia.h"

class TGrigliaCalendario : public TFinestraGriglia, public Ui::TCorniceGriglia {
  Q_OBJECT
 public:
  // Set by the caller before it shows the grid: the date chosen on the
  // schedule window's calendar (today until set).
  QDate Giorno = Ambiente::Oggi();

 protected:
  // The fill over the date's text (RiempiGiornaliere, RiempiMensili).
  using Riempimento = std::optional<Guasto> (*)(TModelloGriglia& griglia, const QString& testoData);
  TGrigliaCalendario(QWidget* owner, TipoGrigliaScadenze tipo, Riempimento riempi);
  // After the window's own setupUi: the frame on its panel.
  void ImpostaFinestra(QWidget* pannello);

  void FormShow() override;

 private:
  Riempimento riempi_;
};
