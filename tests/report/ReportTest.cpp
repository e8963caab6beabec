// The report layer: the two designs, the card sheet's filling, the list
// print-out's pages, printing through the dialog and the PDF export.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QSvgRenderer>

#include "common/core/Ambiente.h"

#include "common/core/Formati.h"
#include "common/ui/Report.h"
#include "common/ui/StampaElenco.h"
#include "common/ui/StampaScheda.h"
#include "tests/harness/Harness.h"
#include "tests/report/Aiuti.h"

namespace {

// Tolerance in report units for every geometry comparison, so that rounding in the design's
// conversions does not fail a test.
constexpr double kTol = 1e-3;

// Turns millimetres into report units through kUnitaPerMm; the tests state their expectations in
// millimetres this way.
QRectF Mm(double x, double y, double l, double a) {
  return QRectF(x * kUnitaPerMm, y * kUnitaPerMm, l * kUnitaPerMm, a * kUnitaPerMm);
}

// Each of the four coordinates is checked on its own within kTol, and the trace names the object
// when one is off.
void ConfrontaRett(const QRectF& visto, const QRectF& atteso, const QString& nome) {
  SCOPED_TRACE(nome.toStdString());
  EXPECT_NEAR(visto.x(), atteso.x(), kTol);
  EXPECT_NEAR(visto.y(), atteso.y(), kTol);
  EXPECT_NEAR(visto.width(), atteso.width(), kTol);
  EXPECT_NEAR(visto.height(), atteso.height(), kTol);
}

// Two digits with a leading zero, so 7 gives "07" and matches object names such as titCampo07.
QString Riga(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Gives n numbered lines, with the number padded to five digits in the code and repeated at the
// end; n = 0 gives an empty list.
QStringList Righe(int n) {
  QStringList r;
  for (int i = 1; i <= n; ++i)
    r << QStringLiteral("ART%1  Latte fresco   %2").arg(i, 5, 10, QLatin1Char('0')).arg(i);
  return r;
}

// The printed objects of a prepared page with this name.
std::vector<const TOggettoReport*> Stampati(const TPaginaPreparata& p, const QString& nome) {
  // The pointers point into p.oggetti and are valid only while that page object lives.
  std::vector<const TOggettoReport*> v;
  for (const TOggettoReport& o : p.oggetti)
    if (o.nome == nome) v.push_back(&o);
  return v;
}

}  // namespace

using Report = ReportTest;

TEST_F(Report, TheCardDesignHoldsItsObjectsWhereTheFormPutsThem) {
  TReport r(QString::fromLatin1(kDesignScheda));
  ASSERT_TRUE(r.Valido());
  EXPECT_EQ(r.Nome(), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(r.Pagina().formato, QPageSize::A4);
  EXPECT_EQ(r.Pagina().orientamento, QPageLayout::Portrait);
  EXPECT_NEAR(r.Pagina().margini.left(), 10 * kUnitaPerMm, kTol);
  EXPECT_NEAR(r.Pagina().margini.bottom(), 10 * kUnitaPerMm, kTol);
  EXPECT_TRUE(r.Pagina().bande.empty());
  // 24 caption cells plus 24 value cells plus the logo, the title, the two lines and the footer
  // make 53.
  EXPECT_EQ(r.Pagina().oggetti.size(), 53u);

  struct Caso {
    const char* nome;
    TipoOggettoReport tipo;
    QRectF mm;
  };
  // These are the design's own coordinates; once printed, objects move by the 10 mm margin, as
  // txtCampo24 does below (60 mm becomes 70 mm).
  const Caso casi[] = {
      {"imgLogo", TipoOggettoReport::Immagine, Mm(3, 3, 17, 13)},
      {"txtTitolo", TipoOggettoReport::Testo, Mm(23, 3, 165, 9)},
      {"linSepara01", TipoOggettoReport::Linea, Mm(23, 16, 165, 0)},
      {"linSepara02", TipoOggettoReport::Linea, Mm(3, 265, 185, 0)},
      {"txtCalce", TipoOggettoReport::Testo, Mm(3, 269, 185, 6)},
  };
  for (const Caso& c : casi) {
    const TOggettoReport* o = r.TrovaOggetto(QString::fromLatin1(c.nome));
    ASSERT_NE(o, nullptr) << c.nome;
    EXPECT_EQ(o->tipo, c.tipo) << c.nome;
    ConfrontaRett(o->geometria, c.mm, o->nome);
  }
  // The logo carries image data that QSvgRenderer accepts as a valid SVG.
  EXPECT_TRUE(QSvgRenderer(r.TrovaOggetto("imgLogo")->immagine).isValid());

  const TOggettoReport* titolo = r.TrovaOggetto("txtTitolo");
  EXPECT_EQ(titolo->Testo(), QStringLiteral("Titolo Scheda"));
  EXPECT_EQ(titolo->carattere.famiglia, QStringLiteral("Arial"));
  EXPECT_EQ(titolo->carattere.punti, 16);
  EXPECT_EQ(titolo->carattere.colore, QColor(Qt::white));
  EXPECT_EQ(titolo->sfondo, QColor("#FF8C00"));
  EXPECT_EQ(titolo->allineamento, Qt::AlignHCenter | Qt::AlignVCenter);
  const TOggettoReport* calce = r.TrovaOggetto("txtCalce");
  EXPECT_EQ(calce->Testo(), QStringLiteral("Termine scheda"));
  EXPECT_EQ(calce->sfondo, QColor("#FF8C00"));
  EXPECT_EQ(calce->carattere.punti, 10);
  EXPECT_TRUE(calce->allineamento & Qt::AlignHCenter);

  for (int n = 1; n <= 24; ++n) {
    // Rows are 10 mm apart from 24 mm down, so row 24 stands at 24 + 23 × 10 = 254 mm.
    const double y = 24 + (n - 1) * 10;
    const TOggettoReport* tit = r.TrovaOggetto(QStringLiteral("titCampo") + Riga(n));
    const TOggettoReport* txt = r.TrovaOggetto(QStringLiteral("txtCampo") + Riga(n));
    ASSERT_NE(tit, nullptr) << n;
    ASSERT_NE(txt, nullptr) << n;
    ConfrontaRett(tit->geometria, Mm(3, y, 52, 6), tit->nome);
    ConfrontaRett(txt->geometria, Mm(60, y, 128, 6), txt->nome);
    EXPECT_EQ(tit->Testo(), QStringLiteral("Campo %1").arg(n));
    EXPECT_EQ(txt->Testo(), QStringLiteral("Campo %1").arg(n));
    EXPECT_EQ(tit->sfondo, QColor("#008080"));
    // An invalid QColor means the value cell has no fill of its own.
    EXPECT_FALSE(txt->sfondo.isValid());
    EXPECT_EQ(tit->carattere.punti, 9);
    EXPECT_EQ(txt->carattere.punti, 10);
    EXPECT_EQ(tit->carattere.colore, QColor(Qt::white));
    EXPECT_EQ(txt->carattere.colore, QColor(Qt::black));
    EXPECT_EQ(txt->allineamento, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(tit->aCapo);
    EXPECT_FALSE(txt->aCapo);
  }
  // The design holds exactly 24 rows, no more.
  EXPECT_EQ(r.TrovaOggetto("txtCampo25"), nullptr);
}

TEST_F(Report, TheListDesignHasTitleDataAndFooterBands) {
  TReport r(QString::fromLatin1(kDesignElenco));
  ASSERT_TRUE(r.Valido());
  EXPECT_EQ(r.Nome(), QStringLiteral("Riepilogo dati"));
  EXPECT_EQ(r.Pagina().orientamento, QPageLayout::Landscape);
  EXPECT_NEAR(r.Pagina().Dimensioni().width(), 297 * kUnitaPerMm, kTol);
  EXPECT_NEAR(r.Pagina().Area().width(), 1046.9298, kTol);
  ASSERT_EQ(r.Pagina().bande.size(), 3u);
  EXPECT_EQ(r.Pagina().bande[0].nome, QStringLiteral("ReportTitle"));
  EXPECT_EQ(r.Pagina().bande[0].tipo, TipoBanda::TitoloReport);
  EXPECT_NEAR(r.Pagina().bande[0].altezza, 30.23624, kTol);
  const TBandaReport* dati = r.TrovaBanda("MasterData");
  ASSERT_NE(dati, nullptr);
  EXPECT_EQ(dati->tipo, TipoBanda::Dati);
  EXPECT_EQ(dati->righeDati, 1);
  EXPECT_TRUE(dati->divisibile);
  EXPECT_NEAR(dati->altezza, 105.82684, kTol);
  ASSERT_NE(r.TrovaBanda("Footer"), nullptr);
  EXPECT_EQ(r.TrovaBanda("Footer")->tipo, TipoBanda::PiedeDati);

  const TOggettoReport* titolo = r.TrovaOggetto("txtTitolo");
  ASSERT_NE(titolo, nullptr);
  ConfrontaRett(titolo->geometria, QRectF(7.55906, 3.77953, 1031.8117, 18.89765), titolo->nome);
  EXPECT_EQ(titolo->carattere.famiglia, QStringLiteral("Verdana"));
  EXPECT_NEAR(titolo->carattere.punti, 9, kTol);  // 12 pixels
  EXPECT_TRUE(titolo->carattere.grassetto);
  EXPECT_EQ(titolo->sfondo, QColor("#708090"));
  const TOggettoReport* testo = r.TrovaOggetto("txtRiepilogo");
  ASSERT_NE(testo, nullptr);
  ConfrontaRett(testo->geometria, QRectF(11.33859, 0, 1031.8117, 102.04731), testo->nome);
  EXPECT_EQ(testo->carattere.famiglia, QStringLiteral("Courier New"));
  EXPECT_NEAR(testo->carattere.punti, 8, kTol);
  EXPECT_FALSE(testo->aCapo);
  // The text object holds no lines until a list is filled into it.
  EXPECT_TRUE(testo->righe.isEmpty());
  const TOggettoReport* pagina = r.TrovaOggetto("txtPagina");
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->Testo(), QStringLiteral("Stampa eseguita in data [DATE]"));
}

TEST_F(Report, ADesignThatIsNotOneLoadsAsNothing) {
  TReport r;
  // A name that is no design fails to load and leaves the report invalid.
  EXPECT_FALSE(r.Carica(QStringLiteral("NonEsiste")));
  EXPECT_FALSE(r.Valido());
  EXPECT_FALSE(r.CaricaDaTesto("{ non json"));
  // Valid JSON with an unknown object type is refused as a whole. Afterwards no object "a" can be
  // found, so a failed load leaves nothing half-built.
  EXPECT_FALSE(r.CaricaDaTesto(R"({"nome":"x","unita":"mm","pagina":{"margini":[10,10,10,10],
      "oggetti":[{"nome":"a","tipo":"cerchio"}]}})"));
  EXPECT_FALSE(r.Valido());
  EXPECT_EQ(r.TrovaOggetto("a"), nullptr);
}

TEST_F(Report, TheCardSheetGetsTitleRowsAndTheTimeOfThePrint) {
  // A fixed clock makes the footer's time known; the fixture's HH:mm:ss format turns 9:05:07 into
  // 09:05:07.
  ImpostaAdesso(QDateTime(QDate(2027, 3, 5), QTime(9, 5, 7)));
  TReport r(QString::fromLatin1(kDesignScheda));
  // Set to landscape on purpose, to show that filling the card sheet puts it back to portrait.
  r.Pagina().orientamento = QPageLayout::Landscape;
  TRigheScheda righe;
  for (int n = 0; n < 24; ++n)
    righe[n] = {QStringLiteral("Voce %1:").arg(n + 1), QStringLiteral("Dato %1").arg(n + 1)};
  // The last row is filled with blanks only and must still be printed as given.
  righe[23] = {QStringLiteral(" "), QStringLiteral(" ")};
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), righe);

  EXPECT_EQ(r.Pagina().orientamento, QPageLayout::Portrait);
  EXPECT_EQ(r.TrovaOggetto("txtTitolo")->Testo(), QStringLiteral("SCHEDA ARTICOLO"));
  for (int n = 1; n <= 23; ++n) {
    EXPECT_EQ(r.TrovaOggetto(QStringLiteral("titCampo") + Riga(n))->Testo(),
              QStringLiteral("Voce %1:").arg(n));
    EXPECT_EQ(r.TrovaOggetto(QStringLiteral("txtCampo") + Riga(n))->Testo(),
              QStringLiteral("Dato %1").arg(n));
  }
  EXPECT_EQ(r.TrovaOggetto("titCampo24")->Testo(), QStringLiteral(" "));
  // The footer joins the date and the time of the fixed clock.
  const QString calce = QStringLiteral("Stampa eseguita in data 05/03/2027 alle ore 09:05:07");
  EXPECT_EQ(r.TrovaOggetto("txtCalce")->Testo(), calce);

  // What goes to paper: one portrait A4 page with the filled texts.
  ASSERT_EQ(r.NumeroPagine(), 1);
  // The prepared page is what goes to paper, separate from the design's objects checked above.
  const TPaginaPreparata& p = r.PaginePreparate()[0];
  EXPECT_EQ(p.orientamento, QPageLayout::Portrait);
  ASSERT_EQ(Stampati(p, "txtCalce").size(), 1u);
  EXPECT_EQ(Stampati(p, "txtCalce")[0]->Testo(), calce);
  // Placed inside the 10 mm margins.
  ConfrontaRett(Stampati(p, "txtCampo24")[0]->geometria, Mm(70, 264, 128, 6), "txtCampo24");

  // A second print replaces everything and does not add a page.
  ImpostaAdesso(QDateTime(QDate(2027, 3, 5), QTime(9, 6, 0)));
  // An empty value in the second print must replace "Dato 1", not leave the old text in place.
  righe[0].valore = QString();
  StampaScheda(r, QStringLiteral("SCHEDA SCADENZA"), righe);
  // Still one page: preparing again rebuilds the pages rather than adding to them.
  ASSERT_EQ(r.NumeroPagine(), 1);
  EXPECT_EQ(Stampati(r.PaginePreparate()[0], "txtTitolo")[0]->Testo(),
            QStringLiteral("SCHEDA SCADENZA"));
  EXPECT_EQ(Stampati(r.PaginePreparate()[0], "txtCampo01")[0]->Testo(), QString());
  EXPECT_TRUE(Stampati(r.PaginePreparate()[0], "txtCalce")[0]->Testo().endsWith(
      QStringLiteral("09:06:00")));
}

