#pragma once
// What the schedule's summary lists and its search share: the year file that
// the schedule card has open; and the summary list itself, one design with
// three settings (which flag, which text, the print title) and a banner of
// its own, whose double click loads the chosen record into the schedule card.

#include <QString>

#include "common/core/SchedaScadenza.h"
#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"

// The year file named by the schedule card (frmScadenzario->lblFile, trimmed).
TArchivio ApriAnnoScadenzario();

class TElencoScadenze : public TFinestraElenco, public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  // RitrovaScheda over the open year: the chosen record goes to the schedule card.
  void lstRecordsDblClick();

 protected:
  // Lists the records whose flag, trimmed, is exactly `testoFlag`.
  TElencoScadenze(QWidget* owner, QString& ultimaChiave, QString TSchedaScadenza::*flag,
                  const QString& testoFlag, const QString& titoloStampa);
  // After the window's own setupUi: the frame on its panel, with the banner.
  void ImpostaFinestra(QWidget* pannello, const QString& banner);

  // The fill.
  void FormShow() override;
  QString TitoloStampa() const override { return titoloStampa_; }

 private:
  QString TSchedaScadenza::*flag_;
  QString testoFlag_;
  QString titoloStampa_;
};
