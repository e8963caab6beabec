#pragma once
// The report layer: a design stored as a resource (":/reports/<name>.json"),
// objects found by name and filled at run time, the filled design laid out
// into pages, then printed through the print dialog or exported to PDF.
//
// Geometry is in report units of 1/96 inch. A design may give its positions
// in millimetres ("unita": "mm"); the loader converts them. A page's objects
// are placed from the top-left corner of the area inside its margins; a
// band's objects from the top of their band. Bands stack down the page in
// their order: the report title once at the top, the data band once per
// row (a band that may split runs on over the following pages, broken
// between text lines), the data footer after the data.

#include <QColor>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/core/Guasto.h"

class QImage;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// Report units per millimetre.
inline constexpr double kUnitaPerMm = 96.0 / 25.4;

enum class TipoOggettoReport { Testo, Linea, Immagine };

struct TCarattereReport {
  QString famiglia = QStringLiteral("Arial");
  double punti = 10;
  bool grassetto = false;
  QColor colore = Qt::black;
};

struct TOggettoReport {
  QString nome;
  TipoOggettoReport tipo = TipoOggettoReport::Testo;
  QRectF geometria;  // units

  // Text: its lines; drawn clipped to the object's rectangle.
  QStringList righe;
  TCarattereReport carattere;
  QColor sfondo;  // invalid: no fill
  Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
  bool aCapo = true;      // word wrap
  double interlinea = 0;  // fixed pitch of the lines (units); 0: the font's own
  double rientro = 2;     // inner blank at the left and right (units)

  // Line: from the top-left to the bottom-right corner of geometria.
  double spessore = 1;
  QColor coloreLinea = Qt::black;

  // Picture: an SVG resource, fitted keeping its proportions.
  QString immagine;

  QString Testo() const { return righe.join(QLatin1Char('\n')); }
  void ImpostaTesto(const QString& testo);
  void ImpostaAltezza(double altezza) { geometria.setHeight(altezza); }
};

enum class TipoBanda { TitoloReport, Dati, PiedeDati };

struct TBandaReport {
  QString nome;
  TipoBanda tipo = TipoBanda::Dati;
  double altezza = 0;
  double larghezza = 0;
  int righeDati = 1;        // data band: how many times it is printed
  bool divisibile = false;  // may be split across pages
  std::vector<TOggettoReport> oggetti;
};

struct TPaginaReport {
  QPageSize::PageSizeId formato = QPageSize::A4;
  QPageLayout::Orientation orientamento = QPageLayout::Portrait;
  QMarginsF margini;  // units
  std::vector<TOggettoReport> oggetti;
  std::vector<TBandaReport> bande;

  QSizeF Dimensioni() const;  // the paper, units, as oriented
  QRectF Area() const;        // inside the margins, units
};

// One laid-out page: every object with its place on the paper (units from
// the paper's top-left corner), texts as they will be printed.
struct TPaginaPreparata {
  QSizeF dimensioni;
  QPageLayout::Orientation orientamento = QPageLayout::Portrait;
  QPageSize::PageSizeId formato = QPageSize::A4;
  std::vector<TOggettoReport> oggetti;
};

struct TImpostazioniPdf {
  QString titolo;
  QString soggetto;
  QString autore;
  QString creatore;
};

class TReport {
 public:
  TReport() = default;
  // Loads the design ":/reports/<nomeDesign>.json".
  explicit TReport(const QString& nomeDesign) { Carica(nomeDesign); }

  bool Carica(const QString& nomeDesign);
  // From the text of a design; false (and an empty report) when it is not one.
  bool CaricaDaTesto(const QByteArray& json);
  bool Valido() const { return valido_; }

  QString Nome() const { return nome_; }  // the report's own name
  TPaginaReport& Pagina() { return pagina_; }
  const TPaginaReport& Pagina() const { return pagina_; }

  // nullptr when the design has no such object or band.
  TOggettoReport* TrovaOggetto(const QString& nome);
  TBandaReport* TrovaBanda(const QString& nome);

  // Lays the design out into pages, discarding the pages prepared before.
  // "[DATE]" in a text becomes today's date.
  void Prepara();
  const std::vector<TPaginaPreparata>& PaginePreparate() const { return preparate_; }
  int NumeroPagine() const { return static_cast<int>(preparate_.size()); }

  // Paints a prepared page on a painter whose origin is the paper's top-left
  // corner, in the painter device's own pixels.
  void DisegnaPagina(QPainter& p, int indice) const;
  // The page as a picture at the given resolution (for looking at it).
  QImage ImmaginePagina(int indice, int dpi = 96) const;

  // The print dialog (printer, copies, pages), then the prepared pages on the
  // chosen printer. Cancelling prints nothing and says nothing; a printer that
  // fails gets a message, and a print to a file is written as EsportaPdf
  // writes, its failure named with the file and the cause. True when the
  // pages went to the printer.
  bool Stampa(QWidget* parent);
  // The prepared pages as a PDF file, replacing any file of that name. A file
  // that cannot be written is left as it was and gets a message naming it
  // and the cause (a full disk, a folder in its place, ...).
  bool EsportaPdf(const QString& percorso, const TImpostazioniPdf& impostazioni);

 private:
  bool DisegnaPagine(QPagedPaintDevice& dispositivo, QPainter& p,
                     const std::vector<int>& pagine) const;
  // The pages as a PDF document written whole at `percorso`; throws a Guasto
  // naming the file and the cause when it cannot.
  void ScriviPdf(const QString& percorso, const std::vector<int>& pagine,
                 const TImpostazioniPdf& impostazioni) const;

  bool valido_ = false;
  QString nome_;
  TPaginaReport pagina_;
  std::vector<TPaginaPreparata> preparate_;
};

// The messages of a print or an export that failed, with the paragraph that
// names the file and the cause (MessaggioGuasto) when there is one.
QString MessaggioErroreStampa(const std::optional<Guasto>& guasto = std::nullopt);
QString MessaggioErrorePdf(const std::optional<Guasto>& guasto = std::nullopt);
