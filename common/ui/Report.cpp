/*
 * Turns a JSON design into a TReport, lays it out into prepared pages, and paints, prints or
 * exports those pages. CaricaDaTesto fills pagina_ with its fixed objects and bands, converted to
 * units of 1/96 inch. Callers may then change objects found by TrovaOggetto or TrovaBanda. Prepara
 * runs an Impaginatore that copies the fixed objects onto each new page and stacks the bands below
 * them, cutting divisible bands between text lines. DisegnaPagina scales units to the device's
 * resolution, and ScriviPdf composes the PDF in memory, adds info entries with AggiungiInfoPdf and
 * writes the file atomically. Stampa and EsportaPdf call Prepara only when no page is prepared
 * yet, so changes made after a Prepara need a new one.
 */
#include "common/ui/Report.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/ScritturaCondivisa.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Stampante.h"

namespace {

// Tolerance, in units, for every position comparison, so that rounding in the mm conversion
// neither pushes a band onto a new page nor drops a text line.
constexpr double kEps = 1e-6;

// --- loading a design ---------------------------------------------------------

// The value named by the text at `chiave`; nothing for any other text.
template <class T>
std::optional<T> Scelta(const QJsonObject& o, const char* chiave,
                        std::initializer_list<std::pair<const char*, T>> nomi) {
  // A missing key or a non-string value reads as empty text, which matches none of the names
  // callers pass, so the result is nullopt.
  const QString testo = o.value(QLatin1String(chiave)).toString();
  for (const auto& [nome, valore] : nomi)
    if (testo == QLatin1String(nome)) return valore;
  return std::nullopt;
}

Qt::Alignment Allineamento(const QJsonObject& o) {
  // Each axis falls back on its own when its key is missing or unknown: {"orizzontale": "destra"}
  // gives AlignRight | AlignTop.
  return Scelta<Qt::AlignmentFlag>(o, "orizzontale",
                                   {{"centro", Qt::AlignHCenter}, {"destra", Qt::AlignRight}})
             .value_or(Qt::AlignLeft) |
         Scelta<Qt::AlignmentFlag>(o, "verticale",
                                   {{"centro", Qt::AlignVCenter}, {"basso", Qt::AlignBottom}})
             .value_or(Qt::AlignTop);
}

// False for an unknown or missing type or an empty name; positions, sizes, line pitch and a given
// inner blank are multiplied by scala, while font size and line thickness are not.
bool LeggiOggetto(const QJsonObject& o, double scala, TOggettoReport& out) {
  out.nome = o.value(QStringLiteral("nome")).toString();
  using enum TipoOggettoReport;
  const auto tipo = Scelta<TipoOggettoReport>(
      o, "tipo", {{"testo", Testo}, {"linea", Linea}, {"immagine", Immagine}});
  if (!tipo) return false;
  out.tipo = *tipo;
  // The name is what TrovaOggetto searches by; out is left partly filled when this check fails.
  if (out.nome.isEmpty()) return false;
  // A missing coordinate reads as 0, so an object without sizes gets an empty rectangle.
  out.geometria = QRectF(o.value(QStringLiteral("x")).toDouble() * scala,
                         o.value(QStringLiteral("y")).toDouble() * scala,
                         o.value(QStringLiteral("larghezza")).toDouble() * scala,
                         o.value(QStringLiteral("altezza")).toDouble() * scala);
  out.ImpostaTesto(o.value(QStringLiteral("testo")).toString());
  const QJsonObject c = o.value(QStringLiteral("carattere")).toObject();
  if (!c.isEmpty()) {
    // The family keeps its default when "nome" is absent. A "pixel" size wins over "punti": 16
    // pixels become 16 * 72 / 96 = 12 points.
    out.carattere.famiglia = c.value(QStringLiteral("nome")).toString(out.carattere.famiglia);
    // Sizes in points, or in pixels of 1/96 inch.
    if (c.contains(QStringLiteral("pixel")))
      out.carattere.punti = c.value(QStringLiteral("pixel")).toDouble() * 72.0 / 96.0;
    else
      out.carattere.punti = c.value(QStringLiteral("punti")).toDouble(out.carattere.punti);
    // A colour name QColor cannot parse gives an invalid colour.
    out.carattere.grassetto = c.value(QStringLiteral("grassetto")).toBool(false);
    if (c.contains(QStringLiteral("colore")))
      out.carattere.colore = QColor(c.value(QStringLiteral("colore")).toString());
  }
  // Without "sfondo" the colour stays invalid, which DisegnaOggetto reads as no fill.
  if (o.contains(QStringLiteral("sfondo")))
    out.sfondo = QColor(o.value(QStringLiteral("sfondo")).toString());
  out.allineamento = Allineamento(o);
  out.aCapo = o.value(QStringLiteral("aCapo")).toBool(true);
  // No "interlinea" means 0: the font's own spacing, and a text that is never cut between lines.
  out.interlinea = o.value(QStringLiteral("interlinea")).toDouble(0) * scala;
  // Only a given "rientro" is scaled; the default of 2 is already in units.
  if (o.contains(QStringLiteral("rientro")))
    out.rientro = o.value(QStringLiteral("rientro")).toDouble() * scala;
  // Thickness is not scaled by scala; DisegnaOggetto multiplies it by the device factor.
  out.spessore = o.value(QStringLiteral("spessore")).toDouble(1);
  if (o.contains(QStringLiteral("coloreLinea")))
    out.coloreLinea = QColor(o.value(QStringLiteral("coloreLinea")).toString());
  out.immagine = o.value(QStringLiteral("immagine")).toString();
  return true;
}

// Stops at the first bad object. An entry that is not an object reads as an empty one, so it has
// no type and fails.
bool LeggiOggetti(const QJsonArray& a, double scala, std::vector<TOggettoReport>& out) {
  for (const QJsonValue& v : a) {
    TOggettoReport o;
    if (!LeggiOggetto(v.toObject(), scala, o)) return false;
    out.push_back(std::move(o));
  }
  return true;
}

// --- laying out ---------------------------------------------------------------

QString Espandi(const QString& testo) {
  // Without the placeholder the text is returned as it is; otherwise every "[DATE]" becomes
  // today's date.
  if (!testo.contains(QStringLiteral("[DATE]"))) return testo;
  QString t = testo;
  return t.replace(QStringLiteral("[DATE]"), DateToStr(Ambiente::Oggi()));
}

// Only text with a fixed pitch can be cut between lines; any other object moves or stays whole.
bool DividePerRighe(const TOggettoReport& o) {
  return o.tipo == TipoOggettoReport::Testo && o.interlinea > 0;
}

// Fills pages top to bottom, band after band.
class Impaginatore {
 public:
  // Holds references to the design page and the output pages; both must outlive it. NuovaPagina
  // must run before the first Banda, because Piazza writes into pagine_.back().
  Impaginatore(const TPaginaReport& pagina, std::vector<TPaginaPreparata>& pagine)
      : pagina_(pagina), pagine_(pagine), area_(pagina.Area()) {}

