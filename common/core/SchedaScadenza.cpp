/*
 * Converts between the schedule record's stored texts and their meanings: the flag texts, the
 * yearly file path, and month names and numbers. The date builders chain these: a month name
 * becomes its two-digit number through NumeroMese, and ComponiDataEsistente then checks the
 * composed text with StrToDate.
 */
#include "common/core/SchedaScadenza.h"

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/Testo.h"

std::optional<bool> LeggiFlag(const QString& testo) {
  const QString t = Trim(testo);
  if (t == kSi) return true;
  if (t == kNo) return false;
  return std::nullopt;
}

QString PercorsoAnno(const QString& anno) {
  return Ambiente::PercorsoProgramma(Trim(anno) + QStringLiteral(".sca"));
}

const QStringList& NomiMesi() {
  // Built once on first call and shared by every lookup; position i holds month i+1.
  static const QStringList nomi{
      QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
      QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
      QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
      QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
  return nomi;
}

// Compares against each of the twelve names in turn: " marzo " trims and lowers to "marzo",
// matches index 2 and gives "03".
QString NumeroMese(const QString& nome) {
  const QString cercato = LowerCase(Trim(nome));
  const QStringList& nomi = NomiMesi();
  for (int i = 0; i < nomi.size(); ++i)
    if (LowerCase(nomi[i]) == cercato) return QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0'));
  return QString();
}

QString NomeMese(int numero) {
  if (numero < 1 || numero > 12) return QString();
  return NomiMesi()[numero - 1];
}

// Only the exact two-digit form matches, so "3" or "003" gives empty.
QString NomeMese(const QString& numero) {
  const QString t = Trim(numero);
  for (int i = 1; i <= 12; ++i)
    if (t == QStringLiteral("%1").arg(i, 2, 10, QChar('0'))) return NomeMese(i);
  return QString();
}

std::optional<QString> ComponiDataScadenza(const QString& giorno, const QString& mese,
                                           const QString& anno) {
  const QString numero = NumeroMese(mese);
  if (numero.isEmpty()) return std::nullopt;
  return Trim(giorno) + QLatin1Char('/') + numero + QLatin1Char('/') + Trim(anno);
}

QString ComponiOraScadenza(const QString& ore, const QString& minuti) {
  return Trim(ore) + QLatin1Char(':') + Trim(minuti);
}

// Works by position alone, so "05/03/2026" gives "05", "Marzo" and "2026".
TDataDivisa DividiDataScadenza(const QString& data) {
  return {LeftStr(data, 2), NomeMese(MidStr(data, 4, 2)), RightStr(data, 4)};
}

std::optional<QString> ComponiDataEsistente(const QString& giorno, const QString& mese,
                                            const QString& anno) {
  // StrToDate rejects a day that does not exist, such as "31/02/2026".
  const auto data = ComponiDataScadenza(giorno, mese, anno);
  if (!data || !StrToDate(*data)) return std::nullopt;
  return data;
}
