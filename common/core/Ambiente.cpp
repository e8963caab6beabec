/*
 * Keeps two overrides in function-local statics, a program folder and a clock function, and falls
 * back to the executable's folder and the system clock whenever either is empty.
 */
#include "common/core/Ambiente.h"

#include <QCoreApplication>
#include <QDir>

namespace Ambiente {
namespace {
QString& cartellaImpostata() {
  static QString c;
  return c;
}
std::function<QDateTime()>& orologio() {
  static std::function<QDateTime()> o;
  return o;
}
}  // namespace

QString CartellaProgramma() {
  QString c = cartellaImpostata();
  if (c.isEmpty()) c = QCoreApplication::applicationDirPath();
  // Separators are made forward and one trailing slash is added, so PercorsoProgramma can append a
  // bare name: "C:\app" gives "C:/app/".
  c = QDir::fromNativeSeparators(c);
  if (!c.endsWith('/')) c += '/';
  return c;
}

QString PercorsoProgramma(const QString& nomeFile) { return CartellaProgramma() + nomeFile; }

void ImpostaCartellaProgramma(const QString& cartella) { cartellaImpostata() = cartella; }

QDateTime Adesso() {
  if (orologio()) return orologio()();
  return QDateTime::currentDateTime();
}

QDate Oggi() { return Adesso().date(); }

QTime OraAttuale() { return Adesso().time(); }

void ImpostaOrologio(std::function<QDateTime()> o) { orologio() = std::move(o); }

}  // namespace Ambiente
