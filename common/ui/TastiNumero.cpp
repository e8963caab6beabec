#include "common/ui/TastiNumero.h"

#include <QKeySequence>
#include <QLineEdit>

#include "common/core/Numeri.h"
#include "common/ui/Controlli.h"
#include "common/ui/Incolla.h"

namespace {
// The characters a number field takes, however they arrive.
bool CarattereNumero(QChar c, bool virgola) {
  return (c >= u'0' && c <= u'9') || (virgola && c == u',');
}

// One of the platform's keys for "paste", which the edit itself acts on.
bool TastoIncolla(const TTasto& t) {
  Qt::Key tasto;
  if (t.Key >= 'A' && t.Key <= 'Z')
    tasto = Qt::Key(Qt::Key_A + (t.Key - 'A'));
  else if (t.Key == vk::Insert)
    tasto = Qt::Key_Insert;
  else if (t.Key >= vk::F1 && t.Key < vk::F1 + 24)
    tasto = Qt::Key(Qt::Key_F1 + (t.Key - vk::F1));
  else
    return false;
  const QKeyCombination premuto(
      t.Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
      tasto);
  for (const QKeySequence& s : QKeySequence::keyBindings(QKeySequence::Paste))
    if (s.count() == 1 && s[0] == premuto) return true;
  return false;
}
}  // namespace

void FiltraTastoNumero(TTasto& t, bool virgola) {
  if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
  if (TastoIncolla(t)) return;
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

void SoloNumero(QLineEdit* edit, bool virgola) {
  RegolaAggiunta(edit, [virgola](QStringView aggiunta) {
    QString tenuta;
    for (QChar c : aggiunta)
      if (CarattereNumero(c, virgola)) tenuta += c;
    return tenuta;
  });
}

void LasciaImporto(QLineEdit* edit) { ScriviTesto(edit, NormalizzaImporto(edit->text(), 4)); }
void LasciaIntero(QLineEdit* edit) { ScriviTesto(edit, NormalizzaIntero(edit->text())); }
