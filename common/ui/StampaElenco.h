#pragma once
// The print-out of a list window through the list report "Riepilogo dati":
// the title, the list's lines in list order and the window's extra lines,
// running on over as many landscape pages as they need, then the print date.
// Each line stays one line on paper, as on screen: a control character in it
// (a CR, LF or tab stored in a field) is printed as one blank.

#include <QString>
#include <QStringList>

class QWidget;
class TReport;

// The design the list windows print with.
inline constexpr auto kDesignElenco = "RiepilogoDati";

// Fills and prepares the list report (without printing it). A list whose
// fill could not read its whole file gives `letturaIncompleta`, the file and
// the cause: the page then says, with the words of the screen's warning,
// before the first line and again after the last, that the list holds only
// what was read.
void PreparaElenco(TReport& report, const QString& titolo, const QStringList& righe,
                   const QStringList& righeExtra, const QString& letturaIncompleta = {});

// Fills, prepares and prints: the print dialog first, no preview.
void StampaElenco(QWidget* parent, const QString& titolo, const QStringList& righe,
                  const QStringList& righeExtra = QStringList(),
                  const QString& letturaIncompleta = {});
