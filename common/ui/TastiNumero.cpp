/*
 * Keeps number edits to digits, plus the comma for amounts, for typed keys through
 * FiltraTastoNumero and for text added any other way through SoloNumero. On leaving, LasciaImporto
 * and LasciaIntero rewrite the text in its stored form.
 */
#include "common/ui/TastiNumero.h"

#include <QLineEdit>

#include "common/core/Numeri.h"
#include "common/ui/Controlli.h"
#include "common/ui/Incolla.h"

namespace {
// The characters a number field takes, however they arrive.
bool CarattereNumero(QChar c, bool virgola) {
  return (c >= u'0' && c <= u'9') || (virgola && c == u',');
}
}  // namespace

void FiltraTastoNumero(TTasto& t, bool virgola) {
  if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
  // The edit itself acts on the paste.
  if (t.Incolla) return;
  // Only a character event, with code 0, passes, and only with an allowed character: '5' passes,
  // while 'a', or ',' in a whole-number field, is refused.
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
  // For example, pasting "1.234,5a" into an amount field keeps "1234,5", and into a whole-number
  // field "12345".
  RegolaAggiunta(edit, [virgola](QStringView aggiunta) {
    QString tenuta;
    for (QChar c : aggiunta)
      if (CarattereNumero(c, virgola)) tenuta += c;
    return tenuta;
  });
}

// Amounts are normalised to four decimals.
void LasciaImporto(QLineEdit* edit) { ScriviTesto(edit, NormalizzaImporto(edit->text(), 4)); }
void LasciaIntero(QLineEdit* edit) { ScriviTesto(edit, NormalizzaIntero(edit->text())); }
