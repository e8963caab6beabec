#pragma once
// The program's outside world that does not involve windows: its own folder
// and the clock. Tests replace both.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>

namespace Ambiente {

// The folder of the running executable, ending with "/". Every data file,
// export and delivered file lives here.
QString CartellaProgramma();
// Program folder + name.
QString PercorsoProgramma(const QString& nomeFile);
// Tests point the program folder elsewhere; an empty path restores the real one.
void ImpostaCartellaProgramma(const QString& cartella);

// Every use of today's date and the time of day reads this one clock.
QDateTime Adesso();
QDate Oggi();
QTime OraAttuale();
// Tests fix the clock; an empty function restores the system clock.
void ImpostaOrologio(std::function<QDateTime()> orologio);

}  // namespace Ambiente
