#pragma once
// Hands a file path or a web or mail address to the system's default
// application, through QDesktopServices. Callers put double quotes around
// paths and the mail and search addresses; the opener takes the target
// without them. A file goes as a file URL (its blanks, quotes and a leading
// "-" are part of the path, never a word or an option of a launcher); a web
// or mail address goes as it is. No shell ever sees either.

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

class TMisc {
 public:
  // No result, no message: a target that nothing opens is ignored.
  static void Open(const QString& target);

  // What the opener is given: the target without the callers' quotes; an
  // http, https or mailto address as it is, anything else a local file (a
  // relative path taken from the current folder). An empty target gives an
  // empty URL, which opens nothing.
  static QUrl Indirizzo(const QString& target);

  // How the URL is handed to the system. Tests record instead of opening.
  using Avvio = std::function<void(const QString& target, const QUrl& indirizzo)>;
  static void ImpostaAvvio(Avvio a);  // an empty function restores the real start
};

// An address with a query (a web search, a mail link's subject and body),
// built so that each value arrives exactly as given: in UTF-8, every
// character but letters, digits and "-._~" percent-encoded, "&", "#", "+",
// "=" and blanks included.
QString IndirizzoConParametri(const QString& base,
                              const QList<std::pair<QString, QString>>& parametri);
