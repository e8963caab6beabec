#include "common/ui/Controlli.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "common/core/Ambiente.h"

// --- TClic ------------------------------------------------------------------------

bool TClic::Premi(const QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return false;
  premuto_ = true;
  return true;
}

TClic::Rilascio TClic::Rilascia(const QMouseEvent* e, const QRect& area) {
  if (e->button() != Qt::LeftButton) return Rilascio::Altro;
  const bool eraPremuto = premuto_;
  premuto_ = false;
  return eraPremuto && area.contains(e->position().toPoint()) ? Rilascio::Clic
                                                              : Rilascio::Rilasciato;
}

namespace {
// A property's new value, and the control drawn again with it.
template <class T>
void Imposta(QWidget* controllo, T& proprieta, const T& valore) {
  proprieta = valore;
  controllo->update();
}
}  // namespace

// --- TRettangolo --------------------------------------------------------------

TRettangolo::TRettangolo(QWidget* parent) : QWidget(parent) {}

void TRettangolo::setInizio(const QColor& c) { Imposta(this, inizio_, c); }
void TRettangolo::setFine(const QColor& c) { Imposta(this, fine_, c); }
void TRettangolo::setOrizzontale(bool o) { Imposta(this, orizzontale_, o); }
void TRettangolo::setBordo(const QColor& c) { Imposta(this, bordo_, c); }
void TRettangolo::setSpessoreBordo(int s) { Imposta(this, spessoreBordo_, s); }
void TRettangolo::setRaggio(int r) { Imposta(this, raggio_, r); }

void TRettangolo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, raggio_ > 0);
  QRectF r = rect();
  if (bordo_.isValid() && spessoreBordo_ > 0) {
    const qreal m = spessoreBordo_ / 2.0;
    r.adjust(m, m, -m, -m);
    p.setPen(QPen(bordo_, spessoreBordo_));
  } else {
    p.setPen(Qt::NoPen);
  }
  if (fine_.isValid()) {
    QLinearGradient g(rect().topLeft(), orizzontale_ ? rect().topRight() : rect().bottomLeft());
    g.setColorAt(0, inizio_);
    g.setColorAt(1, fine_);
    p.setBrush(g);
  } else {
    p.setBrush(inizio_);
  }
  if (raggio_ > 0)
    p.drawRoundedRect(r, raggio_, raggio_);
  else
    p.drawRect(r);
}

// --- TEvidenziatore -------------------------------------------------------------

TEvidenziatore::TEvidenziatore(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TEvidenziatore::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient bordo(r.topLeft(), r.bottomLeft());
  bordo.setColorAt(0, QColor(0xFF, 0xD7, 0x00));
  bordo.setColorAt(1, Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(bordo);
  p.drawRoundedRect(r, 3, 3);
  p.setBrush(QColor(0xFF, 0xFF, 0x00));
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2, 2);
}

// --- TImmagine ----------------------------------------------------------------

namespace {
// Each picture is parsed once, when a control first needs it, and shared by
// every control that shows it: many windows show the same pictures and most
// are never painted. The renderers belong to the application.
QSvgRenderer* Disegno(const QString& percorso) {
  if (percorso.isEmpty()) return nullptr;
  static QHash<QString, QPointer<QSvgRenderer>> disegni;
  QPointer<QSvgRenderer>& d = disegni[percorso];
  if (!d) d = new QSvgRenderer(percorso, QCoreApplication::instance());
  return d;
}
}  // namespace

TImmagine::TImmagine(QWidget* parent) : QWidget(parent) {}

TImmagine::~TImmagine() = default;

void TImmagine::setSorgente(const QString& s) {
  sorgente_ = s;
  svg_ = nullptr;
  update();
}

QSvgRenderer* TImmagine::Svg() const {
  if (!svg_) svg_ = Disegno(sorgente_);
  return svg_;
}

