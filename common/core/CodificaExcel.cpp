#include "common/core/CodificaExcel.h"

#include "common/core/Cp1252.h"

#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The characters below 0x100 that are written as their own byte: all but
// the controls, the three that HTML reads as markup, 0x7F-0x9F (controls;
// Windows-1252 has other characters at 0x80-0x9F), and the blank, which
// HTML would merge with the blanks next to it.
constexpr auto kDiretto = [] {
  std::array<bool, 256> t{};
  for (int c = 0x21; c < 0x100; ++c) t[c] = c < 0x7F || c >= 0xA0;
  t['&'] = t['<'] = t['>'] = false;
  return t;
}();

// What XML and HTML forbid in a document, as a character or as a reference:
// the controls but tab, LF and CR (the C1 controls include the five code
// points Windows-1252 leaves undefined), and the non-characters.
constexpr bool Vietato(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F) ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// How each byte of a Windows-1252 text is written (what it reads as, put
// through the rules above): as itself, as a blank (the blank and what the
// file may not hold: the controls but tab, LF and CR, 0x7F and the five
// bytes with no character), as a reference (tab, LF, CR) or as markup.
enum ModoByte : unsigned char { kStesso, kBlank, kRiferimento, kMarkup };
constexpr auto kModoByte = [] {
  std::array<ModoByte, 256> t{};
  for (int b = 0; b < 0x100; ++b) t[b] = kStesso;
  for (int b = 0; b < 0x20; ++b) t[b] = kBlank;
  t['\t'] = t['\n'] = t['\r'] = kRiferimento;
  for (int b : {0x20, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) t[b] = kBlank;
  t['&'] = t['<'] = t['>'] = kMarkup;
  return t;
}();

// A cell without what would be written as blanks at either end: the
// characters up to the blank (tab, CR and LF too) and those the file may not
// hold. So a cell ending in a control character ends with its last character.
TTestoCella TrimEsportato(TTestoCella s) {
  qsizetype a = 0, b = s.size();
  if (s.Byte()) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.Byte8());
    auto blank = [](unsigned char c) { return c <= 0x20 || kModoByte[c] == kBlank; };
    while (a < b && blank(p[a])) ++a;
    while (b > a && blank(p[b - 1])) --b;
    return TTestoCella::Cp1252(s.Byte8() + a, b - a);
  }
  const char16_t* p = s.Utf16();
  // The length (1 or 2) of the character at i, or before i going back, when
  // it is written as a blank; 0 otherwise.
  auto blankDa = [p](qsizetype i, qsizetype fine) -> qsizetype {
    if (p[i] <= 0x20 || Vietato(p[i])) return 1;
    if (QChar::isHighSurrogate(p[i]) && i + 1 < fine && QChar::isLowSurrogate(p[i + 1]))
      return Vietato(QChar::surrogateToUcs4(p[i], p[i + 1])) ? 2 : 0;
    return 0;
  };
  auto blankFino = [p](qsizetype i, qsizetype inizio) -> qsizetype {
    if (p[i - 1] <= 0x20 || Vietato(p[i - 1])) return 1;
    if (QChar::isLowSurrogate(p[i - 1]) && i - 2 >= inizio && QChar::isHighSurrogate(p[i - 2]))
      return Vietato(QChar::surrogateToUcs4(p[i - 2], p[i - 1])) ? 2 : 0;
    return 0;
  };
  while (a < b) {
    const qsizetype k = blankDa(a, b);
    if (k == 0) break;
    a += k;
  }
  while (b > a) {
    const qsizetype k = blankFino(b, a);
    if (k == 0) break;
    b -= k;
  }
  return TTestoCella(QStringView(p + a, b - a));
}

