#pragma once
// The one-page information sheet of a card ("Scheda informativa"): a title,
// 24 rows of caption and value, and a footer with the date and time of the
// print. The product card and the schedule card fill it with their own rows.

#include <QString>
#include <array>

#include "common/ui/Report.h"

class QWidget;

struct TRigaScheda {
  QString didascalia;
  QString valore;
};

using TRigheScheda = std::array<TRigaScheda, 24>;

// The design the cards fill.
inline constexpr auto kDesignScheda = "SchedaInformativa";

// Fills the design with the title and the rows (row 1 first), sets the
// footer to the date and time of now, and prepares the one page anew. Each
// value is one line, its control characters printed as blanks (what the
// record holds is not changed).
void StampaScheda(TReport& report, const QString& titolo, const TRigheScheda& righe);

// The same on a fresh copy of the design, then printed: the print dialog
// first, no preview.
void StampaScheda(QWidget* parent, const QString& titolo, const TRigheScheda& righe);

// "Stampa eseguita in data dd/mm/yyyy alle ore <time>".
QString CalceScheda();
