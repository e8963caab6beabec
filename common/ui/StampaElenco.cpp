#include "common/ui/StampaElenco.h"

#include "common/ui/Report.h"

namespace {
// Pitch of the lines of the list text, in report units.
constexpr double kAltezzaRiga = 12.822;
}  // namespace

void PreparaElenco(TReport& report, const QString& titolo, const QStringList& righe,
                   const QStringList& righeExtra) {
  if (TOggettoReport* t = report.TrovaOggetto(QStringLiteral("txtTitolo"))) t->ImpostaTesto(titolo);
  TOggettoReport* testo = report.TrovaOggetto(QStringLiteral("txtRiepilogo"));
  if (testo) {
    testo->righe.clear();
    testo->righe << righe << righeExtra;
    testo->ImpostaAltezza(testo->righe.size() * kAltezzaRiga);
    if (TBandaReport* dati = report.TrovaBanda(QStringLiteral("MasterData")))
      dati->altezza = testo->geometria.height() + 10;
  }
  report.Prepara();
}

void StampaElenco(QWidget* parent, const QString& titolo, const QStringList& righe,
                  const QStringList& righeExtra) {
  TReport report(QString::fromLatin1(kDesignElenco));
  PreparaElenco(report, titolo, righe, righeExtra);
  report.Stampa(parent);
}
