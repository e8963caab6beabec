#pragma once
// The print-out of a list window through the list report "Riepilogo dati":
// the title, the list's lines in list order and the window's extra lines,
// running on over as many landscape pages as they need, then the print date.

#include <QString>
#include <QStringList>

class QWidget;
class TReport;

// The design the list windows print with.
inline constexpr auto kDesignElenco = "RiepilogoDati";

// Fills and prepares the list report (without printing it).
void PreparaElenco(TReport& report, const QString& titolo, const QStringList& righe,
                   const QStringList& righeExtra);

// Fills, prepares and prints: the print dialog first, no preview.
void StampaElenco(QWidget* parent, const QString& titolo, const QStringList& righe,
                  const QStringList& righeExtra = QStringList());