// A number text as the program writes amounts and quantities: an optional
// minus, digits and at most one decimal comma, with a digit somewhere. The
// sheet reads it as a number and nothing else; any other text in a number
// column is marked as text, so it cannot become a formula.
template <class C>
bool TestoNumero(const C* p, qsizetype n) {
  qsizetype i = n > 0 && p[0] == '-' ? 1 : 0;
  bool cifra = false, virgola = false;
  for (; i < n; ++i) {
    if (p[i] >= '0' && p[i] <= '9')
      cifra = true;
    else if (p[i] == ',' && !virgola)
      virgola = true;
    else
      return false;
  }
  return cifra;
}
bool TestoNumero(TTestoCella s) {
  return s.Byte() ? TestoNumero(s.Byte8(), s.size()) : TestoNumero(s.Utf16(), s.size());
}

// The most decimals a number cell's format shows: the fifteen significant
// digits a number text of the program's holds at most, after a point.
constexpr int kMassimoDecimali = 15;

// At most 10 bytes per UTF-16 unit ("&#1114111;" for a surrogate pair), 5
// per byte ("&#32;").
size_t Massimo(qsizetype n) { return size_t(n) * 10; }

// A numeric character reference at d; returns the end.
char* Riferimento(char* d, char32_t codice) {
  *d++ = '&';
  *d++ = '#';
  d = std::to_chars(d, d + 10, static_cast<std::uint32_t>(codice)).ptr;
  *d++ = ';';
  return d;
}

// Copies the run of printable ASCII characters at p (not "&", "<", ">",
// and no blank after a blank: those are what Codifica turns into
// references) as bytes to d, eight at a time, and returns its length; d
// has room for 8 bytes past the run. Most cells are such runs.
qsizetype CopiaSemplici(char* d, const char16_t* p, const char16_t* fine, bool dopoBlank) {
  const char16_t* const inizio = p;
#ifdef __SSE2__
  const __m128i blank = _mm_set1_epi16(' ');
  __m128i prima = dopoBlank ? blank : _mm_setzero_si128();  // the unit before, in lane 7
  while (fine - p >= 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed compares: units from 0x8000 up read as negative and fail.
    __m128i semplice = _mm_and_si128(_mm_cmpgt_epi16(v, _mm_set1_epi16(0x1F)),
                                     _mm_cmplt_epi16(v, _mm_set1_epi16(0x7F)));
    const __m128i markup = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('&')),
                                        _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('<')),
                                                     _mm_cmpeq_epi16(v, _mm_set1_epi16('>'))));
    const __m128i precedente = _mm_or_si128(_mm_slli_si128(v, 2), _mm_srli_si128(prima, 14));
    const __m128i doppio =
        _mm_and_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(precedente, blank));
    semplice = _mm_andnot_si128(_mm_or_si128(markup, doppio), semplice);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(v, v));
    const unsigned maschera = unsigned(_mm_movemask_epi8(semplice));
    if (maschera != 0xFFFF) return (p - inizio) + std::countr_one(maschera) / 2;
    d += 8;
    p += 8;
    prima = v;
  }
  dopoBlank = p > inizio ? p[-1] == ' ' : dopoBlank;
#endif
  for (; p < fine; ++p) {
    const char16_t c = *p;
    if (c < 0x20 || c > 0x7E || c == '&' || c == '<' || c == '>' || (c == ' ' && dopoBlank)) break;
    *d++ = char(c);
    dopoBlank = c == ' ';
  }
  return p - inizio;
}

// What both encoders write for one character that is no part of a run: a
// blank (a reference after a blank, so a run keeps its length) or a markup
// character (its entity). Each returns the end.
char* Blank(char* d, bool& dopoBlank) {
  if (dopoBlank)
    d = Riferimento(d, U' ');
  else
    *d++ = ' ';
  dopoBlank = true;
  return d;
}
char* Markup(char* d, char32_t c) {
  if (c == '&') return std::copy_n("&amp;", 5, d);
  return std::copy_n(c == '<' ? "&lt;" : "&gt;", 4, d);
}

// The loop of both encoders: the runs `copia` writes as they stand, and in
// between one character at a time by `uno`, which moves p past it. Returns
// the end.
template <class U, class Copia, class Uno>
char* CodificaPerTratti(char* d, const U* p, qsizetype n, Copia copia, Uno uno) {
  const U* const fine = p + n;
  bool dopoBlank = false;
  while (p < fine) {
    if (const qsizetype k = copia(d, p, fine, dopoBlank)) {
      d += k;
      p += k;
      dopoBlank = p[-1] == ' ';
    } else {
      d = uno(d, p, fine, dopoBlank);
    }
  }
  return d;
}

