// The password store: reading and rewriting its INI text without touching
// anything else in the file, atomically.

#include <QDir>
#include <functional>
#include <memory>

#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"
#include "tests/harness/Harness.h"
#include "tests/shell/Supporto.h"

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
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Ini::LeggiValore(c.contenuto, "Accesso", "Valore"), c.atteso) << c.contenuto.toStdString();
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
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Ini::ScriviValore(c.prima, "Accesso", "Valore", "0B56"), c.dopo) << c.prima.toStdString();
}

using Store = QuorvelTest;

TEST_F(Store, RewritingKeepsOtherSectionsCommentsAndEightBitBytes) {
  const QByteArray prima = StoreCondiviso(QStringLiteral("VECCHIA"));
  ScriviFile(ArchivioPassword::Percorso(), prima);
  EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("VECCHIA"));

  ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA")));

  QByteArray atteso = prima;
  atteso.replace(TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1(),
                 TCrypt::Encripta(QStringLiteral("NUOVA")).toLatin1());
  EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), atteso);
  EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("NUOVA"));
}

TEST_F(Store, AMissingStoreReadsEmptyAndAnUnreadableOneIsAnError) {
  EXPECT_EQ(ArchivioPassword::Leggi(), QString());
  // A read never creates the store.
  EXPECT_FALSE(QFile::exists(ArchivioPassword::Percorso()));

  ASSERT_TRUE(QDir().mkdir(ArchivioPassword::Percorso()));
  EXPECT_THROW(ArchivioPassword::Leggi(), EErroreArchivioPassword);
  EXPECT_THROW(ArchivioPassword::Scrivi(QStringLiteral("AB")), EErroreArchivioPassword);
}

TEST_F(Store, AWriteThatFailsKeepsTheFormerFileWhole) {
  const QByteArray prima = StoreCondiviso(QStringLiteral("VECCHIA"), 60);
  ASSERT_GT(prima.size(), 2048);
  ScriviFile(ArchivioPassword::Percorso(), prima);
  {
    LimiteDimensioneFile limite(1024);
    EXPECT_THROW(ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA"))),
                 EErroreArchivioPassword);
  }
  EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), prima);
  // Nothing half written is left beside it.
  EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"unins000.dll"});
}

TEST_F(Store, AStoreThatIsGoneWhenWritingIsNotCreatedAgain) {
  EXPECT_THROW(ArchivioPassword::Scrivi(QStringLiteral("AB")), EErroreArchivioPassword);
  EXPECT_FALSE(QFile::exists(ArchivioPassword::Percorso()));
}

TEST(StoreConsegnato, HoldsTheFirstAccessPasswordInUpperCase) {
  QFile f(QStringLiteral(QUORVEL_SOURCE_DIR "/resources/files/unins000.dll"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray contenuto = f.readAll();
  EXPECT_EQ(contenuto.count('\n'), 2);
  const QByteArray valore = Ini::LeggiValore(contenuto, "Accesso", "Valore");
  EXPECT_EQ(TCrypt::Desencripta(QString::fromLatin1(valore)), QStringLiteral("PRALINEDOROSTE"));
}

TEST_F(Store, AWriteThatCannotBeDoneRaisesTheStoresOwnErrorWithItsCause) {
  struct Caso {
    const char* nome;
    std::function<std::shared_ptr<void>()> condizione;
    Causa causa;
  };
  const QByteArray prima = StoreCondiviso(QStringLiteral("VECCHIA"), 60);
  const std::vector<Caso> casi = {
      {"read-only folder", [this] { return std::make_shared<CartellaSolaLettura>(cartella.path()); },
       Causa::SolaLettura},
      {"disk full", [] { return std::make_shared<LimiteDimensioneFile>(1024); }, Causa::DiscoPieno},
      {"another workstation writing",
       [] {
         auto o = std::make_shared<FileOccupato>(ArchivioPassword::Percorso());
         EXPECT_TRUE(o->Preso());
         return o;
       },
       Causa::Occupato},
  };
  for (const Caso& c : casi) {
    ScriviFile(ArchivioPassword::Percorso(), prima);
    {
      const auto condizione = c.condizione();
      try {
        ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA")));
        ADD_FAILURE() << c.nome << ": no error";
      } catch (const EErroreArchivioPassword& e) {
        EXPECT_EQ(e.causa(), c.causa) << c.nome;
      }
      // Reading still works.
      EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("VECCHIA")) << c.nome;
    }
    EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), prima) << c.nome;
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"unins000.dll"}) << c.nome;
  }
}
