// The two report designs, filled and laid out, drawn as the printer gets them.

#include <QLabel>
#include <QPixmap>

#include "common/ui/Report.h"
#include "common/ui/StampaElenco.h"
#include "common/ui/StampaScheda.h"
#include "tools/render/Render.h"

namespace {

QWidget* MostraPagina(const TReport& r, int pagina) {
  auto* l = new QLabel;
  l->setPixmap(QPixmap::fromImage(r.ImmaginePagina(pagina, 120)));
  l->setFixedSize(l->pixmap().size());
  l->show();
  return l;
}

QStringList RigheDiProva(int n) {
  QStringList righe;
  for (int i = 1; i <= n; ++i)
    righe << QStringLiteral("%1 Nome prodotto: %2 Produttore: %3 Giacenza: %4")
                 .arg(QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).leftJustified(12, ' '))
                 .arg(QStringLiteral("Latte intero %1").arg(i).leftJustified(30, ' '))
                 .arg(QStringLiteral("Caseificio Valle").leftJustified(25, ' '))
                 .arg(i % 40);
  return righe;
}

}  // namespace

REGISTRA_SCENA("report-scheda", [] {
  TReport r(QString::fromLatin1(kDesignScheda));
  TRigheScheda righe;
  for (int n = 0; n < 24; ++n) righe[n] = {QStringLiteral("Campo %1:").arg(n + 1), QStringLiteral("Valore %1").arg(n + 1)};
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), righe);
  return MostraPagina(r, 0);
});

REGISTRA_SCENA("report-elenco-1", [] {
  TReport r(QString::fromLatin1(kDesignElenco));
  PreparaElenco(r, QStringLiteral("Riepilogo articoli in magazzino"), RigheDiProva(100), {});
  return MostraPagina(r, 0);
});

REGISTRA_SCENA("report-elenco-2", [] {
  TReport r(QString::fromLatin1(kDesignElenco));
  PreparaElenco(r, QStringLiteral("Riepilogo articoli in magazzino"), RigheDiProva(100), {});
  return MostraPagina(r, r.NumeroPagine() - 1);
});