// Writes the text at d and returns the end.
char* Codifica(char* d, const char16_t* p, qsizetype n) {
  return CodificaPerTratti(
      d, p, n,
      [](char* d, const char16_t* p, const char16_t* fine, bool dopoBlank) {
        return CopiaSemplici(d, p, fine, dopoBlank);
      },
      [](char* d, const char16_t*& p, const char16_t* fine, bool& dopoBlank) {
        char32_t c = *p++;
        if (c < 0x100 && kDiretto[c]) {
          *d++ = char(c);
          dopoBlank = false;
          return d;
        }
        if (QChar::isHighSurrogate(c) && p < fine && QChar::isLowSurrogate(*p))
          c = QChar::surrogateToUcs4(char16_t(c), *p++);
        else if (QChar::isSurrogate(c))
          c = 0xFFFD;  // half a pair is no character
        // A character the file may not hold is a blank, so nothing runs together.
        if (Vietato(c)) c = ' ';
        if (c == ' ') return Blank(d, dopoBlank);
        dopoBlank = false;
        if (c == '&' || c == '<' || c == '>') return Markup(d, c);
        if (const int b = c >= 0x80 ? ByteCp1252(c) : -1; b >= 0) {
          *d++ = char(b);
          return d;
        }
        return Riferimento(d, c);  // tab, LF, CR, and what Windows-1252 lacks
      });
}

// CopiaSemplici for bytes: the run written as it stands (printable ASCII
// but markup, the bytes from 0x80 that have a character, a blank not after
// a blank), sixteen at a time; d has room for 16 bytes past the run.
qsizetype CopiaSempliciByte(char* d, const unsigned char* p, const unsigned char* fine,
                            bool dopoBlank) {
  const unsigned char* const inizio = p;
#ifdef __SSE2__
  const __m128i blank = _mm_set1_epi8(' ');
  __m128i prima = dopoBlank ? blank : _mm_setzero_si128();  // the byte before, in lane 15
  while (fine - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed compares: bytes from 0x80 up read as negative.
    const __m128i ascii = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x1F)),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8(0x7F)));
    const __m128i senza =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0x81))),
                                  _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0x8D)))),
                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0x8F))),
                                               _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0x90)))),
                                  _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0x9D)))));
    __m128i semplice =
        _mm_or_si128(ascii, _mm_andnot_si128(senza, _mm_cmplt_epi8(v, _mm_setzero_si128())));
    const __m128i markup = _mm_or_si128(
        _mm_cmpeq_epi8(v, _mm_set1_epi8('&')),
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('>'))));
    const __m128i precedente = _mm_or_si128(_mm_slli_si128(v, 1), _mm_srli_si128(prima, 15));
    const __m128i doppio =
        _mm_and_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(precedente, blank));
    semplice = _mm_andnot_si128(_mm_or_si128(markup, doppio), semplice);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v);
    const unsigned maschera = unsigned(_mm_movemask_epi8(semplice));
    if (maschera != 0xFFFF) return (p - inizio) + std::countr_one(maschera);
    d += 16;
    p += 16;
    prima = v;
  }
  dopoBlank = p > inizio ? p[-1] == ' ' : dopoBlank;
#endif
  for (; p < fine; ++p) {
    const unsigned char b = *p;
    if (b == ' ' ? dopoBlank : kModoByte[b] != kStesso) break;
    *d++ = char(b);
    dopoBlank = b == ' ';
  }
  return p - inizio;
}

