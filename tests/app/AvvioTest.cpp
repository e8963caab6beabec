// Start-up and window navigation: the 26 windows in their order, the format
// settings, the hand-overs between long-lived windows and the ways out.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/Finestre.h"
#include "common/core/Formati.h"
#include "common/ui/Applicazione.h"
#include "common/ui/Controlli.h"
#include "inventory/MenuRiepilogo.h"
#include "schedule/Scadenzario.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "tests/harness/Harness.h"
#include "warehouse/Magazzino.h"

#include "common/ui/Guida.h"
#include "inventory/Riepilogo.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/InserisciSca.h"
#include "schedule/NonConfermati.h"
#include "schedule/TrovaScadenzario.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "warehouse/AllegaCartella.h"
#include "warehouse/Calendario.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {

// A locale that writes numbers with a decimal point.
void FormatiDelLocale() { FormatSettings().DecimalSeparator = '.'; }

// Records the order in which windows are shown and hidden.
class Cronaca : public QObject {
 public:
  explicit Cronaca(std::initializer_list<QWidget*> finestre) {
    for (QWidget* w : finestre) w->installEventFilter(this);
  }
  QStringList eventi;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) eventi << QStringLiteral("show ") + o->metaObject()->className();
    if (e->type() == QEvent::Hide) eventi << QStringLiteral("hide ") + o->metaObject()->className();
    return false;
  }
};

QStringList Visibili() {
  QStringList v;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && qobject_cast<TForm*>(w)) v << w->metaObject()->className();
  return v;
}

}  // namespace

using StartUp = QuorvelTest;

TEST_F(StartUp, TheGateAloneIsShownAndNumbersHaveTheDecimalCommaWhateverTheLocale) {
  FormatiDelLocale();
  const std::vector<TForm*> create = CreaFinestre();
  // The access gate is the main window; the long-lived windows are among the created ones.
  EXPECT_EQ(create.front(), frmPassword);
  for (TForm* f : std::initializer_list<TForm*>{frmPassword, frmCambiaPassword, frmAvvio,
                                                frmMagazzino, frmMenuRiepilogo, frmScadenzario})
    EXPECT_NE(std::find(create.begin(), create.end(), f), create.end());
  EXPECT_TRUE(Visibili().isEmpty());

  // Before anything is shown, the card already reads and writes decimal commas.
  frmMagazzino->txtPrezzo->setText(QStringLiteral("10,50"));
  frmMagazzino->txtPercIva->setText(QStringLiteral("22"));
  frmMagazzino->btnCalcolaClick();
  EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("12,81"));
  EXPECT_TRUE(messaggi.mostrati.empty());

  frmPassword->Show();
  EXPECT_EQ(Visibili(), QStringList{"TfrmPassword"});
  DistruggiFinestre();
}

// The hidden windows do nothing until they are shown: after the gate appears
// none of them is polished and neither calendar is built; the schedule and the
// date picker, once shown, show today's month with today chosen.
TEST_F(StartUp, HiddenWindowsWaitForTheirFirstShowing) {
  CreaFinestre();
  frmPassword->Show();
  QApplication::processEvents();
  EXPECT_TRUE(frmPassword->txtPassword->testAttribute(Qt::WA_WState_Polished));
  EXPECT_FALSE(frmScadenzario->testAttribute(Qt::WA_WState_Polished));
  EXPECT_FALSE(frmMagazzino->txtCodice->testAttribute(Qt::WA_WState_Polished));
  EXPECT_FALSE(frmScadenzario->calAppuntamenti->Costruito());
  EXPECT_FALSE(frmCalendario->calAppuntamenti->Costruito());

  for (TForm* f : std::initializer_list<TForm*>{frmScadenzario, frmCalendario}) {
    f->MostraComeProgettata();
    TCalendario* c =
        f == frmScadenzario ? frmScadenzario->calAppuntamenti : frmCalendario->calAppuntamenti;
    ASSERT_TRUE(c->Costruito()) << f->metaObject()->className();
    EXPECT_TRUE(c->Calendario()->isVisible());
    EXPECT_EQ(c->Calendario()->selectedDate(), QDate(2026, 12, 12));
    EXPECT_EQ(c->Calendario()->monthShown(), 12);
    EXPECT_EQ(c->Calendario()->firstDayOfWeek(), Qt::Monday);
    f->Hide();
  }
  DistruggiFinestre();
}

