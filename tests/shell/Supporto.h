#pragma once
// Small helpers of the shell tests: files as bytes, a store holding a given
// password.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QWidget>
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
  for (int i = 0; i < riempimento; ++i) t += "Riga" + QByteArray::number(i) + "=" + QByteArray(40, 'x') + "\r\n";
  t += "Ultima=fine";  // no line end at the end of the file
  return t;
}
