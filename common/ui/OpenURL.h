#pragma once
// Hands a file path or a web or mail address to the system's default
// application. Callers put double quotes around paths and the mail and
// search addresses; the opener receives the target without them, as one
// argument, and no shell ever sees it.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class TMisc {
 public:
  // No result, no message: a target that nothing opens is ignored.
  static void Open(const QString& target);

  // The argument the opener receives: the target without the callers' quotes;
  // a target beginning with "-" (a relative path) gets "./" before it, so the
  // opener never takes it for one of its options.
  static QString Argomento(const QString& target);
  // "open" on macOS, "xdg-open" elsewhere.
  static QString Programma();

  // How the opener program is started. Tests record instead of starting it.
  using Avvio = std::function<void(const QString& target, const QString& programma,
                                   const QStringList& argomenti)>;
  static void ImpostaAvvio(Avvio a);  // an empty function restores the real start
};

// An address with a query (a web search, a mail link's subject and body),
// built so that each value arrives exactly as given: in UTF-8, every
// character but letters, digits and "-._~" percent-encoded, "&", "#", "+",
// "=" and blanks included.
QString IndirizzoConParametri(const QString& base,
                              const QList<std::pair<QString, QString>>& parametri);
