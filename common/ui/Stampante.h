#pragma once
// The print dialog and the printer, behind a seam: tests decide whether the
// user confirms and send the pages to a PDF file instead of paper.

class QPrinter;
class QWidget;

class IStampa {
 public:
  virtual ~IStampa() = default;
  // Shows the print dialog (printer, copies, pages) for the given printer;
  // true when the user confirms. The printer is then ready to be painted on.
  virtual bool DialogoStampa(QWidget* parent, QPrinter& stampante) = 0;
};

bool EseguiDialogoStampa(QWidget* parent, QPrinter& stampante);

// nullptr restores the real dialog.
void ImpostaStampa(IStampa* s);