// Codifica for Windows-1252 bytes: the bytes the text's characters would give.
char* CodificaByte(char* d, const unsigned char* p, qsizetype n) {
  return CodificaPerTratti(
      d, p, n,
      [](char* d, const unsigned char* p, const unsigned char* fine, bool dopoBlank) {
        return CopiaSempliciByte(d, p, fine, dopoBlank);
      },
      [](char* d, const unsigned char*& p, const unsigned char*, bool& dopoBlank) {
        const unsigned char b = *p++;
        if (kModoByte[b] == kBlank) return Blank(d, dopoBlank);
        dopoBlank = false;
        switch (kModoByte[b]) {
          case kRiferimento: return Riferimento(d, b);
          case kMarkup: return Markup(d, b);
          default: *d++ = char(b); return d;
        }
      });
}

constexpr char kApriTesto[] = "<td class=t style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr char kChiudi[] = "</td>";

// The bytes of a number cell beyond four per character of its text.
constexpr size_t kMassimoCellaNumero = 160 + kMassimoDecimali;

// The cell of a number text (TestoNumero) at d; returns the end. The value
// goes to LibreOffice (`sdval`) and to Excel (`x:num`) with a point before
// the decimals and no zeros in front, so no language reads it otherwise;
// the format has as many decimals as the text (at most kMassimoDecimali):
// LibreOffice's `sdnum` coded in English (1033), shown in the sheet's own
// language, and Excel's class of the same name. The text shown is the
// program's, which holds only digits, a comma and a minus: no escaping.
template <class C>
char* CellaNumero(char* d, const C* p, qsizetype n) {
  const C* const fine = p + n;
  const C* intero = p + (*p == '-');
  const C* virgola = intero;
  while (virgola < fine && *virgola != ',') ++virgola;
  const int decimali = std::min(virgola < fine ? int(fine - virgola - 1) : 0, kMassimoDecimali);

  static constexpr char kApri[] = "<td class=n";
  static constexpr char kStile[] = " style=\"text-align: left;\" sdval=\"";
  static constexpr char kFormato[] = "\" sdnum=\"1033;0;0";
  static constexpr char kNumero[] = "\" x:num=\"";
  d = std::copy_n(kApri, sizeof kApri - 1, d);
  d = std::to_chars(d, d + 2, decimali).ptr;
  d = std::copy_n(kStile, sizeof kStile - 1, d);
  // The value, written once and copied.
  char* const valore = d;
  if (intero != p) *d++ = '-';
  while (virgola - intero > 1 && *intero == '0') ++intero;
  if (intero == virgola) *d++ = '0';
  for (; intero < virgola; ++intero) *d++ = char(*intero);
  if (virgola + 1 < fine) {
    *d++ = '.';
    for (const C* c = virgola + 1; c < fine; ++c) *d++ = char(*c);
  }
  const size_t lunghezzaValore = size_t(d - valore);
  d = std::copy_n(kFormato, sizeof kFormato - 1, d);
  if (decimali > 0) {
    *d++ = '.';
    d = std::fill_n(d, decimali, '0');
  }
  d = std::copy_n(kNumero, sizeof kNumero - 1, d);
  d = std::copy_n(valore, lunghezzaValore, d);
  *d++ = '"';
  *d++ = '>';
  for (const C* c = p; c < fine; ++c) *d++ = char(*c);
  return std::copy_n(kChiudi, sizeof kChiudi - 1, d);
}

// A text at d, escaped and converted to Windows-1252; returns the end.
char* ScriviTesto(char* d, TTestoCella s) {
  return s.Byte() ? CodificaByte(d, reinterpret_cast<const unsigned char*>(s.Byte8()), s.size())
                  : Codifica(d, s.Utf16(), s.size());
}

// A text cell: its start tag, the text escaped, the end tag.
void Dato(TBloccoByte& b, TTestoCella s) {
  char* d = b.Spazio(sizeof kApriTesto + sizeof kChiudi + Massimo(s.size()));
  d = std::copy_n(kApriTesto, sizeof kApriTesto - 1, d);
  d = ScriviTesto(d, s);
  b.Fino(std::copy_n(kChiudi, sizeof kChiudi - 1, d));
}

