#include "common/core/EsportazioneExcel.h"

#include "common/core/Cp1252.h"
#include "common/core/Testo.h"

#include <QFile>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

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

// Collects the file in a large buffer and hands it to the file in big
// writes; the bytes that result are those of a write per piece.
class Uscita {
 public:
  explicit Uscita(const QString& percorso) : file_(percorso) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
      throw EEsportazione(file_.errorString().toStdString());
  }

  void Scrivi(const char* testo, size_t n) {
    char* d = Spazio(n);
    std::memcpy(d, testo, n);
    usati_ += n;
  }
  template <size_t N>
  void Scrivi(const char (&letterale)[N]) {
    Scrivi(letterale, N - 1);
  }

  // A text, escaped and converted to Windows-1252.
  void Testo(QStringView s) {
    char* const inizio = Spazio(Massimo(s));
    usati_ += size_t(Codifica(inizio, s) - inizio);
  }

  // A data cell: its start tag, its text and its end tag.
  void Cella(QStringView s) {
    static constexpr char kApri[] = "<td style=\"text-align: left;\">";
    static constexpr char kChiudi[] = "</td>";
    char* const inizio = Spazio(sizeof kApri + sizeof kChiudi + Massimo(s));
    std::memcpy(inizio, kApri, sizeof kApri - 1);
    char* d = Codifica(inizio + sizeof kApri - 1, s);
    std::memcpy(d, kChiudi, sizeof kChiudi - 1);
    usati_ += size_t(d + sizeof kChiudi - 1 - inizio);
  }

  void Numero(int n) {
    const QByteArray cifre = QByteArray::number(n);
    Scrivi(cifre.constData(), size_t(cifre.size()));
  }

  void Chiudi() {
    Svuota();
    file_.close();
    if (file_.error() != QFileDevice::NoError) throw EEsportazione(file_.errorString().toStdString());
  }

 private:
  static constexpr size_t kCapacita = 1 << 20;

  // At most 10 bytes per UTF-16 unit: "&#1114111;" for a surrogate pair.
  static size_t Massimo(QStringView s) { return size_t(s.size()) * 10; }

  // Writes the text at d and returns the end.
  static char* Codifica(char* d, QStringView s) {
    const char16_t* p = s.utf16();
    const char16_t* const fine = p + s.size();
    bool dopoBlank = false;
    while (p < fine) {
      if (const qsizetype n = CopiaSemplici(d, p, fine, dopoBlank)) {
        d += n;
        p += n;
        dopoBlank = p[-1] == ' ';
        continue;
      }
      char32_t c = *p++;
      if (c < 0x100 && kDiretto[c]) {
        *d++ = char(c);
        dopoBlank = false;
        continue;
      }
      if (QChar::isHighSurrogate(c) && p < fine && QChar::isLowSurrogate(*p))
        c = QChar::surrogateToUcs4(char16_t(c), *p++);
      else if (QChar::isSurrogate(c))
        c = 0xFFFD;  // half a pair is no character
      // A character the file may not hold is a blank, so nothing runs together.
      if (Vietato(c)) c = ' ';
      if (c == ' ') {
        // A blank after a blank is a reference, so a run keeps its length.
        if (dopoBlank)
          d = Riferimento(d, c);
        else
          *d++ = ' ';
        dopoBlank = true;
        continue;
      }
      dopoBlank = false;
      if (c == '&') {
        std::memcpy(d, "&amp;", 5);
        d += 5;
      } else if (c == '<') {
        std::memcpy(d, "&lt;", 4);
        d += 4;
      } else if (c == '>') {
        std::memcpy(d, "&gt;", 4);
        d += 4;
      } else if (const int b = c >= 0x80 ? ByteCp1252(c) : -1; b >= 0) {
        *d++ = char(b);
      } else {
        d = Riferimento(d, c);  // tab, LF, CR, and what Windows-1252 lacks
      }
    }
    return d;
  }

  // Copies the run of printable ASCII characters at p (not "&", "<", ">",
  // and no blank after a blank: those are what Codifica turns into
  // references) as bytes to d, eight at a time, and returns its length; d
  // has room for 8 bytes past the run. Most cells are such runs.
  static qsizetype CopiaSemplici(char* d, const char16_t* p, const char16_t* fine, bool dopoBlank) {
    const char16_t* const inizio = p;
#ifdef __SSE2__
    const __m128i blank = _mm_set1_epi16(' ');
    __m128i prima = dopoBlank ? blank : _mm_setzero_si128();  // the unit before, in lane 7
    while (fine - p >= 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      // Signed compares: units from 0x8000 up read as negative and fail.
      __m128i semplice = _mm_and_si128(_mm_cmpgt_epi16(v, _mm_set1_epi16(0x1F)),
                                       _mm_cmplt_epi16(v, _mm_set1_epi16(0x7F)));
      const __m128i markup = _mm_or_si128(
          _mm_cmpeq_epi16(v, _mm_set1_epi16('&')),
          _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('<')), _mm_cmpeq_epi16(v, _mm_set1_epi16('>'))));
      const __m128i precedente = _mm_or_si128(_mm_slli_si128(v, 2), _mm_srli_si128(prima, 14));
      const __m128i doppio = _mm_and_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(precedente, blank));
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

  static char* Riferimento(char* d, char32_t codice) {
    *d++ = '&';
    *d++ = '#';
    d = std::to_chars(d, d + 10, static_cast<std::uint32_t>(codice)).ptr;
    *d++ = ';';
    return d;
  }

  // Room for n more bytes.
  char* Spazio(size_t n) {
    if (usati_ + n > capacita_) {
      Svuota();
      if (n > capacita_) {
        capacita_ = n;
        buffer_ = std::make_unique<char[]>(capacita_);
      }
    }
    return buffer_.get() + usati_;
  }

  void ScriviFile(const char* dati, size_t n) {
    if (file_.write(dati, qint64(n)) != qint64(n))
      throw EEsportazione(file_.errorString().toStdString());
  }

  void Svuota() {
    if (usati_ == 0) return;
    ScriviFile(buffer_.get(), usati_);
    usati_ = 0;
  }

  QFile file_;
  size_t capacita_ = kCapacita;
  std::unique_ptr<char[]> buffer_ = std::make_unique<char[]>(kCapacita);
  size_t usati_ = 0;
};

}  // namespace