TEST_F(Report, AValueLongerThanItsCellIsCutAtTheCellsEdge) {
  TReport r(QString::fromLatin1(kDesignScheda));
  TRigheScheda righe;
  righe[4] = {QStringLiteral("Descrizione:"), QString(300, QLatin1Char('W'))};
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), righe);
  // 200 dpi is fine enough to tell 198 mm from 198.2 mm, since a pixel here is about 0.127 mm.
  const int dpi = 200;
  const QImage img = r.ImmaginePagina(0, dpi);
  ASSERT_FALSE(img.isNull());
  // Converts millimetres to whole pixels at 25.4 mm per inch; for example, 198 mm becomes 1559.
  const auto px = [&](double mm) { return int(mm * dpi / 25.4); };
  // Row 5 stands at 10 + 64 mm on paper; the value cell ends at 10 + 188 mm.
  auto inchiostro = [&](double mmDa, double mmA) {
    int n = 0;
    // Row 5 covers 74 to 80 mm on paper; the band from 75 to 79 mm stays inside it and clear of
    // the row borders.
    for (int y = px(75); y < px(79); ++y)
      for (int x = px(mmDa); x < px(mmA); ++x)
        if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
  };
  // The 300 letters W reach the end of the value cell at 10 + 60 + 128 = 198 mm, but show no ink
  // past 198.2 mm, so the text is clipped and does not run over.
  EXPECT_GT(inchiostro(190, 197.5), 0);
  EXPECT_GT(inchiostro(197.6, 198), 0);
  EXPECT_EQ(inchiostro(198.2, 209), 0);
  // The caption cell's teal fill.
  EXPECT_EQ(img.pixelColor(px(20), px(77)), QColor("#008080"));
}