void TImmagine::setDidascalia(const QString& d) { Imposta(this, didascalia_, d); }
void TImmagine::setColoreDidascalia(const QColor& c) { Imposta(this, coloreDidascalia_, c); }
void TImmagine::setRiempi(bool r) { Imposta(this, riempi_, r); }
bool TImmagine::valida() const { return Svg() && svg_->isValid(); }

void TImmagine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QRectF area = rect();
  if (!didascalia_.isEmpty()) {
    const qreal lato = height();
    area = QRectF(2, 0, lato, lato);
    p.setPen(coloreDidascalia_);
    p.setFont(font());
    p.drawText(QRectF(lato + 8, 0, width() - lato - 8, height()), Qt::AlignVCenter | Qt::AlignLeft,
               didascalia_);
  }
  if (!valida()) return;
  QSvgRenderer* const svg = Svg();
  if (riempi_) {
    svg->render(&p, area);
    return;
  }
  QSizeF s = svg->defaultSize();
  if (s.isEmpty()) s = area.size();
  s.scale(area.size(), Qt::KeepAspectRatio);
  const QRectF dest(area.x() + (area.width() - s.width()) / 2,
                    area.y() + (area.height() - s.height()) / 2, s.width(), s.height());
  svg->render(&p, dest);
}

void TImmagine::mousePressEvent(QMouseEvent* e) {
  if (!clic_.Premi(this, e)) QWidget::mousePressEvent(e);
}

void TImmagine::mouseReleaseEvent(QMouseEvent* e) {
  if (!clic_.Rilascia(this, e)) QWidget::mouseReleaseEvent(e);
}

// --- TLinkTesto ---------------------------------------------------------------

TLinkTesto::TLinkTesto(QWidget* parent) : QLabel(parent) {
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(14);
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  ImpostaColore(ColoreNormale());
}

void TLinkTesto::ImpostaColore(const QColor& c) {
  colore_ = c;
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, c);
  setPalette(pal);
}

void TLinkTesto::mousePressEvent(QMouseEvent* e) {
  if (!clic_.Premi(this, e)) QLabel::mousePressEvent(e);
}

void TLinkTesto::mouseReleaseEvent(QMouseEvent* e) {
  if (!clic_.Rilascia(this, e)) QLabel::mouseReleaseEvent(e);
}

// --- TCalendario ---------------------------------------------------------------

TCalendario::TCalendario(QWidget* parent) : QWidget(parent) {
  // Where a calendar stands in the tab order (the form sets it).
  setFocusPolicy(Qt::StrongFocus);
}

QCalendarWidget* TCalendario::Calendario() {
  if (calendario_) return calendario_;
  // Built beside this control, as the form would have built it: the calendar
  // takes the window's font for its month and year, and the font and locale
  // of this control once inside it.
  calendario_ = new QCalendarWidget(parentWidget());
  calendario_->setObjectName(QStringLiteral("calendario"));
  calendario_->setParent(this);
  calendario_->setGeometry(rect());
  if (griglia_) calendario_->setGridVisible(*griglia_);
  if (primoGiorno_) calendario_->setFirstDayOfWeek(*primoGiorno_);
  if (intestazioneVerticale_) calendario_->setVerticalHeaderFormat(*intestazioneVerticale_);
  if (intestazioneOrizzontale_) calendario_->setHorizontalHeaderFormat(*intestazioneOrizzontale_);
  // Today is the program's clock's, as for every other date.
  calendario_->setSelectedDate(data_.value_or(Ambiente::Oggi()));
  // Its place in the tab order is this control's; the focus goes to it.
  QWidget::setTabOrder(this, calendario_);
  setFocusProxy(calendario_);
  if (isVisible()) calendario_->show();
  return calendario_;
}

bool TCalendario::isGridVisible() const {
  if (calendario_) return calendario_->isGridVisible();
  return griglia_.value_or(false);
}

void TCalendario::setGridVisible(bool visibile) {
  if (calendario_) return calendario_->setGridVisible(visibile);
  griglia_ = visibile;
}

Qt::DayOfWeek TCalendario::firstDayOfWeek() const {
  if (calendario_) return calendario_->firstDayOfWeek();
  return primoGiorno_.value_or(locale().firstDayOfWeek());
}

