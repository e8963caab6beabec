#pragma once
// The base of every window. A window is a Designer form (its class inherits
// the generated Ui class); its constructor calls setupUi(this) and then
// Prepara(...) with the window's border and position rule (caption and
// client size are the form's), and finally its creation handler FormCreate
// where it has one.
//
// Fonts: a control's font is set in its form as the font property
// caratterePixel (dynamic), whose size is in the layout's units (pixels, like
// the form's positions): "Verdana 12" is written as size 12 and drawn 12
// pixels high. From TForm's constructor to Prepara, every form the window
// sets up gives each control that font as setupUi sets the property.
// Controls without a font of their own use Verdana 12.
//
// Text colours of labels are set in the forms as the colour property
// coloreTesto rather than a style sheet; Prepara applies them.
//
// MantieniCentrati keeps panels (panContainer, panAvvio) centred in the window
// whatever its size, as the maximised windows need.

#include <QColor>
#include <QLabel>
#include <QList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

class TForm : public QWidget {
  Q_OBJECT
 public:
  enum class Posizione {
    CentroSchermo,       // fixed single border, no title-bar buttons, centred on the screen
    CentroProprietario,  // the same, centred on the window that owns it
    Massimizzata         // normal title bar, opened maximised
  };

  explicit TForm(QWidget* owner = nullptr);
  ~TForm() override;

  // The platform form's operations.
  void Show();  // shows (maximised or centred, by the window's rule) and activates
  void Hide();
  void ShowModal();  // shows application-modal and returns when the window closes
  bool Close();      // runs the close handler; the window is hidden, not destroyed
  // Shows the window as designed, also where there is no screen to fill:
  // a maximised window gets its designed size (for pictures and tests).
  void MostraComeProgettata();
  bool InEsecuzioneModale() const { return modale_; }

  // The window is closing: its close handler has run and it is about to
  // hide. app/ sets the applications' to show the start menu; a caller may
  // set it on the window it opens (the inventory start window hides its wait
  // label when the list closes).
  std::function<void()> InChiusura;

 signals:
  // The window was hidden (a modal run ends on it).
  void Chiusa();

 protected:
  // To call after setupUi(this) and the setupUi of any frame: the caption
  // and the client size are the form's own.
  void Prepara(Posizione posizione);
  // Window background: a vertical gradient from the top colour to the bottom one.
  void ImpostaSfondo(const QColor& alto, const QColor& basso);
  void MantieniCentrati(std::initializer_list<QWidget*> pannelli);
  // Labels that take the size of their text: measured when the window is
  // first shown, since a window that stays hidden needs no font metrics.
  void AdattaAllaPrimaApertura(std::initializer_list<QLabel*> etichette);

  // A handler of this window as a function, for Eventi and the cards' tables:
  // Eventi::OnKeyDown(txtCodice, Metodo(&TfrmX::txtCodiceKeyDown)).
  template <class T, class... A>
  std::function<void(A...)> Metodo(void (T::*f)(A...)) {
    return [this, f](A... a) { (static_cast<T*>(this)->*f)(std::forward<A>(a)...); };
  }

  virtual void FormShow() {}
  virtual void FormClose() {}

  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Centra();
  void CentraPannelli();

  Posizione posizione_ = Posizione::CentroSchermo;
  QSize cliente_;
  QColor sfondoAlto_;
  QColor sfondoBasso_;
  bool modale_ = false;
  bool inCostruzione_ = true;  // until Prepara: its forms' fonts are being set
  QList<QWidget*> centrati_;
  QList<QLabel*> daAdattare_;
};

// What a form sets that Qt does not apply by itself: a control's text colour
// (the dynamic property coloreTesto) is written into its palette.
void ApplicaProgetto(QWidget* radice);
