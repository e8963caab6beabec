// The two report designs, filled and laid out, drawn as the printer gets them.

#include <QLabel>
#include <QPixmap>

#include "common/ui/Report.h"
#include "common/ui/StampaElenco.h"
#include "common/ui/StampaScheda.h"
#include "schedule/StampaScadenza.h"
#include "tools/render/Render.h"
#include "warehouse/StampaArticolo.h"

namespace {

// Draws one page, counted from zero, to an image through ImmaginePagina. The image goes into a
// label fixed to its size, so the grab in main captures exactly the page.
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
                 .arg(
                     QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).leftJustified(12, ' '))
                 .arg(QStringLiteral("Latte intero %1").arg(i).leftJustified(30, ' '))
                 .arg(QStringLiteral("Caseificio Valle").leftJustified(25, ' '))
                 .arg(i % 40);
  return righe;
}

}  // namespace

REGISTRA_SCENA("report-scheda", [] {
  TSchedaProdotto s;
  s.Codice = QStringLiteral("LAT-001");
  s.Tipologia = QStringLiteral("Latticini");
  s.NomeProdotto = QStringLiteral("Latte intero fresco");
  s.Produttore = QStringLiteral("Caseificio Valle Verde");
  s.DataScadenza = QStringLiteral("15/01/2027");
  s.Descrizione = QStringLiteral(
      "Latte fresco pastorizzato di alta qualità, bottiglia in vetro a rendere con tappo a vite");
  s.Fornitore = QStringLiteral("Distribuzioni Rossi S.r.l.");
  s.Recapito = QStringLiteral("0461 123456");
  s.DataAcquisto = QStringLiteral("10/12/2026");
  s.Costo = QStringLiteral("0,85");
  s.Valore = QStringLiteral("10,20");
  s.Documento = QStringLiteral("Fattura n. 118 del 10/12/2026");
  s.ModalitaOrdine = QStringLiteral("Telefono");
  s.Prezzo = QStringLiteral("1,20");
  s.PercIva = QStringLiteral("4");
  s.PrezzoConIva = QStringLiteral("1,25");
  s.Collocazione = QStringLiteral("Frigo 2, ripiano alto");
  s.Giacenza = QStringLiteral("12");
  s.Sottoscorta = QStringLiteral("5");
  s.Confezione = QStringLiteral("Bottiglia 1 l");
  s.Note = QStringLiteral("Consegna il martedì");
  TReport r(QString::fromLatin1(kDesignScheda));
  // The card is laid out from the lines RigheArticolo makes of the product and printed on the card
  // design.
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), RigheArticolo(s));
  return MostraPagina(r, 0);
});

REGISTRA_SCENA("report-scheda-scadenza", [] {
  TSchedaScadenza s;
  s.Giorno = QStringLiteral("05");
  s.Mese = QStringLiteral("Marzo");
  s.Anno = QStringLiteral("2027");
  s.Ore = QStringLiteral("09");
  s.Minuti = QStringLiteral("30");
  s.GiorniPreavviso = QStringLiteral("7");
  s.Codice = QStringLiteral("LAT-001");
  s.NomeProdotto = QStringLiteral("Latte intero fresco");
  s.Produttore = QStringLiteral("Caseificio Valle Verde");
  s.Tipologia = QStringLiteral("Latticini");
  s.Fornitore = QStringLiteral("Distribuzioni Rossi S.r.l.");
  s.Recapito = QStringLiteral("0461 123456");
  s.Documento = QStringLiteral("Fattura n. 118 del 10/12/2026");
  s.DataAcquisto = QStringLiteral("10/12/2026");
  s.Costo = QStringLiteral("0,85");
  s.Collocazione = QStringLiteral("Frigo 2, ripiano alto");
  s.Causale = QStringLiteral("Scadenza naturale");
  s.Descrizione =
      QStringLiteral("Latte fresco pastorizzato di alta qualità, bottiglia in vetro a rendere");
  s.PrezzoConIva = QStringLiteral("1,25");
  s.Giacenza = QStringLiteral("12");
  s.Note = QStringLiteral("Ritirare dal banco due giorni prima");
  s.DaSmaltire = kNo;
  s.Pagato = kSi;
  TReport r(QString::fromLatin1(kDesignScheda));
  // It uses the same card design as the product card, with lines from RigheScadenza in place of
  // RigheArticolo.
  StampaScheda(r, QStringLiteral("SCHEDA SCADENZA"), RigheScadenza(s));
  return MostraPagina(r, 0);
});

REGISTRA_SCENA("report-elenco-1", [] {
  TReport r(QString::fromLatin1(kDesignElenco));
  // A hundred sample lines, more than the first page of the list holds.
  PreparaElenco(r, QStringLiteral("Riepilogo articoli in magazzino"), RigheDiProva(100), {});
  return MostraPagina(r, 0);
});

REGISTRA_SCENA("report-elenco-2", [] {
  TReport r(QString::fromLatin1(kDesignElenco));
  PreparaElenco(r, QStringLiteral("Riepilogo articoli in magazzino"), RigheDiProva(100), {});
  // The report is built again here, and the last page is NumeroPagine() - 1. With a single page
  // this scene would draw the same page as the one before.
  return MostraPagina(r, r.NumeroPagine() - 1);
});