// Every control of the 26 windows that its form gives a font has that font,
// its size in pixels; what the form leaves out (the weight, the family) comes
// from the control's panel, also under a panel's style sheet.
TEST_F(StartUp, EveryFormFontIsDrawnAtItsSizeInPixels) {
  const std::vector<TForm*> create = CreaFinestre();
  int conFont = 0;
  for (TForm* finestra : create) {
    QList<QWidget*> controlli = finestra->findChildren<QWidget*>();
    controlli.prepend(finestra);
    for (QWidget* w : controlli) {
      // A font in points (Qt's font property in a form) would be a third larger.
      EXPECT_GT(w->font().pixelSize(), 0)
          << finestra->metaObject()->className() << '.' << w->objectName().toStdString();
      const QVariant progetto = w->property("caratterePixel");
      if (!progetto.isValid()) continue;
      ++conFont;
      const QFont atteso = progetto.value<QFont>();
      const QFont f = w->font();
      const QString dove = QString::fromLatin1(finestra->metaObject()->className()) +
                           QLatin1Char('.') + w->objectName();
      EXPECT_EQ(f.pixelSize(), atteso.pointSize()) << dove.toStdString();
      const QFont sopra = w->parentWidget() ? w->parentWidget()->font() : QFont();
      EXPECT_EQ(f.bold(),
                atteso.resolveMask() & QFont::WeightResolved ? atteso.bold() : sopra.bold())
          << dove.toStdString();
      EXPECT_EQ(f.family(),
                atteso.resolveMask() & QFont::FamiliesResolved ? atteso.family() : sopra.family())
          << dove.toStdString();
    }
  }
  EXPECT_GT(conFont, 0);
  DistruggiFinestre();
}

using Navigazione = FinestreTest;

TEST_F(Navigazione, StartMenuHandsOverToEachApplicationAndGetsItBackOnClose) {
  struct Caso {
    void (TfrmAvvio::*comando)();
    TForm* applicazione;
  };
  const std::vector<Caso> casi = {{&TfrmAvvio::imgMagazzinoClick, frmMagazzino},
                                  {&TfrmAvvio::imgInventarioClick, frmMenuRiepilogo},
                                  {&TfrmAvvio::imgScadenzarioClick, frmScadenzario}};
  frmAvvio->Show();
  for (const Caso& c : casi) {
    const QString nome = c.applicazione->metaObject()->className();
    Cronaca cronaca{frmAvvio, c.applicazione};
    (frmAvvio->*c.comando)();
    EXPECT_EQ(Visibili(), QStringList{nome});
    c.applicazione->Close();  // title bar or its exit command
    EXPECT_EQ(Visibili(), QStringList{"TfrmAvvio"}) << nome.toStdString();
    // Target shown first, source hidden second, both ways.
    EXPECT_EQ(cronaca.eventi,
              (QStringList{"show " + nome, "hide TfrmAvvio", "show TfrmAvvio", "hide " + nome}));
  }
  EXPECT_EQ(terminazioni, 0);
}

TEST_F(Navigazione, TheStartMenuPicturesOfAColumnOpenTheApplication) {
  frmAvvio->Show();
  QTest::mouseClick(frmAvvio->imgMagazzino, Qt::LeftButton);
  EXPECT_TRUE(frmMagazzino->isVisible());
  EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(Navigazione, ALongLivedWindowShownAgainIsTheSameWindow) {
  TfrmMagazzino* prima = frmMagazzino;
  prima->setProperty("segno", 42);
  frmAvvio->Show();
  frmAvvio->imgMagazzinoClick();
  frmMagazzino->Close();
  frmAvvio->imgMagazzinoClick();
  EXPECT_EQ(frmMagazzino, prima);
  EXPECT_EQ(frmMagazzino->property("segno").toInt(), 42);
  EXPECT_TRUE(prima->isVisible());
}

TEST_F(Navigazione, GateToPasswordChangeAndBackWithAnEmptyFocusedField) {
  frmPassword->Show();
  frmPassword->txtPassword->setText(QStringLiteral("qualcosa"));
  frmPassword->lblMemory->setText(QStringLiteral("memoria"));
  Cronaca cronaca{frmPassword, frmCambiaPassword};
  QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
  EXPECT_EQ(Visibili(), QStringList{"TfrmCambiaPassword"});
  EXPECT_FALSE(frmCambiaPassword->InEsecuzioneModale());

  QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
  EXPECT_EQ(Visibili(), QStringList{"TfrmPassword"});
  EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
  EXPECT_TRUE(frmPassword->lblMemory->text().isEmpty());
  EXPECT_EQ(frmPassword->focusWidget(), frmPassword->txtPassword);
  EXPECT_EQ(cronaca.eventi, (QStringList{"show TfrmCambiaPassword", "hide TfrmPassword",
                                         "show TfrmPassword", "hide TfrmCambiaPassword"}));
}

TEST_F(Navigazione, TheThreeWaysOutEndTheProgramWithoutAskingOrWriting) {
  frmPassword->Show();
  QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
  EXPECT_FALSE(frmPassword->isVisible());
  EXPECT_EQ(terminazioni, 1);

  terminazioni = 0;
  frmAvvio->Show();
  frmAvvio->imgEsciClick();
  EXPECT_EQ(terminazioni, 1);

  terminazioni = 0;
  frmAvvio->Close();  // its title bar
  EXPECT_EQ(terminazioni, 1);

  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Navigazione, ClosingAnApplicationWindowNeverEndsTheProgram) {
  for (TForm* f : std::initializer_list<TForm*>{frmMagazzino, frmMenuRiepilogo, frmScadenzario}) {
    f->Show();
    f->Close();
  }
  EXPECT_EQ(terminazioni, 0);
  EXPECT_TRUE(frmAvvio->isVisible());
}
