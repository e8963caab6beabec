/*
 * Fills the list report's title and its one text object from the given lines, then prepares it.
 * StampaElenco builds a fresh report from the list design, runs PreparaElenco and prints.
 */
#include "common/ui/StampaElenco.h"

#include "common/core/Testo.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Report.h"

namespace {
// Pitch of the lines of the list text, in report units.
constexpr double kAltezzaRiga = 12.822;
}  // namespace

void PreparaElenco(TReport& report, const QString& titolo, const QStringList& righe,
                   const QStringList& righeExtra, const QString& letturaIncompleta) {
  // A design without the title object or the text object is prepared without that part.
  if (TOggettoReport* t = report.TrovaOggetto(QStringLiteral("txtTitolo")))
    t->ImpostaTesto(ControlliInBianco(titolo));
  TOggettoReport* testo = report.TrovaOggetto(QStringLiteral("txtRiepilogo"));
  if (testo) {
    QStringList& r = testo->righe;
    r.clear();
    r.reserve(righe.size() + righeExtra.size() + 5);
    // The warning is two lines, the screen's words and then the cause; it goes before the list
    // with a blank line after it, and after the list with a blank line before it.
    const QStringList avviso = {kLetturaIncompleta, letturaIncompleta};
    if (!letturaIncompleta.isEmpty()) r << avviso << QString();
    for (const QString& riga : righe) r << ControlliInBianco(riga);
    for (const QString& riga : righeExtra) r << ControlliInBianco(riga);
    if (!letturaIncompleta.isEmpty()) r << QString() << avviso;
    // The text grows to fit every line, for example 10 lines × 12.822 = 128.22 units. The data
    // band is then the text's new height plus 10, so it holds the whole text.
    testo->ImpostaAltezza(testo->righe.size() * kAltezzaRiga);
    if (TBandaReport* dati = report.TrovaBanda(QStringLiteral("MasterData")))
      dati->altezza = testo->geometria.height() + 10;
  }
  report.Prepara();
}

void StampaElenco(QWidget* parent, const QString& titolo, const QStringList& righe,
                  const QStringList& righeExtra, const QString& letturaIncompleta) {
  TReport report(QString::fromLatin1(kDesignElenco));
  PreparaElenco(report, titolo, righe, righeExtra, letturaIncompleta);
  report.Stampa(parent);
}
