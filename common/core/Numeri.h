#pragma once
// Numbers live as text with a decimal comma (FormatSettings().DecimalSeparator)
// and no thousands separator. These are the rules for reading and writing such
// texts, the rounding, the normalisation of the card's number fields and the
// card's three calculations. Rounding and the calculations work in extended
// precision (a 64-bit significand), which decides the last decimal of
// halfway cases.

#include <QString>
#include <optional>

// Spaces, optional sign, digits, optional separator and digits (at least one
// digit or the separator), optional exponent (E or e, sign, digits), spaces.
// Anything else, or a magnitude beyond the range of a double, gives nothing.
std::optional<double> LeggiNumero(const QString& testo);

// 15 significant digits, shortest form, separator only for a fraction, in
// plain digits at every size (1500000000000000, 0,000001): what it writes
// reads back as the same number. Nothing for a value that is not finite (a
// sum or a product beyond the range of a double, or no number at all): no
// text reads back as it, so it is a value that fits nowhere.
std::optional<QString> ScriviNumero(double valore);

// Half up at D decimals for X >= 0 (on the double X really is, so 1,525 gives
// 1,52); the nearest multiple for X < 0, half away from zero.
double Rounder(double X, int D);

// The stored form of a money text: rounded to `decimali`, at least two
// decimals; blank gives "0,00". Nothing when the text is not a number.
std::optional<QString> NormalizzaImportoEsito(const QString& testo, int decimali);
// On leaving a field: a text that is not a number gives "0,00".
QString NormalizzaImporto(const QString& testo, int decimali);
// A whole-number text: rounded to a whole number; blank or not a number gives "0".
QString NormalizzaIntero(const QString& testo);

// What an empty money field and an empty whole-number field of a card show.
inline const QString kZeroImporto = QStringLiteral("0,00");
inline const QString kZero = QStringLiteral("0");

// The card's calculations take the texts of its edits and give the texts the
// edits show afterwards. `valido` is false when an input was not a number, or
// when a text would not fit the field of the product record that keeps it
// (`fuoriCampo`: cut there, it would be another number or none; so does a
// result beyond the range of a double, which no text holds): the texts are
// then the zeroed ones and the window warns.
struct EsitoCalcolo {
  bool valido;
  QString prezzo, percIva, prezzoConIva;
  bool fuoriCampo = false;
};
struct EsitoValore {
  bool valido;
  QString costo, giacenza, valore;
  bool fuoriCampo = false;
};

// "Calcola": price with VAT = price + price x rate / 100, two decimals.
EsitoCalcolo Calcola(const QString& prezzo, const QString& percIva, const QString& prezzoConIva);
// "Scorpora": price = price with VAT x 100 / (100 + rate), two decimals.
EsitoCalcolo Scorpora(const QString& prezzo, const QString& percIva, const QString& prezzoConIva);
// "Calcola valore": value = cost x stock, two decimals.
EsitoValore CalcolaValore(const QString& costo, const QString& giacenza, const QString& valore);
