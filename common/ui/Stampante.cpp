/*
 * Routes the print dialog through a replaceable IStampa: EseguiDialogoStampa uses the one given to
 * ImpostaStampa, or a QPrintDialog when none is set.
 */
#include "common/ui/Stampante.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class StampaReale : public IStampa {
 public:
  bool DialogoStampa(QWidget* parent, QPrinter& stampante) override {
    QPrintDialog dlg(&stampante, parent);
    return dlg.exec() == QDialog::Accepted;
  }
};

IStampa*& attuale() {
  // Starts null, which stands for the real dialog.
  static IStampa* s = nullptr;
  return s;
}

}  // namespace

void ImpostaStampa(IStampa* s) { attuale() = s; }

bool EseguiDialogoStampa(QWidget* parent, QPrinter& stampante) {
  static StampaReale reale;
  return (attuale() ? attuale() : &reale)->DialogoStampa(parent, stampante);
}