void ScriviEsportazioneExcel(const QString& percorso, const QString& nomeFoglio,
                             const QList<ColonnaExcel>& colonne, int righe,
                             const RigaEsportata& riga) {
  Uscita u(percorso);
  u.Scrivi(
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
      " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
      " xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head>"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<!--[if gte mso 9]><xml>"
      "<x:ExcelWorkbook>"
      "<x:ExcelWorksheets>"
      "<x:ExcelWorksheet>"
      "<x:Name>");
  u.Testo(nomeFoglio);
  u.Scrivi(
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
      "</xml><![endif]-->"
      "</head>"
      "<body>"
      "<table x:str>");

  u.Scrivi("<tr>");
  for (const ColonnaExcel& c : colonne) {
    u.Scrivi("<td style=\"text-align: left; font-weight: bold;\" width=");
    u.Numero(c.larghezza);
    u.Scrivi(">");
    u.Testo(c.titolo);
    u.Scrivi("</td>");
  }
  u.Scrivi("</tr>");

  std::vector<QStringView> celle(size_t(colonne.size()));
  for (int r = 0; r < righe; ++r) {
    riga(r, celle.data());
    u.Scrivi("<tr>");
    for (QStringView c : celle) u.Cella(TrimVista(c));
    u.Scrivi("</tr>");
  }

  u.Scrivi("</table></body></html>");
  u.Chiudi();
}
