#include "common/ui/OpenURL.h"

#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

namespace {
TMisc::Avvio& avvio() {
  static TMisc::Avvio a;
  return a;
}
}  // namespace

QString TMisc::Programma() {
#ifdef Q_OS_MACOS
  return QStringLiteral("open");
#else
  return QStringLiteral("xdg-open");
#endif
}

QString TMisc::Argomento(const QString& target) {
  QString argomento = target;
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"'))
    argomento = target.mid(1, target.size() - 2);
  if (argomento.startsWith(QLatin1Char('-'))) argomento.prepend(QStringLiteral("./"));
  return argomento;
}

void TMisc::Open(const QString& target) {
  const QString programma = Programma();
  const QStringList argomenti{Argomento(target)};
  if (avvio()) {
    avvio()(target, programma, argomenti);
    return;
  }
  // Started directly with an argument list: quotes, $(...), backquotes and
  // backslashes in a product name or a path reach the opener as they are.
  QProcess::startDetached(programma, argomenti);
}

void TMisc::ImpostaAvvio(Avvio a) { avvio() = std::move(a); }

QString IndirizzoConParametri(const QString& base,
                              const QList<std::pair<QString, QString>>& parametri) {
  QUrl indirizzo(base);
  QUrlQuery domanda;
  // QUrlQuery leaves "+" as it is, which a web server reads as a blank: the
  // values go in already encoded.
  for (const auto& [chiave, valore] : parametri)
    domanda.addQueryItem(chiave, QString::fromLatin1(QUrl::toPercentEncoding(valore)));
  indirizzo.setQuery(domanda);
  return indirizzo.toString(QUrl::FullyEncoded);
}
