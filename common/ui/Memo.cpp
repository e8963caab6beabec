/*
 * Stores text with LF line ends inside the box and gives it back with CR LF.
 */
#include "common/ui/Memo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TMemo::SetText(const QString& testo) {
  QString righe = testo;
  // CR LF goes first, or its CR would become a second line end.
  righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  righe.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setPlainText(righe);
}

QString TMemo::Text() const {
  QString testo = toPlainText();
  testo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return testo;
}