  // Each page receives its own copy of the page's fixed objects, moved from area coordinates to
  // paper coordinates, and the fill height goes back to the area's top.
  void NuovaPagina() {
    TPaginaPreparata p;
    p.dimensioni = pagina_.Dimensioni();
    p.orientamento = pagina_.orientamento;
    p.formato = pagina_.formato;
    for (const TOggettoReport& o : pagina_.oggetti) {
      TOggettoReport c = o;
      c.geometria.translate(area_.topLeft());
      for (QString& r : c.righe) r = Espandi(r);
      p.oggetti.push_back(std::move(c));
    }
    pagine_.push_back(std::move(p));
    y_ = 0;
  }

  void Banda(const TBandaReport& b) {
    if (b.divisibile) {
      BandaDivisibile(b);
      return;
    }
    // A new page only when this one already holds something: with an area 1000 high, y_ 900 and a
    // band of 150 (1050 > 1000) the band moves on; at y_ 0 even a band of 1200 is placed here.
    if (y_ > kEps && y_ + b.altezza > area_.height() + kEps) NuovaPagina();
    Piazza(b, 0, b.altezza);
    y_ += b.altezza;
  }

 private:
  // fatto is how much of the band, in band coordinates, is already placed. Example: band 500, area
  // 400, y_ 100, a text from 0 with pitch 40: 300 fit, the cut falls at 280, [0, 280) is placed,
  // and on the new page [280, 500) fits, leaving y_ at 220.
  void BandaDivisibile(const TBandaReport& b) {
    double fatto = 0;
    for (;;) {
      const double disponibile = area_.height() - y_;
      if (b.altezza - fatto <= disponibile + kEps) {
        Piazza(b, fatto, b.altezza);
        y_ += b.altezza - fatto;
        return;
      }
      double punto = PuntoDiDivisione(b, fatto + disponibile);
      if (punto <= fatto + kEps) {
        // Not even one line fits here: go on on a fresh page, or cut where
        // the page ends when the page is already empty.
        if (y_ > kEps) {
          NuovaPagina();
          continue;
        }
        // On an empty page the cut is forced at the page end, so fatto grows by the available
        // height and the loop moves on.
        punto = fatto + disponibile;
      }
      Piazza(b, fatto, punto);
      fatto = punto;
      NuovaPagina();
    }
  }

