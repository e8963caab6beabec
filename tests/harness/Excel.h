#pragma once
// The pieces of an exported spreadsheet file, for comparing whole files.

#include <QByteArray>

namespace Excel {

// Excel's number formats of the header, by decimals: ".n0" "0", ".n1" "0.0",
// ... ".n15" with fifteen decimals.
inline QByteArray FormatiNumeri() {
  QByteArray f = ".n0{mso-number-format:\"0\";}";
  for (int d = 1; d <= 15; ++d)
    f += ".n" + QByteArray::number(d) + "{mso-number-format:\"0\\." + QByteArray(d, '0') + "\";}";
  return f;
}

// The header of every export, up to the title row, for the sheet `foglio`.
inline QByteArray Intestazione(const QByteArray& foglio) {
  return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
         "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
         "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
         "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
         "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>" +
         foglio +
         "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
         "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
         "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>"
         "False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
         "</x:ExcelWorkbook></xml><style>.t{mso-number-format:\"\\@\";}" +
         FormatiNumeri() + "</style><![endif]--></head><body><table x:str>";
}

inline const QByteArray kFine = "</table></body></html>";

inline QByteArray Titolo(const QByteArray& testo, int larghezza) {
  return "<td style=\"text-align: left; font-weight: bold;\" width=" +
         QByteArray::number(larghezza) + ">" + testo + "</td>";
}

// A data cell of a text column: marked as text unless it is empty.
inline QByteArray Dato(const QByteArray& testo) {
  if (testo.isEmpty()) return "<td style=\"text-align: left;\"></td>";
  return "<td class=t style=\"text-align: left;\" sdnum=\"1040;0;@\">" + testo + "</td>";
}

// A number cell as the file holds it: its value, its decimals, its text.
inline QByteArray CellaNumero(const QByteArray& valore, int decimali, const QByteArray& testo) {
  const QByteArray formato = decimali > 0 ? "0." + QByteArray(decimali, '0') : "0";
  return "<td class=n" + QByteArray::number(decimali) + " style=\"text-align: left;\" sdval=\"" +
         valore + "\" sdnum=\"1033;0;" + formato + "\" x:num=\"" + valore + "\">" + testo + "</td>";
}

// A data cell of a number column: a number text written with its value and
// a format with its decimals (for texts without zeros in front, "12,50",
// "-3"), or an empty cell, unmarked.
inline QByteArray Numero(const QByteArray& testo) {
  if (testo.isEmpty()) return "<td style=\"text-align: left;\"></td>";
  QByteArray valore = testo;
  valore.replace(',', '.');
  const qsizetype virgola = testo.indexOf(',');
  return CellaNumero(valore, virgola < 0 ? 0 : int(testo.size() - virgola - 1), testo);
}

}  // namespace Excel