TEST_F(Report, AListRunsOnOverAsManyPagesAsItNeeds) {
  struct Caso {
    int righe;
    int pagine;
  };
  // Page 1 holds 53 lines under the title, every further page 56.
  const Caso casi[] = {{0, 1}, {1, 1}, {53, 2}, {100, 2}, {1000, 18}};
  // For 1000 lines, the first page takes 53 and 16 more pages take 896, which leaves 51 lines for
  // an 18th page.
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.righe);
    TReport r(QString::fromLatin1(kDesignElenco));
    const QStringList righe = Righe(c.righe);
    PreparaElenco(r, QStringLiteral("Materiali in esaurimento"), righe, {});
    // The text object grows by 12.822 units for each line, and the data band is always 10 units
    // taller than the text.
    EXPECT_NEAR(r.TrovaOggetto("txtRiepilogo")->geometria.height(), c.righe * 12.822, kTol);
    EXPECT_NEAR(r.TrovaBanda("MasterData")->altezza, c.righe * 12.822 + 10, kTol);
    ASSERT_EQ(r.NumeroPagine(), c.pagine);

    QStringList stampate;
    for (int i = 0; i < r.NumeroPagine(); ++i) {
      const TPaginaPreparata& p = r.PaginePreparate()[i];
      EXPECT_EQ(p.orientamento, QPageLayout::Landscape);
      // Usable area is the page size minus the design's margins; no printed object may start above
      // it or end below it.
      const QRectF area = QRectF(QPointF(), p.dimensioni).marginsRemoved(r.Pagina().margini);
      for (const TOggettoReport& o : p.oggetti) {
        EXPECT_GE(o.geometria.top(), area.top() - kTol) << o.nome.toStdString() << " page " << i;
        EXPECT_LE(o.geometria.bottom(), area.bottom() + kTol)
            << o.nome.toStdString() << " page " << i;
      }
      // The lines gathered page by page must rebuild the input exactly, so none is lost or
      // repeated at a page break.
      for (const TOggettoReport* o : Stampati(p, "txtRiepilogo")) stampate << o->righe;
      // The title appears only on the first page and the footer only on the last.
      EXPECT_EQ(Stampati(p, "txtTitolo").size(), i == 0 ? 1u : 0u);
      const auto calce = Stampati(p, "txtPagina");
      ASSERT_EQ(calce.size(), i == r.NumeroPagine() - 1 ? 1u : 0u);
      if (!calce.empty()) {
        EXPECT_EQ(calce[0]->Testo(), QStringLiteral("Stampa eseguita in data 12/12/2026"));
      }
    }
    EXPECT_EQ(stampate, righe);
    EXPECT_EQ(Stampati(r.PaginePreparate()[0], "txtTitolo")[0]->Testo(),
              QStringLiteral("Materiali in esaurimento"));
  }
}