  // The lowest point not after `limite` where the band can be cut without
  // cutting a text line or another object in two.
  static double PuntoDiDivisione(const TBandaReport& b, double limite) {
    // q only moves up. The scan repeats because a cut raised above one object can land inside
    // another.
    double q = limite;
    for (bool cambiato = true; cambiato;) {
      cambiato = false;
      for (const TOggettoReport& o : b.oggetti) {
        const double alto = o.geometria.top();
        const double basso = o.geometria.bottom();
        // Objects that q does not cross, lying wholly above or below it within kEps, leave it
        // where it is.
        if (q <= alto + kEps || q >= basso - kEps) continue;
        // Text snaps to its last line boundary at or above q: top 100, pitch 20, q 155 gives 100 +
        // floor(55 / 20) * 20 = 140. Any other object snaps to its top.
        const double nuovo =
            DividePerRighe(o) ? alto + std::floor((q - alto + kEps) / o.interlinea) * o.interlinea
                              : alto;
        if (nuovo < q - kEps) {
          q = nuovo;
          cambiato = true;
        }
      }
    }
    return q;
  }

  // The part [da, a) of the band, at the current height of the page.
  void Piazza(const TBandaReport& b, double da, double a) {
    // Band coordinate y goes to paper coordinate base + y: with area top 50, y_ 220 and da 280, a
    // line at 300 lands at 290.
    TPaginaPreparata& p = pagine_.back();
    // Only the piece that reaches the band's end takes zero-height objects lying exactly on its
    // bottom edge.
    const bool ultimoPezzo = a >= b.altezza - kEps;
    const double base = area_.top() + y_ - da;
    for (const TOggettoReport& o : b.oggetti) {
      const double alto = o.geometria.top();
      const double basso = o.geometria.bottom();
      if (DividePerRighe(o)) {
        TOggettoReport c = o;
        c.righe.clear();
        int prima = -1;
        // Only lines wholly inside [da, a) are kept, so a line is never split between pieces.
        for (int i = 0; i < o.righe.size(); ++i) {
          const double r0 = alto + i * o.interlinea;
          if (r0 >= da - kEps && r0 + o.interlinea <= a + kEps) {
            if (prima < 0) prima = i;
            c.righe << Espandi(o.righe[i]);
          }
        }
        // A text none of whose lines falls in this piece is skipped here.
        if (prima < 0) continue;
        // The copy starts at its first kept line and is exactly as tall as its kept lines.
        c.geometria = QRectF(area_.left() + o.geometria.left(), base + alto + prima * o.interlinea,
                             o.geometria.width(), c.righe.size() * o.interlinea);
        p.oggetti.push_back(std::move(c));
        continue;
      }
      // An object with height must overlap the piece; a flat one, such as a horizontal line, must
      // start inside it, or may sit at the band's end on the last piece.
      const bool dentro = basso > alto ? (alto < a - kEps && basso > da + kEps)
                                       : (alto >= da - kEps && (alto < a - kEps || ultimoPezzo));
      // An object that is not cut goes with the piece where it begins.
      if (!dentro || alto < da - kEps) continue;
      TOggettoReport c = o;
      c.geometria.translate(area_.left(), base);
      for (QString& r : c.righe) r = Espandi(r);
      p.oggetti.push_back(std::move(c));
    }
  }

