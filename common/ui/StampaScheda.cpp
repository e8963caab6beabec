#include "common/ui/StampaScheda.h"

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/Formati.h"
#include "common/core/Testo.h"

namespace {
void ImpostaTesto(TReport& report, const QString& nome, const QString& testo) {
  if (TOggettoReport* o = report.TrovaOggetto(nome)) o->ImpostaTesto(testo);
}
}  // namespace

QString CalceScheda() {
  return QStringLiteral("Stampa eseguita in data ") + DateToStr(Ambiente::Oggi()) +
         QStringLiteral(" alle ore ") +
         Ambiente::OraAttuale().toString(FormatSettings().LongTimeFormat);
}

void StampaScheda(TReport& report, const QString& titolo, const TRigheScheda& righe) {
  report.Pagina().orientamento = QPageLayout::Portrait;
  ImpostaTesto(report, QStringLiteral("txtTitolo"), titolo);
  for (int n = 1; n <= 24; ++n) {
    const QString riga = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    // One line per cell, as the card shows it: a CR, LF or tab stored in a
    // field is a blank on paper, never a second line that the cell cuts off.
    ImpostaTesto(report, QStringLiteral("titCampo") + riga,
                 ControlliInBianco(righe[n - 1].didascalia));
    ImpostaTesto(report, QStringLiteral("txtCampo") + riga, ControlliInBianco(righe[n - 1].valore));
  }
  ImpostaTesto(report, QStringLiteral("txtCalce"), CalceScheda());
  report.Prepara();
}

void StampaScheda(QWidget* parent, const QString& titolo, const TRigheScheda& righe) {
  TReport report(QString::fromLatin1(kDesignScheda));
  StampaScheda(report, titolo, righe);
  report.Stampa(parent);
}
