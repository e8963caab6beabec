#pragma once
// A multi-line text box whose text reads back as it was written: lines
// joined by CR LF, whatever line ends the text was given with.

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMemo(QWidget* parent = nullptr);

  // CR LF, LF or a lone CR end a line.
  void SetText(const QString& testo);
  // The lines joined by CR LF.
  QString Text() const;
};