// A data cell: its start tag, its text and its end tag. An empty cell is
// left unmarked (LibreOffice would carry a format over to the next cell); in
// a number column a number text of the program's is a number cell, any other
// text is marked as text, so it can never become a formula.
void Cella(TBloccoByte& b, TTestoCella s, bool colonnaNumeri) {
  if (s.isEmpty()) {
    b.Scrivi("<td style=\"text-align: left;\"></td>");
  } else if (colonnaNumeri && TestoNumero(s)) {
    char* const d = b.Spazio(kMassimoCellaNumero + 4 * size_t(s.size()));
    b.Fino(s.Byte() ? CellaNumero(d, s.Byte8(), s.size()) : CellaNumero(d, s.Utf16(), s.size()));
  } else {
    Dato(b, s);
  }
}

// A text of the header, escaped and converted to Windows-1252.
void Testo(TBloccoByte& b, QStringView s) {
  b.Fino(Codifica(b.Spazio(Massimo(s.size())), s.utf16(), s.size()));
}

// How every export file begins, and how a finished one ends.
constexpr char kInizio[] = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"";
constexpr char kFine[] = "</table></body></html>";

}  // namespace

void ScriviIntestazioneExcel(TBloccoByte& b, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne) {
  b.Scrivi(kInizio);
  b.Scrivi(
      " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
      " xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head>"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<!--[if gte mso 9]><xml>"
      "<x:ExcelWorkbook>"
      "<x:ExcelWorksheets>"
      "<x:ExcelWorksheet>"
      "<x:Name>");
  Testo(b, nomeFoglio);
  b.Scrivi(
      "</x:Name>"
      "<x:WorksheetOptions>"
      "<x:Selected/>"
      "<x:Panes>"
      "<x:Pane>"
      "<x:Number>1</x:Number>"
      "<x:ActiveRow>3</x:ActiveRow>"
      "</x:Pane>"
      "</x:Panes>"
      "<x:ProtectContents>False</x:ProtectContents>"
      "<x:ProtectObjects>False</x:ProtectObjects>"
      "<x:ProtectScenarios>False</x:ProtectScenarios>"
      "</x:WorksheetOptions>"
      "</x:ExcelWorksheet>"
      "</x:ExcelWorksheets>"
      "</x:ExcelWorkbook>"
      "</xml>"
      // Excel's text format for the cells marked as text, and its number
      // formats for the number cells, by their decimals. For Excel alone:
      // LibreOffice, opening the file by itself, would read a format's "."
      // in the user's language (a thousands separator in Italian: "1,25"
      // shown as "001"), where the cells' own sdnum says it in English.
      "<style>.t{mso-number-format:\"\\@\";}");
  for (int d = 0; d <= kMassimoDecimali; ++d) {
    b.Scrivi(".n");
    b.Numero(d);
    b.Scrivi("{mso-number-format:\"0");
    if (d > 0) {
      b.Scrivi("\\.");
      for (int k = 0; k < d; ++k) b.Scrivi("0");
    }
    b.Scrivi("\";}");
  }
  b.Scrivi(
      "</style>"
      "<![endif]-->"
      "</head>"
      "<body>"
      "<table x:str>");

  b.Scrivi("<tr>");
  for (const ColonnaExcel& c : colonne) {
    b.Scrivi("<td style=\"text-align: left; font-weight: bold;\" width=");
    b.Numero(c.larghezza);
    b.Scrivi(">");
    Testo(b, c.titolo);
    b.Scrivi("</td>");
  }
  b.Scrivi("</tr>");
}

void ScriviRigaExcel(TBloccoByte& b, const TTestoCella* celle, const char* numeri, size_t n) {
  b.Scrivi("<tr>");
  for (size_t k = 0; k < n; ++k) Cella(b, TrimEsportato(celle[k]), numeri[k]);
  b.Scrivi("</tr>");
}

void ScriviFineExcel(TBloccoByte& b) { b.Scrivi(kFine); }

bool AvanzoEsportazioneExcel(QByteArrayView inizio, QByteArrayView fine) {
  const QByteArrayView nostro(kInizio);
  const qsizetype n = std::min(inizio.size(), nostro.size());
  return inizio.first(n) == nostro.first(n) && !fine.trimmed().endsWith(kFine);
}

