#pragma once
// Small helpers of the shell tests: files as bytes, a store holding a given
// password.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"
#include "tests/harness/Limiti.h"

// The widgets that Tab visits from `primo` on, once round the window.
inline std::vector<QWidget*> OrdineTab(QWidget* primo) {
  std::vector<QWidget*> ordine{primo};
  for (QWidget* w = primo->nextInFocusChain(); w != primo; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) ordine.push_back(w);
  return ordine;
}

// A store as delivered, holding the password as the change window keeps it.
inline QByteArray StoreCon(const QString& password) {
  return "[Accesso]\r\nValore=" + TCrypt::Encripta(password).toLatin1() + "\r\n";
}

inline void ImpostaStore(const QString& password) {
  ScriviFile(ArchivioPassword::Percorso(), StoreCon(password));
}

// Other programs' sections around the store's, with comments, backslashes,
// commas and 8-bit text that a rewrite must keep byte for byte.
inline QByteArray StoreCondiviso(const QString& password, int riempimento = 0) {
  QByteArray t;
  t += "; configurazione condivisa - non modificare\r\n";
  t += "[Percorsi]\r\n";
  t += "Archivio=C:\\Dati\\Quorvel\\\r\n";
  t += "Elenco=uno, due,tre\r\n";
  t += "Nota=Citt\xE0 d'Aosta \xA7 \x80 100\r\n";
  t += "\r\n";
  t += "[Accesso]\r\n";
  t += "; il valore \xE8 cifrato\r\n";
  t += "Valore=" + TCrypt::Encripta(password).toLatin1() + "\r\n";
  t += "Tentativi=3\r\n";
  t += "\r\n";
  t += "[Altro]\r\n";
  for (int i = 0; i < riempimento; ++i)
    t += "Riga" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\r\n";
  t += "Ultima=fine";  // no line end at the end of the file
  return t;
}

// Stores that hold no password to check a typed one against, as a user may
// find them: each is made in place of the store by `prepara`.
struct StoreGuasto {
  const char* nome;
  std::function<void()> prepara;
};
inline std::vector<StoreGuasto> StoriGuasti() {
  const auto togli = [] {
    QFile::remove(ArchivioPassword::Percorso());
    QDir().rmdir(ArchivioPassword::Percorso());
  };
  const auto scrivi = [togli](QByteArray dati) {
    return [togli, dati] {
      togli();
      ScriviFile(ArchivioPassword::Percorso(), dati);
    };
  };
  QByteArray binario;
  for (int i = 0; i < 600; ++i) binario += char((i * 73 + 11) % 256);
  const QByteArray valore = TCrypt::Encripta(QStringLiteral("PRALINEDOROSTE")).toLatin1();
  // The delivered store saved again as UTF-16 by an editor.
  const QString testo =
      QStringLiteral("[Accesso]\r\nValore=") + QString::fromLatin1(valore) + QStringLiteral("\r\n");
  const QByteArray utf16 =
      QByteArray("\xFF\xFE") +
      QByteArray(reinterpret_cast<const char*>(testo.utf16()), testo.size() * 2);
  return {
      {"missing", togli},
      {"empty", scrivi(QByteArray())},
      {"binary", scrivi(binario)},
      {"zeros left by a crash", scrivi(QByteArray(40, '\0'))},
      {"saved as UTF-16", scrivi(utf16)},
      {"without the section", scrivi("[Altro]\r\nValore=" + valore + "\r\n")},
      {"without the key", scrivi("[Accesso]\r\nvalori=" + valore + "\r\nTentativi=3\r\n")},
      {"the key in another section only",
       scrivi("[Accesso]\r\n[Altro]\r\nValore=" + valore + "\r\n")},
      {"an empty value", scrivi("[Accesso]\r\nValore=   \r\n")},
      {"a value that deciphers to blanks",
       scrivi("[Accesso]\r\nValore=" + TCrypt::Encripta(QStringLiteral("  ")).toLatin1() + "\r\n")},
      {"a value that is not hexadecimal", scrivi("[Accesso]\r\nValore=1ADZ4B\r\n")},
      // Cut by one digit: its pairs would decipher to "PRALINEDOROST".
      {"a value with an odd number of digits",
       scrivi("[Accesso]\r\nValore=" + valore.chopped(1) + "\r\n")},
      {"a folder in its place",
       [togli] {
         togli();
         QDir().mkdir(ArchivioPassword::Percorso());
       }},
      // What an open would wait on for ever, or a read read without end.
      {"a pipe in its place",
       [togli] {
         togli();
         mkfifo(QFile::encodeName(ArchivioPassword::Percorso()).constData(), 0600);
       }},
      {"a link to /dev/zero",
       [togli] {
         togli();
         QFile::link(QStringLiteral("/dev/zero"), ArchivioPassword::Percorso());
       }},
      {"a link to /dev/urandom",
       [togli] {
         togli();
         QFile::link(QStringLiteral("/dev/urandom"), ArchivioPassword::Percorso());
       }},
      // Larger than any store: the section comes after 2 MB of other text.
      {"a file larger than a store can be",
       scrivi(QByteArray(2 << 20, ';') + "\r\n[Accesso]\r\nValore=" + valore + "\r\n")},
  };
}