TEST_F(Report, TheExtraLinesFollowTheListAndCountInItsHeight) {
  TReport r(QString::fromLatin1(kDesignElenco));
  const QStringList extra = {QStringLiteral("--------------------------"),
                             QStringLiteral("VALORE TOTALE: 12,50")};
  PreparaElenco(r, QStringLiteral("Inventario merce - Tipologia: Latticini"), Righe(3), extra);
  EXPECT_EQ(r.TrovaOggetto("txtRiepilogo")->righe, Righe(3) + extra);
  // Three list lines plus the two extra lines make five lines of 12.822 units, plus the band's 10.
  EXPECT_NEAR(r.TrovaBanda("MasterData")->altezza, 5 * 12.822 + 10, kTol);
  // A second fill replaces the lines of the first.
  PreparaElenco(r, QStringLiteral("Riepilogo"), Righe(1), {});
  // The extra lines of the first fill go too, not only its list lines.
  EXPECT_EQ(r.TrovaOggetto("txtRiepilogo")->righe, Righe(1));
}

TEST_F(Report, PrintingAListGoesThroughTheDialogToThePrinter) {
  RICHIEDE_STRUMENTI_PDF();
  const QStringList righe = Righe(100);
  // Goes through the fixture's test printer, which counts dialogs and records the files it
  // produces.
  StampaElenco(nullptr, QStringLiteral("Riepilogo articoli in magazzino"), righe);
  EXPECT_EQ(stampa.dialoghi, 1);
  ASSERT_EQ(stampa.fileProdotti.size(), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  const auto info = InfoPdf(stampa.fileProdotti[0]);
  EXPECT_EQ(info.value("Pages"), QStringLiteral("2"));
  // 842 × 595 points is A4 landscape.
  EXPECT_TRUE(info.value("Page size").startsWith(QStringLiteral("842 x 595")))
      << info.value("Page size").toStdString();
  const QString testo = TestoPdf(stampa.fileProdotti[0]);
  EXPECT_TRUE(testo.contains(QStringLiteral("Riepilogo articoli in magazzino")));
  // Compared in simplified form because the text read back from the PDF does not keep runs of
  // blanks.
  EXPECT_TRUE(testo.contains(righe.first().simplified()));
  EXPECT_TRUE(testo.contains(righe.last().simplified()));
  EXPECT_TRUE(testo.contains(QStringLiteral("Stampa eseguita in data 12/12/2026")));
  // The first page ends with line 53, the second begins with line 54.
  const QStringList pagine = testo.split(QLatin1Char('\f'));
  // The text read from the PDF separates pages with form feeds.
  ASSERT_GE(pagine.size(), 2);
  EXPECT_TRUE(pagine[0].contains(righe[52].simplified()));
  EXPECT_FALSE(pagine[0].contains(righe[53].simplified()));
  EXPECT_TRUE(pagine[1].contains(righe[53].simplified()));
}

TEST_F(Report, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
  // The dialog answers as cancelled, so nothing may be printed and no message shown.
  stampa.conferma = false;
  StampaElenco(nullptr, QStringLiteral("Riepilogo"), Righe(5), {});
  EXPECT_EQ(stampa.dialoghi, 1);
  // No PDF was written into the program folder.
  EXPECT_TRUE(QDir(Ambiente::CartellaProgramma()).entryList({QStringLiteral("*.pdf")}).isEmpty());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Report, APrintToAFileThatFailsGetsAMessageNamingTheFileAndTheCause) {
  // The test printer writes stampa-1.pdf; a folder in its place makes it fail.
  ASSERT_TRUE(QDir().mkpath(Percorso("stampa-1.pdf")));
  StampaElenco(nullptr, QStringLiteral("Riepilogo"), Righe(5), {});
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  // The message is the generic print-error text, then the separator, then the file's name and the
  // cause.
  EXPECT_EQ(messaggi.mostrati[0].testo,
            MessaggioErroreStampa() + kLfCrLfCr +
                QStringLiteral("File \"stampa-1.pdf\": al posto del file c'è una cartella."));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_EQ(messaggi.mostrati[0].pulsanti, Pulsanti::Ok);
  EXPECT_TRUE(MessaggioErroreStampa().startsWith(QStringLiteral("Attenzione: ")));
  // The generic text holds no separator of its own, so splitting on it gives exactly two parts.
  EXPECT_EQ(MessaggioErroreStampa().split(kLfCrLfCr).size(), 2);
}

TEST_F(Report, APdfExportCarriesTitleSubjectAndReplacesTheOldFile) {
  RICHIEDE_STRUMENTI_PDF();
  const QString file = Percorso("Prova.pdf");
  const TImpostazioniPdf imp{QStringLiteral("Scheda informativa"),
                             QStringLiteral("Scheda informativa"), QStringLiteral("Quorvel"),
                             QStringLiteral("Quorvel")};
  TReport r(QString::fromLatin1(kDesignScheda));
  TRigheScheda righe;
  righe[0] = {QStringLiteral("Codice articolo:"), QStringLiteral("PRIMA")};
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), righe);
  // The second export writes to the same path; the check on the text later shows that only the
  // second content is left.
  ASSERT_TRUE(r.EsportaPdf(file, imp));
  righe[0].valore = QStringLiteral("SECONDA è più €");
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), righe);
  ASSERT_TRUE(r.EsportaPdf(file, imp));
  EXPECT_TRUE(messaggi.mostrati.empty());

  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file starts with the PDF header.
  EXPECT_TRUE(f.read(5) == "%PDF-");
  const auto info = InfoPdf(file);
  EXPECT_EQ(info.value("Title"), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(info.value("Subject"), QStringLiteral("Scheda informativa"));
  EXPECT_EQ(info.value("Author"), QStringLiteral("Quorvel"));
  EXPECT_EQ(info.value("Pages"), QStringLiteral("1"));
  EXPECT_TRUE(info.value("Page size").startsWith(QStringLiteral("595 x 842")));
  const QString testo = TestoPdf(file);
  // Accented letters and the euro sign come back out of the PDF text unchanged.
  EXPECT_TRUE(testo.contains(QStringLiteral("SECONDA è più €")));
  EXPECT_FALSE(testo.contains(QStringLiteral("PRIMA")));
}