void TCalendario::setFirstDayOfWeek(Qt::DayOfWeek giorno) {
  if (calendario_) return calendario_->setFirstDayOfWeek(giorno);
  primoGiorno_ = giorno;
}

QCalendarWidget::VerticalHeaderFormat TCalendario::verticalHeaderFormat() const {
  if (calendario_) return calendario_->verticalHeaderFormat();
  return intestazioneVerticale_.value_or(QCalendarWidget::ISOWeekNumbers);
}

void TCalendario::setVerticalHeaderFormat(QCalendarWidget::VerticalHeaderFormat formato) {
  if (calendario_) return calendario_->setVerticalHeaderFormat(formato);
  intestazioneVerticale_ = formato;
}

QCalendarWidget::HorizontalHeaderFormat TCalendario::horizontalHeaderFormat() const {
  if (calendario_) return calendario_->horizontalHeaderFormat();
  return intestazioneOrizzontale_.value_or(QCalendarWidget::ShortDayNames);
}

void TCalendario::setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat formato) {
  if (calendario_) return calendario_->setHorizontalHeaderFormat(formato);
  intestazioneOrizzontale_ = formato;
}

QDate TCalendario::selectedDate() const {
  if (calendario_) return calendario_->selectedDate();
  return data_.value_or(Ambiente::Oggi());
}

void TCalendario::setSelectedDate(QDate data) {
  if (calendario_) return calendario_->setSelectedDate(data);
  if (data.isValid()) data_ = data;  // as the calendar, which ignores an invalid one
}

bool TCalendario::event(QEvent* e) {
  if (e->type() == QEvent::Polish) Calendario();
  return QWidget::event(e);
}

void TCalendario::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (calendario_) calendario_->setGeometry(rect());
}

// --- typing limits ------------------------------------------------------------

namespace {
constexpr char kLimite[] = "limiteDigitazione";

// setMaxLength writes the text again, which puts the cursor at the end and
// drops the selection: it is called only when the length really changes, and
// the cursor and the selection are put back.
void AdattaLimite(QLineEdit* e, qsizetype lunghezza) {
  const int massimo = std::max(e->property(kLimite).toInt(), int(lunghezza));
  if (e->maxLength() == massimo) return;
  const int cursore = e->cursorPosition();
  const int inizio = e->selectionStart();
  const int fine = e->selectionEnd();
  e->setMaxLength(massimo);
  if (inizio < 0) {
    e->setCursorPosition(cursore);
  } else if (cursore == inizio) {  // selected leftwards
    e->setSelection(fine, inizio - fine);
  } else {
    e->setSelection(inizio, fine - inizio);
  }
}
}  // namespace

void ImpostaLimite(QLineEdit* edit, int limite) {
  const bool nuovo = !edit->property(kLimite).isValid();
  edit->setProperty(kLimite, limite);
  if (nuovo)
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit](const QString& t) { AdattaLimite(edit, t.size()); });
  AdattaLimite(edit, edit->text().size());
}

void ScriviTesto(QLineEdit* edit, const QString& testo) {
  if (edit->property(kLimite).isValid()) AdattaLimite(edit, testo.size());
  edit->setText(testo);
  // setText leaves the cursor at the end and an edit scrolls to its cursor:
  // a text wider than the edit would show its end, read as a cut value. A
  // drop-down's edit is left as picking one of its items leaves it, the
  // cursor at the end: its items fit it, and Backspace there deletes from the
  // end as after a pick.
  if (!qobject_cast<QComboBox*>(edit->parentWidget())) edit->setCursorPosition(0);
}

void PortaFuoco(QWidget* controllo) {
  controllo->setFocus();
  // Selected from the end back to the start: the cursor, and with it the
  // view, stays on the first character; what is typed replaces it all.
  if (auto* edit = qobject_cast<QLineEdit*>(controllo)) {
    const int lunghezza = int(edit->text().size());
    edit->setSelection(lunghezza, -lunghezza);
  }
}