QByteArray CodificaEsportata(TTestoCella s) {
  TBloccoByte b;
  b.Fino(ScriviTesto(b.Spazio(Massimo(s.size())), s));
  return QByteArray(b.Dati(), qsizetype(b.Usati()));
}

QByteArray CellaEsportata(TTestoCella s, TipoColonnaExcel tipo) {
  TBloccoByte b;
  Cella(b, TrimEsportato(s), tipo == TipoColonnaExcel::Numero);
  return QByteArray(b.Dati(), qsizetype(b.Usati()));
}

// The rule for a whole cell, plainly: after the same trimming, an empty cell
// bare; a number text in a number column as a number, its value the text
// with a point and no zeros in front, its format the text's decimals (at
// most kMassimoDecimali); any other text marked as text.
QByteArray CellaEsportataSemplice(TTestoCella s, TipoColonnaExcel tipo) {
  const TTestoCella t = TrimEsportato(s);
  const QString testo =
      t.Byte() ? FromCp1252(t.Byte8(), t.size()) : QStringView(t.Utf16(), t.size()).toString();
  if (testo.isEmpty()) return "<td style=\"text-align: left;\"></td>";
  static const QRegularExpression numero(QStringLiteral("^(-?)([0-9]*)(?:,([0-9]*))?$"));
  const QRegularExpressionMatch m = numero.match(testo);
  const bool cifre = testo.contains(QRegularExpression(QStringLiteral("[0-9]")));
  if (tipo == TipoColonnaExcel::Testo || !m.hasMatch() || !cifre)
    return "<td class=t style=\"text-align: left;\" sdnum=\"1040;0;@\">" +
           CodificaEsportataSemplice(t) + "</td>";
  QString intero = m.captured(2);
  while (intero.startsWith(u'0') && intero.size() > 1) intero.remove(0, 1);
  if (intero.isEmpty()) intero = QStringLiteral("0");
  const QString decimali = m.captured(3);
  QString valore = m.captured(1) + intero;
  if (!decimali.isEmpty()) valore += u'.' + decimali;
  const int mostrati = std::min<int>(int(decimali.size()), kMassimoDecimali);
  QString formato = QStringLiteral("0");
  if (mostrati > 0) formato += u'.' + QString(mostrati, u'0');
  return QStringLiteral(
             "<td class=n%1 style=\"text-align: left;\" sdval=\"%2\" sdnum=\"1033;0;%3\" "
             "x:num=\"%2\">%4</td>")
      .arg(QString::number(mostrati), valore, formato, testo)
      .toLatin1();
}

// The rule one character at a time: the bytes read as their characters, a
// surrogate pair as one character and half a pair as U+FFFD; what the file
// may not hold as a blank; a blank after a blank, tab, LF, CR and what
// Windows-1252 lacks as a reference; markup escaped; the rest as its byte.
QByteArray CodificaEsportataSemplice(TTestoCella s) {
  const QString testo =
      s.Byte() ? FromCp1252(s.Byte8(), s.size()) : QStringView(s.Utf16(), s.size()).toString();
  QByteArray d;
  bool dopoBlank = false;
  for (qsizetype i = 0; i < testo.size(); ++i) {
    char32_t c = testo[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
      c = QChar::surrogateToUcs4(char16_t(c), testo[++i].unicode());
    else if (QChar::isSurrogate(c))
      c = 0xFFFD;
    if (Vietato(c)) c = ' ';
    const bool blank = c == ' ';
    if (blank && !dopoBlank)
      d += ' ';
    else if (c == '&')
      d += "&amp;";
    else if (c == '<')
      d += "&lt;";
    else if (c == '>')
      d += "&gt;";
    else if (const int byte = ByteCp1252(c);
             byte >= 0 && c != '\t' && c != '\n' && c != '\r' && !blank)
      d += char(byte);
    else
      d += "&#" + QByteArray::number(quint32(c)) + ';';
    dopoBlank = blank;
  }
  return d;
}
