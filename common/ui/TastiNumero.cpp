#include "common/ui/TastiNumero.h"

#include <QLineEdit>
#include <QValidator>

namespace {
// The characters a number field takes, however they arrive.
bool CarattereNumero(QChar c, bool virgola) {
  return (c >= u'0' && c <= u'9') || (virgola && c == u',');
}
}  // namespace

void FiltraTastoNumero(TTasto& t, bool virgola) {
  if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
  if (t.Key == 0 && CarattereNumero(t.KeyChar, virgola)) return;
  t.Key = 0;
  t.KeyChar = QChar();
}

void TastoNumeroORitorno(TTasto& t, bool virgola, const std::function<void()>& avanti) {
  if (t.Key == vk::Return) {
    avanti();
    return;
  }
  FiltraTastoNumero(t, virgola);
}

namespace {

// Judges each change against the text before it: what the change adds keeps
// only the characters the keys take. A change with no undo step behind it is
// the program's (setText clears the steps) and stays whole.
class TValidatoreNumero : public QValidator {
 public:
  TValidatoreNumero(QLineEdit* edit, bool virgola)
      : QValidator(edit), edit_(edit), virgola_(virgola), prima_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { prima_ = t; });
  }

  State validate(QString& testo, int& cursore) const override {
    if (!edit_->isUndoAvailable()) return Acceptable;
    qsizetype inizio = 0;
    while (inizio < prima_.size() && inizio < testo.size() && prima_[inizio] == testo[inizio])
      ++inizio;
    qsizetype fine = 0;
    while (fine < prima_.size() - inizio && fine < testo.size() - inizio &&
           prima_[prima_.size() - 1 - fine] == testo[testo.size() - 1 - fine])
      ++fine;
    QString tenuto;
    for (QChar c : QStringView(testo).mid(inizio, testo.size() - inizio - fine))
      if (CarattereNumero(c, virgola_)) tenuto += c;
    if (tenuto.size() == testo.size() - inizio - fine) return Acceptable;
    testo = testo.left(inizio) + tenuto + testo.right(fine);
    cursore = int(inizio + tenuto.size());
    return Acceptable;
  }

 private:
  QLineEdit* edit_;
  bool virgola_;
  QString prima_;
};

}  // namespace

void SoloNumero(QLineEdit* edit, bool virgola) {
  edit->setValidator(new TValidatoreNumero(edit, virgola));
}