  const TPaginaReport& pagina_;
  std::vector<TPaginaPreparata>& pagine_;
  QRectF area_;
  // Height already filled on the current page, measured from the area's top.
  double y_ = 0;
};

// --- painting -----------------------------------------------------------------

void DisegnaOggetto(QPainter& p, const TOggettoReport& o, double sx, double sy) {
  // Units to device pixels: at 600 dpi the factor is 6.25, so x 96 becomes 600.
  const QRectF r(o.geometria.x() * sx, o.geometria.y() * sy, o.geometria.width() * sx,
                 o.geometria.height() * sy);
  switch (o.tipo) {
    case TipoOggettoReport::Testo: {
      // Save and restore keep the clip, font and pen from reaching the next object.
      p.save();
      if (o.sfondo.isValid()) p.fillRect(r, o.sfondo);
      // Text is cut at the object's own edges, not at its inner blank.
      p.setClipRect(r, Qt::IntersectClip);
      // The size stays in points, which the painter turns into pixels by the device's resolution,
      // so it is not multiplied by sx.
      QFont f(o.carattere.famiglia);
      f.setPointSizeF(o.carattere.punti);
      f.setBold(o.carattere.grassetto);
      p.setFont(f);
      p.setPen(o.carattere.colore);
      const QRectF interno = r.adjusted(o.rientro * sx, 0, -o.rientro * sx, 0);
      // With a fixed pitch each line gets its own box, one pitch high and vertically centred; only
      // the horizontal alignment applies, and there is no wrap.
      if (o.interlinea > 0) {
        const Qt::Alignment orizzontale = o.allineamento & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < o.righe.size(); ++i) {
          const QRectF riga(interno.x(), r.y() + i * o.interlinea * sy, interno.width(),
                            o.interlinea * sy);
          p.drawText(riga, int(orizzontale | Qt::AlignVCenter | Qt::TextDontClip), o.righe[i]);
        }
      } else {
        // TextDontClip leaves the cutting to the clip set above, which is the object's rectangle.
        p.drawText(interno,
                   int(o.allineamento) | Qt::TextDontClip | (o.aCapo ? int(Qt::TextWordWrap) : 0),
                   o.Testo());
      }
      p.restore();
      break;
    }
    case TipoOggettoReport::Linea: {
      p.save();
      // Thickness follows sy only. Flat caps end the line exactly at its two corners.
      QPen penna(o.coloreLinea);
      penna.setWidthF(o.spessore * sy);
      penna.setCapStyle(Qt::FlatCap);
      p.setPen(penna);
      p.drawLine(r.topLeft(), r.bottomRight());
      p.restore();
      break;
    }
    case TipoOggettoReport::Immagine: {
      // An SVG that does not load or is not valid draws nothing.
      QSvgRenderer svg(o.immagine);
      if (!svg.isValid()) break;
      QSizeF s = svg.defaultSize();
      // Fitted and centred: a 50x50 picture in a 200x100 box is drawn 100x100, 50 from the box's
      // left.
      s.scale(r.size(), Qt::KeepAspectRatio);
      svg.render(&p, QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s));
      break;
    }
  }
}

// PDF text string as UTF-16 hex with a byte-order mark, four upper-case digits per code unit: "A"
// gives <FEFF0041>.
QByteArray TestoPdf(const QString& s) {
  QByteArray h = "<FEFF";
  for (QChar c : s) h += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return h + '>';
}

