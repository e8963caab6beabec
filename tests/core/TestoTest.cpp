/*
 * Checks the text helpers. Trim strips only blanks and control characters, and ControlliInBianco
 * turns each control character into one blank without changing the length. Case folding touches
 * only A–Z and a–z. LeftStr, RightStr and MidStr take 1-based positions and clamp counts that run
 * past the end. ContieneAZ is an ASCII case-insensitive substring test.
 */
#include <QString>
#include <string_view>

#include "common/core/Testo.h"
#include "tests/harness/Harness.h"

TEST(Testo, TrimRemovesBlanksAndControlCharactersOnly) {
  // Control characters such as U+0001 and U+001F are stripped at both ends along with blanks; the
  // inner blank of "abc d" stays.
  EXPECT_EQ(Trim(QStringLiteral(" \t\r\n\x01 abc d \x1f ")), QStringLiteral("abc d"));
  // A text of blanks only trims to the empty string.
  EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
  // A no-break space (U+00A0) is text, not a blank.
  EXPECT_EQ(Trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
}

TEST(Testo, ControlliInBiancoMakesEachControlCharacterOneBlank) {
  using namespace std::literals;
  // Each character below U+0020 and from U+007F to U+009F is one blank;
  // their neighbours, the blank, a no-break space and the rest stay.
  const std::u16string_view conNul =
      u"a\u0000b\tc\r\nd\u001F\u0020e\u007E\u007F\u0080\u0085\u009F\u00A0\u20AC!"sv;
  const QString testo = QString::fromUtf16(conNul.data(), qsizetype(conNul.size()));
  // Each control character becomes exactly one blank, so "\r\n" becomes two blanks, and the length
  // stays the same, as the next check shows.
  EXPECT_EQ(ControlliInBianco(testo), QString::fromUtf16(u"a b c  d  e~    \u00A0\u20AC!"));
  EXPECT_EQ(ControlliInBianco(testo).size(), testo.size());
  EXPECT_EQ(ControlliInBianco(QStringLiteral("Latte intero")), QStringLiteral("Latte intero"));
  EXPECT_EQ(ControlliInBianco(QString()), QString());
}

TEST(Testo, CaseFoldingTouchesOnlyAsciiLetters) {
  // Accented letters keep their case; only ASCII letters change.
  EXPECT_EQ(UpperCase(QStringLiteral("caffè àéz")), QStringLiteral("CAFFè àéZ"));
  EXPECT_EQ(LowerCase(QStringLiteral("CAFFÈ ÀZ")), QStringLiteral("caffÈ Àz"));
}

TEST(Testo, LeftRightMid) {
  const QString abc = QStringLiteral("abc");
  EXPECT_EQ(LeftStr(abc, 0), QString());
  EXPECT_EQ(LeftStr(abc, 2), QStringLiteral("ab"));
  // A count beyond the length gives the whole text, not an error.
  EXPECT_EQ(LeftStr(abc, 65535), abc);
  EXPECT_EQ(RightStr(abc, 5), abc);
  EXPECT_EQ(RightStr(abc, 2), QStringLiteral("bc"));
  EXPECT_EQ(RightStr(abc, 0), QString());
  const QString data = QStringLiteral("25/12/2024");
  EXPECT_EQ(LeftStr(data, 2), QStringLiteral("25"));
  // Positions are 1-based: position 4 of "25/12/2024" is '1', so two characters give "12".
  EXPECT_EQ(MidStr(data, 4, 2), QStringLiteral("12"));
  EXPECT_EQ(RightStr(data, 4), QStringLiteral("2024"));
  // Position 3 of "abc" is 'c'; the count of 5 is cut at the end.
  EXPECT_EQ(MidStr(abc, 3, 5), QStringLiteral("c"));
  EXPECT_EQ(MidStr(abc, 4, 1), QString());
  EXPECT_EQ(MidStr(abc, 65535, 65535), QString());
  // A start of 0 gives the same result as a start of 1 here.
  EXPECT_EQ(MidStr(abc, 0, 2), QStringLiteral("ab"));
}

TEST(Testo, ContieneAZ) {
  struct Caso {
    const char16_t* testo;
    const char16_t* chiave;
    bool atteso;
  };
  // Matching folds only A–Z, so "no r" matches the end of "Parmigiano" and the start of "Reggiano"
  // across the blank. An empty key never matches, and a key longer than the text fails.
  const Caso casi[] = {
      {u"Parmigiano Reggiano", u"REGG", true},
      {u"Parmigiano Reggiano", u"no r", true},
      {u"Parmigiano Reggiano", u"giano", true},
      {u"Parmigiano Reggiano", u"giani", false},
      {u"CAFFÈ", u"caffè", false},  // only A-Z fold
      {u"CAFFÈ", u"caff", true},
      {u"abc", u"", false},  // an empty key is a hit nowhere
      {u"", u"", false},
      {u"ab", u"abc", false},
      {u"aab", u"ab", true},
  };
  for (const auto& c : casi)
    EXPECT_EQ(ContieneAZ(QString::fromUtf16(c.testo), QString::fromUtf16(c.chiave)), c.atteso)
        << QString::fromUtf16(c.testo).toStdString() << " / "
        << QString::fromUtf16(c.chiave).toStdString();
}
