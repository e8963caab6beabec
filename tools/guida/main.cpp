// quorvel_guida <Guida.html> <Guida.pdf>
// Makes the user guide delivered beside the program from its HTML source:
// A4 pages with a running title and page numbers, the SVG illustrations
// drawn as vectors.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHashFunctions>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <cstdio>
#include <map>
#include <memory>

#include "common/ui/Programma.h"

namespace {

// Draws <img src="...svg"> with QtSvg at the size the HTML gives it.
class ImmaginiSvg : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  explicit ImmaginiSvg(const QDir& base) : base_(base) {}

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& formato) override {
    const QTextImageFormat f = formato.toImageFormat();
    QSizeF s(f.width(), f.height());
    if (s.width() <= 0 || s.height() <= 0) s = Renderer(f.name())->defaultSize();
    return s;
  }

  void drawObject(QPainter* p, const QRectF& rettangolo, QTextDocument*, int,
                  const QTextFormat& formato) override {
    Renderer(formato.toImageFormat().name())->render(p, rettangolo);
  }

  bool tutteValide() const {
    for (const auto& [nome, r] : renderer_)
      if (!r->isValid()) {
        std::fprintf(stderr, "quorvel_guida: picture not readable: %s\n", qPrintable(nome));
        return false;
      }
    return true;
  }

 private:
  QSvgRenderer* Renderer(const QString& nome) {
    auto& r = renderer_[nome];
    if (!r) r = std::make_unique<QSvgRenderer>(base_.filePath(nome));
    return r.get();
  }

  QDir base_;
  std::map<QString, std::unique_ptr<QSvgRenderer>> renderer_;
};

// The same source gives the same bytes: the creation date the PDF writer
// puts in is replaced by a fixed one of the same length (the offsets of the
// cross-reference table stay right).
bool DataFissa(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadWrite)) return false;
  QByteArray dati = f.readAll();
  const QByteArray chiave = "/CreationDate (D:";
  const QByteArray fissa = "20260101000000Z";
  for (qsizetype i = dati.indexOf(chiave); i >= 0; i = dati.indexOf(chiave, i + 1)) {
    const qsizetype inizio = i + chiave.size();
    if (dati.mid(inizio + fissa.size(), 1) != ")") return false;
    dati.replace(inizio, fissa.size(), fissa);
  }
  return f.seek(0) && f.write(dati) == dati.size();
}

}  // namespace

int main(int argc, char** argv) {
  // The writer keeps its fonts in hashes: a fixed seed keeps their order.
  QHashSeed::setDeterministicGlobalSeed();
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <Guida.html> <Guida.pdf>\n", argv[0]);
    return 2;
  }
  const QString sorgente = QString::fromLocal8Bit(argv[1]);
  const QString uscita = QString::fromLocal8Bit(argv[2]);
  QFile html(sorgente);
  if (!html.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "quorvel_guida: cannot read %s\n", argv[1]);
    return 1;
  }

  QTextDocument doc;
  doc.setDocumentMargin(0);
  QFont base(QStringLiteral("Verdana"));
  base.setPointSizeF(10);
  doc.setDefaultFont(base);
  ImmaginiSvg immagini(QFileInfo(sorgente).absoluteDir());
  doc.documentLayout()->registerHandler(QTextFormat::ImageObject, &immagini);
  doc.setHtml(QString::fromUtf8(html.readAll()));

  QPdfWriter pdf(uscita + QStringLiteral(".tmp"));
  pdf.setTitle(QStringLiteral("Quorvel - Guida all'utilizzo del software"));
  pdf.setCreator(QStringLiteral("Quorvel"));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
  pdf.setResolution(600);

  // The document is laid out in 96-dpi units and scaled onto the page.
  const double scala = pdf.resolution() / 96.0;
  const QRectF area = pdf.pageLayout().paintRectPixels(pdf.resolution());
  const QSizeF pagina(area.width() / scala, area.height() / scala);
  const double testata = 30, piede = 26;
  const double corpo = pagina.height() - testata - piede;
  doc.setPageSize(QSizeF(pagina.width(), corpo));
  const int pagine = doc.pageCount();

  QFont piccolo(QStringLiteral("Verdana"));
  piccolo.setPixelSize(10);
  QPainter p(&pdf);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < pagine; ++i) {
    if (i > 0) pdf.newPage();
    p.save();
    p.scale(scala, scala);
    // The cover has no running title.
    if (i > 0) {
      p.setFont(piccolo);
      p.setPen(QColor(0x55, 0x61, 0x6E));
      p.drawText(QRectF(0, 0, pagina.width(), testata - 12), Qt::AlignLeft | Qt::AlignBottom,
                 QStringLiteral("Quorvel \u2022 Guida all'utilizzo del software"));
      p.setPen(QPen(QColor(0xC5, 0xD3, 0xE2), 1));
      p.drawLine(QPointF(0, testata - 8), QPointF(pagina.width(), testata - 8));
      p.setPen(QColor(0x55, 0x61, 0x6E));
      p.drawText(QRectF(0, pagina.height() - piede + 8, pagina.width(), piede - 8),
                 Qt::AlignHCenter | Qt::AlignBottom,
                 QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(pagine));
    }
    p.translate(0, testata);
    p.setClipRect(QRectF(0, 0, pagina.width(), corpo));
    p.translate(0, -i * corpo);
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.clip = QRectF(0, i * corpo, pagina.width(), corpo);
    doc.documentLayout()->draw(&p, contesto);
    p.restore();
  }
  if (!p.end() || !immagini.tutteValide() || !DataFissa(uscita + QStringLiteral(".tmp"))) {
    QFile::remove(uscita + QStringLiteral(".tmp"));
    return 1;
  }
  QFile::remove(uscita);
  if (!QFile::rename(uscita + QStringLiteral(".tmp"), uscita)) {
    std::fprintf(stderr, "quorvel_guida: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

#include "main.moc"