// Where the file system has no unnamed temporary files, a PDF write stopped
// half way leaves "Prova.pdf.XXXXXX" beside it; the next PDF removes what no
// write could still be making, and nothing of anyone else's.
TEST_F(Report, APdfRemovesWhatAStoppedPdfLeftAside) {
  // Each leftover has a name, a content, an age (5 for the one being written, 3600 for the rest)
  // and whether it must still be there after the export.
  const std::vector<TAvanzo> avanzi = {
      {"Prova.pdf.Xy12Zw", "%PDF-1.4\n%cut here", 3600, false},
      {"Prova.pdf.Vu0t0x", "", 3600, false},
      {"Prova.pdf.Ab34Cd", "%PDF-1.4\n%cut here", 5, true},  // being written now
      {"Prova.pdf.Note12", "appunti", 3600, true},           // not a PDF
      {"Prova.pdf.copia1", "%PDF-1.4\n%whole\n%%EOF\n", 3600,
       true},  // a whole one: the user's copy
  };
  LasciaAvanzi(Percorso("Prova.pdf"), avanzi);
  TReport r(QString::fromLatin1(kDesignScheda));
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), TRigheScheda{});
  ASSERT_TRUE(r.EsportaPdf(Percorso("Prova.pdf"), TImpostazioniPdf{}));
  // The files beside Prova.pdf are compared with the expected ones, built from the leftovers
  // marked to stay.
  EXPECT_EQ(FileAccanto(Percorso("Prova.pdf")), AvanziAttesi(Percorso("Prova.pdf"), avanzi));
}

