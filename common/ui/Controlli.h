#pragma once
// The controls that many windows share: rectangles with plain or gradient
// fill (shp, bkg), the yellow highlight behind the focused edit (eff),
// pictures drawn from SVG (img, ico, inf and the picture commands cmd) and
// text links (lnk). All are usable from Designer forms as promoted widgets
// (header "common/ui/Controlli.h"); their properties are set in the form.

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QMouseEvent;
class QSvgRenderer;

// Press, release and click as the platform's buttons have them: a click is
// a left-button release inside the control after a left-button press on it.
class TClic {
 public:
  enum class Rilascio { Altro, Rilasciato, Clic };
  // True for a left-button press, which counts.
  bool Premi(const QMouseEvent* e);
  // What a button release in `area` is: not the left button, a release, or a click.
  Rilascio Rilascia(const QMouseEvent* e, const QRect& area);

  // The same for a control with the signals premuto, rilasciato and clicked,
  // which they emit; false for another button, which the control's base
  // class handles.
  template <class C>
  bool Premi(C* controllo, const QMouseEvent* e) {
    if (!Premi(e)) return false;
    emit controllo->premuto();
    return true;
  }
  template <class C>
  bool Rilascia(C* controllo, const QMouseEvent* e) {
    const Rilascio r = Rilascia(e, controllo->rect());
    if (r == Rilascio::Altro) return false;
    emit controllo->rilasciato();
    if (r == Rilascio::Clic) emit controllo->clicked();
    return true;
  }

 private:
  bool premuto_ = false;
};

// A rectangle: a plain fill (inizio only) or a linear gradient from inizio to
// fine, top to bottom unless orizzontale; an optional border.
class TRettangolo : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor inizio READ inizio WRITE setInizio)
  Q_PROPERTY(QColor fine READ fine WRITE setFine)
  Q_PROPERTY(bool orizzontale READ orizzontale WRITE setOrizzontale)
  Q_PROPERTY(QColor bordo READ bordo WRITE setBordo)
  Q_PROPERTY(int spessoreBordo READ spessoreBordo WRITE setSpessoreBordo)
  Q_PROPERTY(int raggio READ raggio WRITE setRaggio)
 public:
  explicit TRettangolo(QWidget* parent = nullptr);

  QColor inizio() const { return inizio_; }
  void setInizio(const QColor& c);
  QColor fine() const { return fine_; }
  void setFine(const QColor& c);  // invalid colour: plain fill
  bool orizzontale() const { return orizzontale_; }
  void setOrizzontale(bool o);
  QColor bordo() const { return bordo_; }
  void setBordo(const QColor& c);
  int spessoreBordo() const { return spessoreBordo_; }
  void setSpessoreBordo(int s);
  int raggio() const { return raggio_; }
  void setRaggio(int r);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor inizio_ = Qt::white;
  QColor fine_;
  bool orizzontale_ = false;
  QColor bordo_;
  int spessoreBordo_ = 1;
  int raggio_ = 0;
};

// The highlight drawn behind the edit that has the focus: yellow fill with a
// border shading from yellow to white. Hidden until its edit gets the focus.
class TEvidenziatore : public QWidget {
  Q_OBJECT
 public:
  explicit TEvidenziatore(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A picture drawn from an SVG resource (":/img/..."), fitted into its
// rectangle keeping its proportions. With a didascalia the picture takes a
// square at the left and the caption is drawn beside it (picture commands).
// Acts as a button when something listens to its signals.
class TImmagine : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString sorgente READ sorgente WRITE setSorgente)
  Q_PROPERTY(QString didascalia READ didascalia WRITE setDidascalia)
  Q_PROPERTY(QColor coloreDidascalia READ coloreDidascalia WRITE setColoreDidascalia)
  Q_PROPERTY(bool riempi READ riempi WRITE setRiempi)
 public:
  explicit TImmagine(QWidget* parent = nullptr);
  ~TImmagine() override;

