#pragma once
// The schedule's summary lists: one design with three settings (which flag,
// which text, the print title) and a banner of its own, over the year file
// the caller gives; a double click hands the chosen record to the caller.

#include <QString>
#include <functional>

#include "common/core/SchedaScadenza.h"
#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"

class TElencoScadenze : public TFinestraElenco, public Ui::TCorniceElenco {
  Q_OBJECT
 public:
  // Set by the caller before it shows the list: the path of the year file
  // (the schedule card's lblFile; trimmed here).
  QString FileAnno;
  // Set by the caller: takes the record chosen with a double click and its
  // record number. Without it the double click loads nothing.
  std::function<void(const TSchedaScadenza& scheda, int numero)> Destinazione;

  // RitrovaScheda over the year file: the chosen record goes to the caller.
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
  TArchivio ApriAnno() const;

  QString TSchedaScadenza::*flag_;
  QString testoFlag_;
  QString titoloStampa_;
};
