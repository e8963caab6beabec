#include "common/ui/Incolla.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QValidator>

#include "common/core/Testo.h"

namespace {

// Judges each change against the text before it: the part that differs is
// what the change adds, and only that goes through the rule.
class TValidatoreAggiunta : public QValidator {
 public:
  TValidatoreAggiunta(QLineEdit* edit, TRegolaAggiunta regola)
      : QValidator(edit), edit_(edit), regola_(std::move(regola)), prima_(edit->text()) {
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
    const QStringView aggiunta = QStringView(testo).mid(inizio, testo.size() - inizio - fine);
    const QString tenuta = regola_(aggiunta);
    if (tenuta == aggiunta) return Acceptable;
    testo = testo.left(inizio) + tenuta + testo.right(fine);
    cursore = int(inizio + tenuta.size());
    return Acceptable;
  }

 private:
  QLineEdit* edit_;
  TRegolaAggiunta regola_;
  QString prima_;
};

// Gives SuUnaRiga to each one-line edit without a rule as it is first
// polished, which every widget is before it is shown.
class TFiltroUnaRiga : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Polish)
      if (auto* edit = qobject_cast<QLineEdit*>(o); edit && !edit->validator()) SuUnaRiga(edit);
    return false;
  }
};

}  // namespace

void RegolaAggiunta(QLineEdit* edit, TRegolaAggiunta regola) {
  edit->setValidator(new TValidatoreAggiunta(edit, std::move(regola)));
}

void SuUnaRiga(QLineEdit* edit) {
  RegolaAggiunta(edit, [](QStringView aggiunta) { return ControlliInBianco(aggiunta.toString()); });
}

void SuUnaRigaOvunque() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  for (QObject* c : app->children())
    if (dynamic_cast<TFiltroUnaRiga*>(c)) return;
  app->installEventFilter(new TFiltroUnaRiga(app));
}
