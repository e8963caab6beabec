// The calendar built when first shown ends as one built at once: the same
// settings, the same date, the same tab order.

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "common/core/Ambiente.h"
#include "common/ui/Controlli.h"
#include "tests/harness/Harness.h"

using Calendario = QuorvelTest;

namespace {

// What the user sees of a calendar.
struct Stato {
  QDate data;
  int mese;
  int anno;
  Qt::DayOfWeek primoGiorno;
  bool griglia;
  QCalendarWidget::VerticalHeaderFormat verticale;
  QCalendarWidget::HorizontalHeaderFormat orizzontale;
  bool operator==(const Stato&) const = default;
};

Stato StatoDi(QCalendarWidget* c) {
  return {c->selectedDate(),          c->monthShown(),    c->yearShown(),
          c->firstDayOfWeek(),        c->isGridVisible(), c->verticalHeaderFormat(),
          c->horizontalHeaderFormat()};
}

// The same calls, given to a plain calendar and to the one built later.
struct Impostazioni {
  const char* nome;
  std::function<void(QCalendarWidget*)> alCalendario;
  std::function<void(TCalendario*)> alControllo;
};

template <class F>
Impostazioni Caso(const char* nome, F f) {
  return {nome, [f](QCalendarWidget* c) { f(c); }, [f](TCalendario* c) { f(c); }};
}

std::vector<Impostazioni> Casi() {
  return {
      Caso("nothing set", [](auto*) {}),
      Caso("as the forms set it",
           [](auto* c) {
             c->setGridVisible(false);
             c->setFirstDayOfWeek(Qt::Monday);
             c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
             c->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
             c->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
             c->setSelectedDate(QDate(2026, 12, 12));
           }),
      Caso("a date set twice, the last one holds",
           [](auto* c) {
             c->setSelectedDate(QDate(2025, 3, 5));
             c->setSelectedDate(QDate(2027, 1, 18));
           }),
      Caso("an invalid date changes nothing",
           [](auto* c) {
             c->setSelectedDate(QDate(2025, 3, 5));
             c->setSelectedDate(QDate());
           }),
      Caso("grid, Sunday first, week numbers, single letters",
           [](auto* c) {
             c->setGridVisible(true);
             c->setFirstDayOfWeek(Qt::Sunday);
             c->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
             c->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
           }),
  };
}

}  // namespace

TEST_F(Calendario, BuiltWhenShownItEndsAsACalendarBuiltAtOnce) {
  for (const Impostazioni& caso : Casi()) {
    SCOPED_TRACE(caso.nome);
    QWidget finestra;
    auto* subito = new QCalendarWidget(&finestra);
    // Today is the program's clock's (the test's), not the system's.
    subito->setSelectedDate(Ambiente::Oggi());
    auto* dopo = new TCalendario(&finestra);
    caso.alCalendario(subito);
    caso.alControllo(dopo);
    // Before it is built it answers as the calendar does.
    EXPECT_FALSE(dopo->Costruito());
    EXPECT_EQ(dopo->selectedDate(), subito->selectedDate());
    EXPECT_EQ(dopo->firstDayOfWeek(), subito->firstDayOfWeek());
    EXPECT_EQ(dopo->isGridVisible(), subito->isGridVisible());
    EXPECT_EQ(dopo->verticalHeaderFormat(), subito->verticalHeaderFormat());
    EXPECT_EQ(dopo->horizontalHeaderFormat(), subito->horizontalHeaderFormat());

    finestra.show();
    ASSERT_TRUE(dopo->Costruito());
    EXPECT_TRUE(dopo->Calendario()->isVisible());
    EXPECT_EQ(dopo->Calendario()->geometry(), dopo->rect());
    EXPECT_EQ(StatoDi(dopo->Calendario()), StatoDi(subito));
    // Once built, the calls reach the calendar itself.
    dopo->setSelectedDate(QDate(2030, 6, 1));
    EXPECT_EQ(dopo->Calendario()->selectedDate(), QDate(2030, 6, 1));
  }
}

TEST_F(Calendario, TakesTheFocusAndTheTabOrderOfTheCalendarItStandsFor) {
  // A window as a form builds it: an edit, the calendar, two buttons, and a
  // tab order of its own.
  const auto giro = [](bool costruitoDopo) {
    QWidget finestra;
    auto* a = new QLineEdit(&finestra);
    a->setObjectName(QStringLiteral("a"));
    QWidget* calendario = costruitoDopo ? static_cast<QWidget*>(new TCalendario(&finestra))
                                        : new QCalendarWidget(&finestra);
    auto* b = new QPushButton(&finestra);
    b->setObjectName(QStringLiteral("b"));
    auto* c = new QPushButton(&finestra);
    c->setObjectName(QStringLiteral("c"));
    QWidget::setTabOrder(calendario, c);
    QWidget::setTabOrder(c, b);
    QWidget::setTabOrder(b, a);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    QStringList fuochi;
    for (int i = 0; i < 6; ++i) {
      QWidget* f = QApplication::focusWidget();
      fuochi << (f ? f->objectName() : QStringLiteral("-"));
      QTest::keyClick(f ? f : &finestra, Qt::Key_Tab);
    }
    return fuochi;
  };
  const QStringList atteso = giro(false);
  EXPECT_TRUE(atteso.contains(QStringLiteral("qt_calendar_calendarview")));
  EXPECT_EQ(giro(true), atteso);
}
