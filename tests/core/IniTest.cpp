// The line-preserving INI routine: reading a value and rewriting it without
// touching anything else in the file.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/Ini.h"
#include "tests/harness/Harness.h"

TEST(Ini, ReadsTheFirstMatchingKeyOfTheFirstMatchingSection) {
  struct Caso {
    QByteArray contenuto;
    QByteArray atteso;
  };
  const std::vector<Caso> casi = {
      {"[Accesso]\r\nValore=1ADE4B\r\n", "1ADE4B"},
      {"[Accesso]\nValore=1ADE4B", "1ADE4B"},
      // Names ignore the case of their letters; blanks around are not part of anything.
      {"  [ accesso ]  \r\n  VALORE  =  1ADE4B  \r\n", "1ADE4B"},
      {"\xEF\xBB\xBF[Accesso]\r\nValore=AB\r\n", "AB"},
      {"Valore=00\r\n[Accesso]\r\nValore=AB\r\n", "AB"},
      {"[Altro]\r\nValore=00\r\n[Accesso]\r\nAltro=1\r\nValore=AB\r\nValore=CD\r\n", "AB"},
      {"[Accesso]\r\nValore=AB\r\n[Accesso]\r\nValore=CD\r\n", "AB"},
      {"[Accesso]\r\n;Valore=00\r\n#Valore=11\r\nValore=AB\r\n", "AB"},
      {"[Accesso]\r\nValore=\r\n", ""},
      {"[Accesso]\r\nAltro=AB\r\n", ""},
      {"[Altro]\r\nValore=AB\r\n", ""},
      {"[Accessori]\r\nValore=AB\r\n", ""},
      {"", ""},
      // CR, LF and CR LF each end a line, also mixed and at the very end.
      {"[Accesso]\rValore=AB\r", "AB"},
      {"[Accesso]\rAltro=1\rValore=AB", "AB"},
      {"[Altro]\rValore=00\n[Accesso]\r\nValore=AB\r", "AB"},
      {"[Accesso]\n\rValore=AB\n\r", "AB"},
      {"[Altro]\rX=[Accesso]\rValore=AB\r", ""},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Ini::LeggiValore(c.contenuto, "Accesso", "Valore"), c.atteso)
        << c.contenuto.toStdString();
}

TEST(Ini, ARewriteChangesTheValueAndNothingElse) {
  struct Caso {
    QByteArray prima;
    QByteArray dopo;
  };
  const std::vector<Caso> casi = {
      {"[Accesso]\r\nValore=1ADE4B\r\n", "[Accesso]\r\nValore=0B56\r\n"},
      {"; testa\n[Accesso]\nValore = 1ADE4B  \n[Altro]\nX=\xE0\\,\n",
       "; testa\n[Accesso]\nValore = 0B56  \n[Altro]\nX=\xE0\\,\n"},
      {"[ACCESSO]\r\nvalore=\r\n", "[ACCESSO]\r\nvalore=0B56\r\n"},
      // A missing key goes at the end of its section, before the blank lines.
      {"[Accesso]\r\nAltro=1\r\n\r\n[Dopo]\r\nY=2\r\n",
       "[Accesso]\r\nAltro=1\r\nValore=0B56\r\n\r\n[Dopo]\r\nY=2\r\n"},
      {"[Accesso]", "[Accesso]\r\nValore=0B56"},
      {"[Accesso]\nAltro=1", "[Accesso]\nAltro=1\nValore=0B56"},
      // A missing section goes at the end, with the file's own line ends.
      {"[Altro]\nX=1\n", "[Altro]\nX=1\n[Accesso]\nValore=0B56\n"},
      {"[Altro]\r\nX=1", "[Altro]\r\nX=1\r\n[Accesso]\r\nValore=0B56\r\n"},
      {"", "[Accesso]\r\nValore=0B56\r\n"},
      // Files whose lines end in a bare CR keep it, and new lines take it.
      {"[Accesso]\rValore=1ADE4B\r", "[Accesso]\rValore=0B56\r"},
      {"[Accesso]\rAltro=1\r", "[Accesso]\rAltro=1\rValore=0B56\r"},
      {"[Accesso]\rAltro=1\r\r[Dopo]\r", "[Accesso]\rAltro=1\rValore=0B56\r\r[Dopo]\r"},
      {"[Altro]\rX=1\r", "[Altro]\rX=1\r[Accesso]\rValore=0B56\r"},
      {"[Altro]\rX=1", "[Altro]\rX=1\r[Accesso]\rValore=0B56\r"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Ini::ScriviValore(c.prima, "Accesso", "Valore", "0B56"), c.dopo)
        << c.prima.toStdString();
}