// Qt's PDF writer has no subject (nor, before Qt 6.9, an author): they are
// added to the document information dictionary, and the cross-reference
// table moved to match.
bool AggiungiInfoPdf(QByteArray& pdf, const QByteArray& voci) {
  // Returns false at the first check that fails; ScriviPdf does not look at the result.
  const qsizetype sx = pdf.lastIndexOf("startxref");
  const qsizetype tr = pdf.lastIndexOf("trailer");
  if (sx < 0 || tr < 0) return false;
  // Skips the nine characters of "startxref", then the blanks, to reach the table's offset.
  qsizetype i = sx + 9;
  while (i < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[i]))) ++i;
  const qsizetype inizioNumero = i;
  while (i < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[i]))) ++i;
  bool ok = false;
  const qsizetype xref = pdf.mid(inizioNumero, i - inizioNumero).toLongLong(&ok);
  if (!ok || xref <= 0 || xref >= pdf.size() || !pdf.mid(xref).startsWith("xref")) return false;
  const qsizetype posInfo = pdf.indexOf("/Info", tr);
  if (posInfo < 0) return false;
  // The trailer's reference reads "N G R"; N is the number of the info object.
  const QList<QByteArray> rif = pdf.mid(posInfo + 5, 32).simplified().split(' ');
  const int numeroInfo = rif.isEmpty() ? -1 : rif[0].toInt(&ok);
  if (!ok) return false;

  // The table's entries: where each offset stands in the file, and its value.
  struct Voce {
    qsizetype dove;
    qsizetype valore;
    int numero;
  };
  std::vector<Voce> elenco;
  // pos keeps each line's offset in the file; the +1 below counts the newline that split removed.
  const QList<QByteArray> righe = pdf.mid(xref, tr - xref).split('\n');
  qsizetype pos = xref;
  int numero = 0;
  for (const QByteArray& r : righe) {
    const QList<QByteArray> t = r.simplified().split(' ');
    // A two-field line starts a subsection and sets the number of its first entry; each ten-digit
    // entry takes the next number: "0 7" numbers the entries 0 to 6.
    if (t.size() == 2) {
      numero = t[0].toInt();
    } else if (t.size() == 3 && t[0].size() == 10) {
      const qsizetype inizio = pos + r.indexOf(t[0]);
      elenco.push_back({inizio, t[0].toLongLong(), numero});
      ++numero;
    }
    pos += r.size() + 1;
  }
  const auto info = std::find_if(elenco.begin(), elenco.end(),
                                 [&](const Voce& v) { return v.numero == numeroInfo; });
  if (info == elenco.end()) return false;
  // The info dictionary opens at the first "<<" after its object's offset, and it must lie before
  // the table.
  const qsizetype apertura = pdf.indexOf("<<", info->valore);
  if (apertura < 0 || apertura > xref) return false;
  const qsizetype punto = apertura + 2;

  const qsizetype n = voci.size();
  for (const Voce& v : elenco) {
    // Objects before the insertion point keep their offsets; later ones grow by n: with n 40,
    // 0000001234 becomes 0000001274.
    if (v.valore <= punto) continue;
    const QByteArray nuovo = QByteArray::number(v.valore + n).rightJustified(10, '0');
    if (nuovo.size() != 10) return false;
    // Same-length replacements keep every position found above valid.
    pdf.replace(v.dove, 10, nuovo);
  }
  // The startxref number may change length, but nothing recorded lies after it.
  pdf.replace(inizioNumero, i - inizioNumero, QByteArray::number(xref + n));
  // The insertion comes last because it precedes every position edited above and would shift them
  // all.
  pdf.insert(punto, voci);
  return true;
}

}  // namespace

// A Guasto adds its paragraph naming the file and the cause through MessaggioGuasto.
QString MessaggioErroreStampa(const std::optional<Guasto>& guasto) {
  const QString testo =
      QStringLiteral("Attenzione: il sistema non permette di stampare il documento.") + kLfCrLfCr +
      QStringLiteral(
          "Accertarsi che la stampante sia accesa, collegata e correttamente configurata.");
  return guasto ? MessaggioGuasto(testo, *guasto) : testo;
}

QString MessaggioErrorePdf(const std::optional<Guasto>& guasto) {
  const QString testo =
      QStringLiteral("Attenzione: il sistema non permette di creare il file PDF.") + kLfCrLfCr +
      QStringLiteral(
          "Accertarsi che il file non sia già aperto in un altro programma e di possedere "
          "i privilegi di scrittura nella cartella di installazione del programma.");
  return guasto ? MessaggioGuasto(testo, *guasto) : testo;
}

void TOggettoReport::ImpostaTesto(const QString& testo) {
  // Empty text gives no lines, not one empty line; "a\n" gives "a" and an empty line.
  righe = testo.isEmpty() ? QStringList() : testo.split(QLatin1Char('\n'));
}

