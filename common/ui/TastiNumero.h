#pragma once
// The keys a number edit takes: digits, Backspace, Delete, Left and Right,
// and the comma where the number has decimals; and the keyboard's paste
// (Ctrl+V, Shift+Insert: the platform's own keys for it), which pastes as
// the menu's "Incolla" does, through SoloNumero. Any other key is refused
// (its code and its character both cleared).

#include <functional>

#include "common/ui/Eventi.h"

void FiltraTastoNumero(TTasto& t, bool virgola);

// A number edit's key: Return calls `avanti` (the edit's next control), any
// other key goes through FiltraTastoNumero.
void TastoNumeroORitorno(TTasto& t, bool virgola, const std::function<void()>& avanti);

class QLineEdit;

// The same rule for text that arrives any other way (pasted from the menu or
// with the keyboard, dropped, inserted): what the user adds keeps only the
// characters the keys would take. What was there before, and what the program
// writes, stays as it is.
void SoloNumero(QLineEdit* edit, bool virgola);

// A number edit's leaving rule: its text in its stored form, an amount at
// four decimals (NormalizzaImporto) or a whole number (NormalizzaIntero).
void LasciaImporto(QLineEdit* edit);
void LasciaIntero(QLineEdit* edit);
