#pragma once
// The keys a number edit takes: digits, Backspace, Delete, Left and Right,
// and the comma where the number has decimals. Any other key is refused
// (its code and its character both cleared).

#include "common/ui/Eventi.h"

void FiltraTastoNumero(TTasto& t, bool virgola);