TEST_F(Report, APdfThatCannotBeWrittenGetsAMessageAndNoCrash) {
  const QString file = Percorso("Prova.pdf");
  // A folder stands where the PDF should be written.
  ASSERT_TRUE(QDir().mkpath(file));
  TReport r(QString::fromLatin1(kDesignScheda));
  StampaScheda(r, QStringLiteral("SCHEDA ARTICOLO"), TRigheScheda{});
  // The export reports the failure by returning false and showing a message.
  EXPECT_FALSE(r.EsportaPdf(file, TImpostazioniPdf{}));
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            MessaggioErrorePdf() + kLfCrLfCr +
                QStringLiteral("File \"Prova.pdf\": al posto del file c'è una cartella."));
  EXPECT_EQ(messaggi.mostrati[0].tipo, TipoMessaggio::Avviso);
  EXPECT_TRUE(MessaggioErrorePdf().startsWith(QStringLiteral("Attenzione: ")));
  EXPECT_EQ(MessaggioErrorePdf().split(kLfCrLfCr).size(), 2);
  // The folder in the file's place is left as it was.
  EXPECT_TRUE(QFileInfo(file).isDir());
  // Nothing left behind beside it.
  EXPECT_EQ(QDir(Ambiente::CartellaProgramma()).entryList(QDir::Files).size(), 0);
}

