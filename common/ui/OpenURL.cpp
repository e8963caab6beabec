#include "common/ui/OpenURL.h"

#include <QProcess>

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
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"'))
    return target.mid(1, target.size() - 2);
  return target;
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
