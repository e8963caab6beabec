#pragma once
// The pieces of an exported spreadsheet file, for comparing whole files.

#include <QByteArray>

namespace Excel {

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
         "</x:ExcelWorkbook></xml><![endif]--><style>.t{mso-number-format:\"\\@\";}</style></head>"
         "<body><table x:str>";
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

// An unmarked data cell: a number text in a number column, or an empty cell.
inline QByteArray Numero(const QByteArray& testo) {
  return "<td style=\"text-align: left;\">" + testo + "</td>";
}

}  // namespace Excel
