#include <QByteArray>
#include <QString>

#include "common/core/Cp1252.h"
#include "tests/harness/Harness.h"

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  QByteArray tutti;
  for (int b = 0; b < 256; ++b) tutti.append(char(b));
  const QString testo = FromCp1252(tutti);
  ASSERT_EQ(testo.size(), 256);
  EXPECT_EQ(ToCp1252(testo), tutti);
  for (QChar c : testo) EXPECT_TRUE(InCp1252(c)) << int(c.unicode());
}

TEST(Cp1252, TheUpperHalfFollowsTheCodePage) {
  EXPECT_EQ(FromCp1252(QByteArray("\x80\x8a\x91\x92\x96\x99\x9f", 7)),
            QStringLiteral("\u20AC\u0160\u2018\u2019\u2013\u2122\u0178"));
  // The five undefined bytes read as the C1 character of the same code.
  EXPECT_EQ(FromCp1252(QByteArray("\x81\x8d\x8f\x90\x9d", 5)),
            QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
  EXPECT_EQ(ToCp1252(QStringLiteral("Perché l'€ è più caro")),
            QByteArray("Perch\xe9 l'\x80 \xe8 pi\xf9 caro"));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeAQuestionMark) {
  // Polish, Greek, a C1 control the code page uses for a letter, an emoji (one character, two
  // UTF-16 units).
  EXPECT_EQ(ToCp1252(QStringLiteral("ł\u03A9\u0080x\U0001F600y")), QByteArray("??"
                                                                              "?x?y"));
  EXPECT_FALSE(InCp1252(QChar(0x0142)));
  EXPECT_FALSE(InCp1252(QChar(0x0080)));
  EXPECT_TRUE(InCp1252(QChar(0x20AC)));
  EXPECT_TRUE(InCp1252(QChar(0x00FF)));
}