  QString sorgente() const { return sorgente_; }
  void setSorgente(const QString& s);
  QString didascalia() const { return didascalia_; }
  void setDidascalia(const QString& d);
  QColor coloreDidascalia() const { return coloreDidascalia_; }
  void setColoreDidascalia(const QColor& c);
  bool riempi() const { return riempi_; }  // stretch to the whole rectangle
  void setRiempi(bool r);
  bool valida() const;  // the picture loaded

 signals:
  void clicked();
  void premuto();
  void rilasciato();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QString sorgente_;
  QString didascalia_;
  QColor coloreDidascalia_ = QColor(0x20, 0x20, 0x20);
  bool riempi_ = false;
  // The shared renderer of sorgente_, found when first needed.
  QSvgRenderer* Svg() const;

  TClic clic_;
  mutable QPointer<QSvgRenderer> svg_;
};

// A text link: Tahoma 14, underlined, dark blue; orange while the mouse
// button is held on it or on its picture.
class TLinkTesto : public QLabel {
  Q_OBJECT
 public:
  explicit TLinkTesto(QWidget* parent = nullptr);
  static QColor ColoreNormale() { return QColor(0x00, 0x00, 0x8B); }
  static QColor ColorePremuto() { return QColor(0xFF, 0xA5, 0x00); }
  void ImpostaColore(const QColor& c);
  QColor Colore() const { return colore_; }

 signals:
  void clicked();
  void premuto();
  void rilasciato();

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QColor colore_;
  TClic clic_;
};

// A month calendar whose QCalendarWidget is built when the calendar is first
// polished (its window shown) or asked for: building one costs as much as a
// whole window of plain controls, and most windows that hold one are never
// shown. Until then it keeps what the form and the program set, and gives it
// to the calendar, in the same order, when it is built.
class TCalendario : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible)
  Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek)
  Q_PROPERTY(QCalendarWidget::VerticalHeaderFormat verticalHeaderFormat READ verticalHeaderFormat
                 WRITE setVerticalHeaderFormat)
 public:
  explicit TCalendario(QWidget* parent = nullptr);

  bool isGridVisible() const;
  void setGridVisible(bool visibile);
  Qt::DayOfWeek firstDayOfWeek() const;
  void setFirstDayOfWeek(Qt::DayOfWeek giorno);
  QCalendarWidget::VerticalHeaderFormat verticalHeaderFormat() const;
  void setVerticalHeaderFormat(QCalendarWidget::VerticalHeaderFormat formato);
  QCalendarWidget::HorizontalHeaderFormat horizontalHeaderFormat() const;
  void setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat formato);
  QDate selectedDate() const;
  void setSelectedDate(QDate data);

  // The calendar itself, built now if it is not yet.
  QCalendarWidget* Calendario();
  bool Costruito() const { return calendario_ != nullptr; }

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QCalendarWidget* calendario_ = nullptr;
  // What was set before it was built; unset parts keep the calendar's defaults.
  std::optional<bool> griglia_;
  std::optional<Qt::DayOfWeek> primoGiorno_;
  std::optional<QCalendarWidget::VerticalHeaderFormat> intestazioneVerticale_;
  std::optional<QCalendarWidget::HorizontalHeaderFormat> intestazioneOrizzontale_;
  std::optional<QDate> data_;
};

// An edit's maximum length limits what the user types, never what the program
// writes into it: a record loaded into a card keeps every character of its
// field even where the edit admits fewer (the stock, the expiry date).
// ImpostaLimite sets the typing limit; ScriviTesto writes a text whole, and
// the edit shows it from its first character (the cursor at the start). Once
// the user shortens a longer text, the limit closes in behind it. Every text
// the program writes into an edit goes through ScriviTesto.
void ImpostaLimite(QLineEdit* edit, int limite);
void ScriviTesto(QLineEdit* edit, const QString& testo);
// The program moves the focus to `controllo` (after a warning, along the
// Return chain): an edit's text is selected, as when it is entered by Tab,
// so what the user types next replaces it instead of running on after it;
// the edit keeps showing the text's beginning.
void PortaFuoco(QWidget* controllo);
