// The schedule card's import of a product from the product search.

#include "common/core/ProdottoInScadenza.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/Testo.h"
#include "common/ui/ListaElenco.h"
#include "tests/schedule/Scadenzario.h"
#include "warehouse/TrovaMagazzino.h"

using Importazione = Scadenzario;

TEST_F(Importazione, TheThirteenFieldsAreCopiedAndTheRestStays) {
  TSchedaProdotto p;
  for (const auto& c : CampiProdotto)
    p.*(c.Membro) = QStringLiteral("  %1 del prodotto ").arg(QLatin1String(c.Nome));
  p.Tipologia = QString(40, QLatin1Char('T'));
  p.DataAcquisto = QStringLiteral("03/12/2026, consegna parziale");
  p.Costo = QStringLiteral(" 1,15");
  p.PrezzoConIva = QStringLiteral("2,08 ");
  p.Giacenza = QStringLiteral("24");
  TArchivio magazzino = ApriArchivioProdotti();
  magazzino.Aggiungi(p.Codifica());
  magazzino.Chiudi();

  // A stored schedule card is on display, with its date, notice, cause, notes and flags.
  Archivia({Record(1), Record(2)});
  ApriAnno();
  Clic(f->cmdUltimo);
  ASSERT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
  const TSchedaScadenza prima = f->ComponiScheda();

  QuandoSiApre<TfrmTrovaMagazzino>([&](TfrmTrovaMagazzino* w) {
    EXPECT_EQ(w->parentWidget(), f);
    w->btnCercaClick();
    ASSERT_EQ(w->lstRecords->count(), 1);
    const QPoint centro = w->lstRecords->visualRect(w->lstRecords->model()->index(0, 0)).center();
    QTest::mouseClick(w->lstRecords->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, centro);
  });
  Clic(f->cmdImporta);

  // The product fields the import copies, trimmed, over the card as it was.
  TSchedaScadenza atteso = prima;
  for (const TPassaggioProdotto& m : ProdottoInScadenza)
    if (m.importato) atteso.*(m.scadenza) = Trim(p.*(m.prodotto));
  // Where the schedule's names differ from the product's, and what stays.
  EXPECT_EQ(atteso.Codice, QStringLiteral("Codice del prodotto"));
  EXPECT_EQ(atteso.Recapito, QStringLiteral("Recapito del prodotto"));
  EXPECT_EQ(atteso.Tipologia,
            QString(40, QLatin1Char('T')));  // the card shows it whole; the save keeps 30
  EXPECT_EQ(atteso.Costo, QStringLiteral("1,15"));
  EXPECT_EQ(atteso.PrezzoConIva, QStringLiteral("2,08"));
  EXPECT_EQ(atteso.Note, prima.Note);
  EXPECT_EQ(atteso.Causale, prima.Causale);
  EXPECT_EQ(f->ComponiScheda(), atteso);
  EXPECT_EQ(f->lblPosizione->text(), QStringLiteral("2"));
  EXPECT_TRUE(messaggi.mostrati.empty());
  // The type and the purchase date, wider than their edits, show their beginning.
  EXPECT_TRUE(MostraInizio(f->txtCodice));
  EXPECT_TRUE(MostraInizio(f->txtAccessori));

  // Saved, it rewrites the record shown, the narrow fields cut to their width.
  Clic(f->cmdSalva);
  UltimoMessaggio(testo::kSalvataModifica, TipoMessaggio::Informazione);
  const auto archiviate = Archiviate();
  ASSERT_EQ(archiviate.size(), 2u);
  EXPECT_EQ(archiviate[0], Record(1));
  EXPECT_EQ(archiviate[1].Tipologia, QString(30, QLatin1Char('T')));
  EXPECT_EQ(archiviate[1].DataAcquisto, QStringLiteral("03/12/2026"));
  EXPECT_EQ(archiviate[1].Causale, prima.Causale);
}
