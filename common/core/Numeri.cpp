#include "common/core/Numeri.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/core/Formati.h"
#include "common/core/NumeriEstesi.h"

using Estesi::TEsteso;

namespace {
// The first `quante` significant digits of v > 0, rounded; returns the power
// of ten of the first one.
int Cifre(double v, int quante, char* cifre) {
  char buffer[128];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char* fine = std::to_chars(buffer, buffer + sizeof buffer - 1, v, std::chars_format::scientific,
                             quante - 1)
                   .ptr;
  *fine = '\0';
#else
  const char* fine = buffer + std::snprintf(buffer, sizeof buffer, "%.*e", quante - 1, v);
#endif
  // printf's decimal point follows the process locale: only the digits count.
  int n = 0;
  const char* p = buffer;
  for (; p < fine && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && n < quante) cifre[n++] = *p;
  return p < fine ? std::atoi(p + 1) : 0;
}
}  // namespace

std::optional<QString> ScriviNumero(double valore) {
  if (!std::isfinite(valore)) return std::nullopt;
  if (valore == 0) return QStringLiteral("0");

  // 17 correctly rounded digits decide the rounding half up at 15, except
  // when they end in "50": then the exact binary value decides.
  char esatte[48];
  int esponente = Cifre(std::fabs(valore), 17, esatte);
  if (esatte[15] == '5' && esatte[16] == '0') esponente = Cifre(std::fabs(valore), 40, esatte);
  std::string cifre(esatte, 15);  // fits the short-string buffer
  if (esatte[15] >= '5') {
    int k = 14;
    while (k >= 0 && cifre[k] == '9') cifre[k--] = '0';
    if (k >= 0) {
      ++cifre[k];
    } else {
      cifre.insert(cifre.begin(), '1');
      cifre.pop_back();
      ++esponente;
    }
  }
  // Rounded up, the largest doubles would pass the largest one and read back
  // as no number: they keep the 15 digits that do not.
  static const std::string kMassime = "179769313486231";
  if (esponente > 308 || (esponente == 308 && cifre > kMassime)) {
    cifre = kMassime;
    esponente = 308;
  }
  while (cifre.size() > 1 && cifre.back() == '0') cifre.pop_back();

  // Plain digits whatever the size: a text with an exponent would become
  // "1E15,00" once given its decimals, which reads as no number.
  const QChar separatore = FormatSettings().DecimalSeparator;
  QString r;
  if (valore < 0) r += QLatin1Char('-');
  const int quante = int(cifre.size());
  if (esponente >= 0) {
    const int intere = esponente + 1;
    if (quante <= intere) {
      r += QString::fromLatin1(cifre.data(), quante) + QString(intere - quante, QLatin1Char('0'));
    } else {
      r += QString::fromLatin1(cifre.data(), intere) + separatore +
           QString::fromLatin1(cifre.data() + intere, quante - intere);
    }
  } else {
    r += QLatin1Char('0') + separatore + QString(-esponente - 1, QLatin1Char('0')) +
         QString::fromLatin1(cifre.data(), quante);
  }
  return r;
}

std::optional<double> LeggiNumero(const QString& testo) {
  return Estesi::LeggiNumero<TEsteso>(testo);
}

double Rounder(double X, int D) { return Estesi::Rounder<TEsteso>(X, D); }

std::optional<QString> NormalizzaImportoEsito(const QString& testo, int decimali) {
  return Estesi::NormalizzaImportoEsito<TEsteso>(testo, decimali);
}

QString NormalizzaImporto(const QString& testo, int decimali) {
  return Estesi::NormalizzaImporto<TEsteso>(testo, decimali);
}

QString NormalizzaIntero(const QString& testo) { return Estesi::NormalizzaIntero<TEsteso>(testo); }

EsitoCalcolo Calcola(const QString& prezzo, const QString& percIva, const QString& prezzoConIva) {
  return Estesi::Calcola<TEsteso>(prezzo, percIva, prezzoConIva);
}

EsitoCalcolo Scorpora(const QString& prezzo, const QString& percIva, const QString& prezzoConIva) {
  return Estesi::Scorpora<TEsteso>(prezzo, percIva, prezzoConIva);
}

EsitoValore CalcolaValore(const QString& costo, const QString& giacenza, const QString& valore) {
  return Estesi::CalcolaValore<TEsteso>(costo, giacenza, valore);
}
