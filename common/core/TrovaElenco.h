#pragma once
// The quick find of the list windows.

#include <QString>
#include <QStringList>
#include <functional>

struct TEsitoTrova {
  bool listaVuota = false;  // nothing was done: the window shows its message
  int selezione = -1;       // the line to select
  QString chiave;           // the key to keep as the window class's last key
};

// A new key (differing from the last key) is tried from line 0 on; the same
// key again goes on after the selected line, wraps from the last line to the
// first and tests the selected line last. The key is the typed text with A-Z
// lowered, not trimmed; an empty key is found nowhere. Without a hit the
// selection stays (-1 becomes 0).
TEsitoTrova TrovaInElenco(int conta, const std::function<QString(int)>& riga, int selezionato,
                          const QString& testo, const QString& ultimaChiave);
TEsitoTrova TrovaInElenco(const QStringList& righe, int selezionato, const QString& testo,
                          const QString& ultimaChiave);
