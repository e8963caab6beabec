// The store's cipher: known cipher texts, round trips and the limits of
// deciphering.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "shell/Crypt.h"

TEST(Crypt, KnownCipherTexts) {
  const std::vector<std::pair<QString, QString>> casi = {
      {QString(), QString()},
      {QStringLiteral("A"), QStringLiteral("1A")},
      // The same character gives a different byte at every place.
      {QStringLiteral("AAAA"), QStringLiteral("1ADD25CA")},
      {QStringLiteral("ABC"), QStringLiteral("1ADE4B")},
      {QStringLiteral("PRALINEDOROSTE"), QStringLiteral("0B566F06BA326CA361F21C392899")},
      {QStringLiteral("Città 2026!"), QStringLiteral("183D634975588C5E221F81")},
      {QString(QChar(0)) + QChar(0xFF) + QChar(' '), QStringLiteral("5BD2F8")},
  };
  for (const auto& [chiaro, cifrato] : casi) {
    EXPECT_EQ(TCrypt::Encripta(chiaro), cifrato) << chiaro.toStdString();
    EXPECT_EQ(TCrypt::Desencripta(cifrato), chiaro) << cifrato.toStdString();
  }
  // Only the low 8 bits of a character count.
  EXPECT_EQ(TCrypt::Encripta(QString(QChar(0x0141))), QStringLiteral("1A"));
}

TEST(Crypt, EveryEightBitTextComesBackWhole) {
  QString tutti;
  for (int giro = 0; giro < 3; ++giro)
    for (int c = 0; c <= 0xFF; ++c) tutti += QChar(c);
  const QString cifrato = TCrypt::Encripta(tutti);
  EXPECT_EQ(cifrato.size(), 2 * tutti.size());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(cifrato).hasMatch());
  EXPECT_EQ(TCrypt::Desencripta(cifrato), tutti);
  // Digits of either case read alike.
  EXPECT_EQ(TCrypt::Desencripta(cifrato.toLower()), tutti);
}

TEST(Crypt, AnOddLastDigitIsIgnored) {
  EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("1ADE4B7")), QStringLiteral("ABC"));
  EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("7")), QString());
  // Even a digit that is not hexadecimal: it is never read.
  EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("1ADE4Bz")), QStringLiteral("ABC"));
}

TEST(Crypt, OneChangedCipherByteChangesEveryLaterCharacter) {
  QString cifrato = TCrypt::Encripta(QStringLiteral("PRALINEDOROSTE"));
  cifrato.replace(4, 2, QStringLiteral("00"));
  const QString decifrato = TCrypt::Desencripta(cifrato);
  const QString atteso = QStringLiteral("PRALINEDOROSTE");
  ASSERT_EQ(decifrato.size(), atteso.size());
  EXPECT_EQ(decifrato.left(2), atteso.left(2));
  for (int i = 2; i < atteso.size(); ++i) EXPECT_NE(decifrato[i], atteso[i]) << i;
}

TEST(Crypt, APairThatIsNotHexadecimalIsAConversionError) {
  for (const char* h : {"0G", "G0", "1ADE 4", "+1", "-1", "1ADEx4",
                        "\xC3\xA0"
                        "0"}) {
    EXPECT_THROW(TCrypt::Desencripta(QString::fromUtf8(h)), EErroreConversione) << h;
  }
}