namespace {
// A print dialog where the user picks pages 2 to 3 and two copies.
class StampaPagine : public IStampa {
 public:
  // Sends output to the test's PDF file and chooses pages 2 to 3 in two collated copies. It notes
  // whether the printer makes copies itself, which decides how many pages end up in the file.
  bool DialogoStampa(QWidget*, QPrinter& p) override {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    p.setPrintRange(QPrinter::PageRange);
    p.setFromTo(2, 3);
    p.setCopyCount(2);
    p.setCollateCopies(true);
    multiple = p.supportsMultipleCopies();
    return true;
  }
  QString file;
  bool multiple = false;
};
}  // namespace

TEST_F(Report, TheChosenPagesAndCopiesArePrinted) {
  RICHIEDE_STRUMENTI_PDF();
  StampaPagine dialogo;
  dialogo.file = Percorso("pagine.pdf");
  ImpostaStampa(&dialogo);
  const QStringList righe = Righe(1000);
  StampaElenco(nullptr, QStringLiteral("Riepilogo"), righe);
  ImpostaStampa(&stampa);
  // Copies the printer does not make are painted by the program, collated.
  const int copie = dialogo.multiple ? 1 : 2;
  // With the copies made by the printer, the file holds pages 2 and 3 once; otherwise the program
  // paints both copies, giving 4 pages.
  EXPECT_EQ(InfoPdf(dialogo.file).value("Pages"), QString::number(2 * copie));
  const QStringList pagine = TestoPdf(dialogo.file).split(QLatin1Char('\f'));
  ASSERT_GE(pagine.size(), 2 * copie);
  // Page 2 begins with line 54, page 3 with line 110.
  for (int i = 0; i < 2 * copie; i += 2) {
    // Collated copies alternate pages 2 and 3. Page 2 starts after the first page's 53 lines, and
    // page 3 starts after 53 + 56 = 109 lines, at righe[109].
    EXPECT_TRUE(pagine[i].trimmed().startsWith(righe[53].simplified())) << i;
    EXPECT_TRUE(pagine[i + 1].trimmed().startsWith(righe[109].simplified())) << i;
  }
  // The footer belongs to the last page of the list, which is outside the chosen range.
  EXPECT_FALSE(pagine[1].contains(QStringLiteral("Stampa eseguita")));
}