QSizeF TPaginaReport::Dimensioni() const {
  // A4 is 210 x 297 mm, about 793.7 x 1122.5 units; landscape swaps them.
  const QSizeF mm = QPageSize(formato).size(QPageSize::Millimeter);
  const QSizeF s = mm * kUnitaPerMm;
  return orientamento == QPageLayout::Landscape ? s.transposed() : s;
}

QRectF TPaginaReport::Area() const {
  return QRectF(QPointF(0, 0), Dimensioni()).marginsRemoved(margini);
}

bool TReport::Carica(const QString& nomeDesign) {
  // A missing resource leaves an empty, invalid report, as a bad design does.
  QFile f(QStringLiteral(":/reports/") + nomeDesign + QStringLiteral(".json"));
  if (!f.open(QIODevice::ReadOnly)) {
    *this = TReport();
    return false;
  }
  return CaricaDaTesto(f.readAll());
}

bool TReport::CaricaDaTesto(const QByteArray& json) {
  *this = TReport();
  QJsonParseError errore;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &errore);
  if (errore.error != QJsonParseError::NoError || !doc.isObject()) return false;
  const QJsonObject radice = doc.object();
  // Positions and sizes in millimetres or in pixels of 1/96 inch (report units).
  const QString unita = radice.value(QStringLiteral("unita")).toString();
  if (unita != QStringLiteral("mm") && unita != QStringLiteral("pixel")) return false;
  // Millimetres scale by 96 / 25.4, about 3.78; pixels already are units.
  const double scala = unita == QStringLiteral("mm") ? kUnitaPerMm : 1.0;
  const QJsonObject pagina = radice.value(QStringLiteral("pagina")).toObject();

  TReport r;
  r.nome_ = radice.value(QStringLiteral("nome")).toString();
  const QString formato = pagina.value(QStringLiteral("formato")).toString(QStringLiteral("A4"));
  // A missing format means A4; any other is refused.
  if (formato != QStringLiteral("A4")) return false;
  r.pagina_.formato = QPageSize::A4;
  // Anything but "orizzontale" gives portrait.
  r.pagina_.orientamento =
      pagina.value(QStringLiteral("orientamento")).toString() == QStringLiteral("orizzontale")
          ? QPageLayout::Landscape
          : QPageLayout::Portrait;
  // Margins are always in millimetres.
  const QJsonArray m = pagina.value(QStringLiteral("margini")).toArray();
  // Exactly four margins, in QMarginsF order (left, top, right, bottom): 10 mm becomes about 37.8
  // units.
  if (m.size() != 4) return false;
  r.pagina_.margini =
      QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()) * kUnitaPerMm;
  if (!LeggiOggetti(pagina.value(QStringLiteral("oggetti")).toArray(), scala, r.pagina_.oggetti))
    return false;
  // Bands keep the file's order; without "bande" there are none.
  for (const QJsonValue& v : pagina.value(QStringLiteral("bande")).toArray()) {
    const QJsonObject b = v.toObject();
    TBandaReport banda;
    banda.nome = b.value(QStringLiteral("nome")).toString();
    const auto tipo = Scelta<TipoBanda>(b, "tipo",
                                        {{"titolo", TipoBanda::TitoloReport},
                                         {"dati", TipoBanda::Dati},
                                         {"piede", TipoBanda::PiedeDati}});
    if (!tipo) return false;
    banda.tipo = *tipo;
    banda.altezza = b.value(QStringLiteral("altezza")).toDouble() * scala;
    banda.larghezza = b.value(QStringLiteral("larghezza")).toDouble() * scala;
    banda.righeDati = b.value(QStringLiteral("righe")).toInt(1);
    banda.divisibile = b.value(QStringLiteral("divisibile")).toBool(false);
    if (!LeggiOggetti(b.value(QStringLiteral("oggetti")).toArray(), scala, banda.oggetti))
      return false;
    r.pagina_.bande.push_back(std::move(banda));
  }
  // Valid only once every object and band has been read.
  r.valido_ = true;
  *this = std::move(r);
  return true;
}

