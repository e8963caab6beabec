#include "common/ui/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <utility>

#include "common/ui/Eventi.h"

namespace {
// The roles a style sheet's "color" sets, in every state; a style sheet per
// label cost more at start-up than the rest of its window.
void ApplicaColoreTesto(QWidget* w) {
  if (w->dynamicPropertyNames().isEmpty()) return;
  const QVariant colore = w->property("coloreTesto");
  if (!colore.isValid()) return;
  const QColor c = colore.value<QColor>();
  // Most controls share a few colours over the same palette: each palette
  // is made once and shared.
  static QHash<std::pair<qint64, QRgb>, QPalette> fatte;
  const QPalette base = w->palette();
  QPalette& p = fatte[{base.cacheKey(), c.rgba()}];
  if (p.resolveMask() == 0) {
    QColor segnaposto = c;
    segnaposto.setAlpha((c.alpha() + 1) / 2);
    p = base;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      p.setColor(g, QPalette::ButtonText, c);
      p.setColor(g, QPalette::WindowText, c);
      p.setColor(g, QPalette::Text, c);
      p.setColor(g, QPalette::PlaceholderText, segnaposto);
    }
  }
  w->setPalette(p);
}

constexpr char kCaratterePixel[] = "caratterePixel";

// While a window builds its forms, gives each control its form font the
// moment setupUi sets it (caratterePixel), its size read as pixels: set in
// the form's order, before the control's own controls are made, as a font
// property would be. Those controls inherit it then; under a style sheet a
// font set later would not reach them the same way.
class TCaratteriForm : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == kCaratterePixel) {
      if (auto* w = qobject_cast<QWidget*>(o)) {
        QFont f = w->property(kCaratterePixel).value<QFont>();
        if (f.resolveMask() & QFont::SizeResolved) f.setPixelSize(f.pointSize());
        w->setFont(f);
      }
    }
    return false;
  }
};

// The windows being built (a window's constructor may build another).
int gInCostruzione = 0;
QPointer<TCaratteriForm> gCaratteri;

void InizioCostruzione() {
  if (gInCostruzione++ > 0) return;
  if (!gCaratteri) gCaratteri = new TCaratteriForm(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(gCaratteri);
}

void FineCostruzione() {
  if (--gInCostruzione > 0) return;
  if (gCaratteri && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(gCaratteri);
}

}  // namespace

void ApplicaProgetto(QWidget* radice) {
  ApplicaColoreTesto(radice);
  for (QWidget* w : radice->findChildren<QWidget*>()) ApplicaColoreTesto(w);
}

TForm::TForm(QWidget* owner) : QWidget(owner) {
  QFont f(QStringLiteral("Verdana"));
  f.setPixelSize(12);
  setFont(f);
  InizioCostruzione();
}

// The controls are deleted after the window's own parts: none of their
// handlers may run while they go (the focus taken from a deleted edit).
TForm::~TForm() {
  if (std::exchange(inCostruzione_, false)) FineCostruzione();
  Eventi::Congeda(this);
}

void TForm::Prepara(Posizione posizione) {
  if (std::exchange(inCostruzione_, false)) FineCostruzione();
  posizione_ = posizione;
  cliente_ = size();
  if (posizione == Posizione::Massimizzata) {
    setWindowFlags(Qt::Window);
    resize(cliente_);
  } else {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(cliente_);
  }
  ApplicaProgetto(this);
}

void TForm::ImpostaSfondo(const QColor& alto, const QColor& basso) {
  sfondoAlto_ = alto;
  sfondoBasso_ = basso;
  update();
}

void TForm::Show() {
  if (posizione_ == Posizione::Massimizzata) {
    showMaximized();
  } else {
    if (!isVisible()) Centra();
    show();
  }
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

void TForm::Hide() { hide(); }

void TForm::MostraComeProgettata() {
  if (posizione_ != Posizione::Massimizzata) return Show();
  setWindowState(Qt::WindowNoState);
  show();
  resize(cliente_);
}

void TForm::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QEventLoop ciclo;
  connect(this, &TForm::Chiusa, &ciclo, &QEventLoop::quit);
  Show();
  modale_ = true;
  if (isVisible()) ciclo.exec(QEventLoop::DialogExec);
  modale_ = false;
}

bool TForm::Close() { return close(); }

void TForm::Centra() {
  QRect area;
  if (posizione_ == Posizione::CentroProprietario && parentWidget())
    area = parentWidget()->window()->frameGeometry();
  else if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    area = s->availableGeometry();
  if (area.isEmpty()) return;
  QRect g(QPoint(0, 0), size());
  g.moveCenter(area.center());
  move(g.topLeft());
}

void TForm::MantieniCentrati(std::initializer_list<QWidget*> pannelli) {
  for (QWidget* w : pannelli) centrati_.append(w);
  CentraPannelli();
}

void TForm::CentraPannelli() {
  for (QWidget* w : centrati_) w->move((width() - w->width()) / 2, (height() - w->height()) / 2);
}

void TForm::AdattaAllaPrimaApertura(std::initializer_list<QLabel*> etichette) {
  for (QLabel* l : etichette) daAdattare_.append(l);
}

void TForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (e->spontaneous()) return;
  for (QLabel* l : std::exchange(daAdattare_, {})) l->adjustSize();
  FormShow();
}

void TForm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (!e->spontaneous()) emit Chiusa();
}

void TForm::closeEvent(QCloseEvent* e) {
  FormClose();
  if (InChiusura) InChiusura();
  e->accept();
}

void TForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  CentraPannelli();
}

void TForm::paintEvent(QPaintEvent* e) {
  if (!sfondoAlto_.isValid()) return QWidget::paintEvent(e);
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, sfondoAlto_);
  g.setColorAt(1, sfondoBasso_.isValid() ? sfondoBasso_ : sfondoAlto_);
  p.fillRect(rect(), g);
}
