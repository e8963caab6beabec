#include "common/ui/TastiNumero.h"

void FiltraTastoNumero(TTasto& t, bool virgola) {
  if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
  if (t.Key == 0 && t.KeyChar >= u'0' && t.KeyChar <= u'9') return;
  if (t.Key == 0 && virgola && t.KeyChar == u',') return;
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