// Page objects first, then each band's; with duplicate names the first match wins. The pointer
// lives in a vector and lasts only while that vector is unchanged.
TOggettoReport* TReport::TrovaOggetto(const QString& nome) {
  for (TOggettoReport& o : pagina_.oggetti)
    if (o.nome == nome) return &o;
  for (TBandaReport& b : pagina_.bande)
    for (TOggettoReport& o : b.oggetti)
      if (o.nome == nome) return &o;
  return nullptr;
}

TBandaReport* TReport::TrovaBanda(const QString& nome) {
  for (TBandaReport& b : pagina_.bande)
    if (b.nome == nome) return &b;
  return nullptr;
}

// NuovaPagina runs first, so there is always at least one page. Bands go by type, not file order:
// titles, then each data band righeDati times (0 prints it never), then footers.
void TReport::Prepara() {
  preparate_.clear();
  Impaginatore imp(pagina_, preparate_);
  imp.NuovaPagina();
  for (const TipoBanda tipo : {TipoBanda::TitoloReport, TipoBanda::Dati, TipoBanda::PiedeDati}) {
    for (const TBandaReport& b : pagina_.bande) {
      if (b.tipo != tipo) continue;
      for (int i = 0, n = tipo == TipoBanda::Dati ? b.righeDati : 1; i < n; ++i) imp.Banda(b);
    }
  }
}

void TReport::DisegnaPagina(QPainter& p, int indice) const {
  if (indice < 0 || indice >= NumeroPagine()) return;
  // Device pixels per unit: 1 at 96 dpi.
  const double sx = p.device()->logicalDpiX() / 96.0;
  const double sy = p.device()->logicalDpiY() / 96.0;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const TOggettoReport& o : preparate_[indice].oggetti) DisegnaOggetto(p, o, sx, sy);
  p.restore();
}

QImage TReport::ImmaginePagina(int indice, int dpi) const {
  if (indice < 0 || indice >= NumeroPagine()) return QImage();
  // A4 portrait at 96 dpi gives 794 x 1123 pixels after rounding up.
  const QSizeF s = preparate_[indice].dimensioni * (dpi / 96.0);
  QImage img(qCeil(s.width()), qCeil(s.height()), QImage::Format_RGB32);
  // The image's resolution sets the painter's logical dpi, which DisegnaPagina scales by: 96 dpi
  // is 3780 dots per metre.
  img.setDotsPerMeterX(qRound(dpi / 0.0254));
  img.setDotsPerMeterY(qRound(dpi / 0.0254));
  img.fill(Qt::white);
  QPainter p(&img);
  DisegnaPagina(p, indice);
  return img;
}

bool TReport::DisegnaPagine(QPagedPaintDevice& dispositivo, QPainter& p,
                            const std::vector<int>& pagine) const {
  // The device starts on a page, so newPage comes only between pages.
  bool prima = true;
  for (int i : pagine) {
    if (!prima && !dispositivo.newPage()) return false;
    prima = false;
    DisegnaPagina(p, i);
  }
  return true;
}

bool TReport::Stampa(QWidget* parent) {
  // Prepares only when nothing is prepared; front() relies on Prepara's first page. The layout
  // follows the first page's size and orientation.
  if (preparate_.empty()) Prepara();
  QPrinter stampante(QPrinter::HighResolution);
  stampante.setDocName(nome_);
  // The pages carry their own margins: paint from the paper's corner.
  stampante.setFullPage(true);
  stampante.setPageLayout(QPageLayout(QPageSize(preparate_.front().formato),
                                      preparate_.front().orientamento, QMarginsF(),
                                      QPageLayout::Millimeter));
  if (!EseguiDialogoStampa(parent, stampante)) return false;

  // The dialog counts pages from 1: a range 2 to 5 on a 3-page report gives indices 1 and 2. A
  // toPage of 0 means up to the last page.
  int da = 1, a = NumeroPagine();
  if (stampante.printRange() == QPrinter::PageRange && stampante.fromPage() > 0) {
    da = std::max(da, stampante.fromPage());
    a = std::min(a, stampante.toPage() > 0 ? stampante.toPage() : a);
  }
  std::vector<int> pagine;
  for (int i = da; i <= a; ++i) pagine.push_back(i - 1);
  if (stampante.pageOrder() == QPrinter::LastPageFirst) std::reverse(pagine.begin(), pagine.end());
  // Copies the printing system does not make are painted here.
  const int copie = stampante.supportsMultipleCopies() ? 1 : std::max(1, stampante.copyCount());
  std::vector<int> sequenza;
  if (stampante.collateCopies()) {
    for (int c = 0; c < copie; ++c) sequenza.insert(sequenza.end(), pagine.begin(), pagine.end());
  } else {
    for (int i : pagine) sequenza.insert(sequenza.end(), copie, i);
  }
  // An empty run, such as a range starting past the last page, paints nothing and counts as
  // printed.
  if (sequenza.empty()) return true;

  // Printed to a file: made in memory and written as the card's PDF is, so a
  // full disk or a folder in the file's place is found and named.
  if (stampante.outputFormat() == QPrinter::PdfFormat && !stampante.outputFileName().isEmpty()) {
    try {
      // The report's name serves as both title and creator, with no subject or author.
      ScriviPdf(stampante.outputFileName(), sequenza, {nome_, {}, {}, nome_});
      return true;
    } catch (const Guasto& g) {
      MessageDlg(MessaggioErroreStampa(g), TipoMessaggio::Avviso, Pulsanti::Ok);
      return false;
    }
  }
  QPainter p;
  bool ok = p.begin(&stampante);
  if (ok) {
    ok = DisegnaPagine(stampante, p, sequenza);
    ok = p.end() && ok;
  }
  // A printer whose state shows an error fails even when the painting succeeded.
  if (!ok || stampante.printerState() == QPrinter::Error) {
    MessageDlg(MessaggioErroreStampa(), TipoMessaggio::Avviso, Pulsanti::Ok);
    return false;
  }
  return true;
}

bool TReport::EsportaPdf(const QString& percorso, const TImpostazioniPdf& impostazioni) {
  if (preparate_.empty()) Prepara();
  std::vector<int> tutte(preparate_.size());
  for (size_t i = 0; i < tutte.size(); ++i) tutte[i] = static_cast<int>(i);
  try {
    ScriviPdf(percorso, tutte, impostazioni);
    return true;
  } catch (const Guasto& g) {
    MessageDlg(MessaggioErrorePdf(g), TipoMessaggio::Avviso, Pulsanti::Ok);
    return false;
  }
}

void TReport::ScriviPdf(const QString& percorso, const std::vector<int>& pagine,
                        const TImpostazioniPdf& impostazioni) const {
  QBuffer memoria;
  memoria.open(QIODevice::WriteOnly);
  bool ok;
  {
    // The writer lives in its own block, so it is gone before the buffer's data is taken.
    QPdfWriter pdf(&memoria);
    pdf.setPageLayout(QPageLayout(QPageSize(preparate_.front().formato),
                                  preparate_.front().orientamento, QMarginsF(),
                                  QPageLayout::Millimeter));
    pdf.setTitle(impostazioni.titolo);
    pdf.setCreator(impostazioni.creatore);
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    pdf.setAuthor(impostazioni.autore);
#endif
    QPainter p;
    ok = p.begin(&pdf);
    if (ok) {
      ok = DisegnaPagine(pdf, p, pagine);
      ok = p.end() && ok;
    }
  }
  if (!ok)
    throw Guasto(percorso, Causa::Altro, QStringLiteral("impossibile comporre il documento"));
  QByteArray dati = memoria.data();
  QByteArray voci;
  // Each entry starts on its own line; with no subject and no author, the PDF is written as the
  // writer left it.
  if (!impostazioni.soggetto.isEmpty()) voci += "\n/Subject " + TestoPdf(impostazioni.soggetto);
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
  if (!impostazioni.autore.isEmpty()) voci += "\n/Author " + TestoPdf(impostazioni.autore);
#endif
  if (!voci.isEmpty()) AggiungiInfoPdf(dati, voci);
  // Written aside and then put in place, so a failure leaves the old file
  // whole; the PDFs that earlier writes, stopped half way, left aside go,
  // never a whole one (it may be the user's copy).
  const auto nostro = [](QByteArrayView inizio, QByteArrayView fine) {
    return inizio.startsWith("%PDF-") && !fine.trimmed().endsWith("%%EOF");
  };
  ScriviFileAtomico(percorso, dati, nostro);
}
