// The password store: reading and rewriting its INI text without touching
// anything else in the file, atomically.

#include <sys/stat.h>

#include <QDir>
#include <functional>
#include <memory>

#include "common/core/Guasto.h"
#include "common/core/Ini.h"
#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"
#include "tests/harness/Harness.h"
#include "tests/shell/Supporto.h"

using Store = QuorvelTest;

// StoreCondiviso gives a store with other sections, comments and eight-bit bytes. The expected
// file is those same bytes with only the enciphered value swapped.
TEST_F(Store, RewritingKeepsOtherSectionsCommentsAndEightBitBytes) {
  const QByteArray prima = StoreCondiviso(QStringLiteral("VECCHIA"));
  ScriviFile(ArchivioPassword::Percorso(), prima);
  EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("VECCHIA"));

  ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA")));

  QByteArray atteso = prima;
  // This relies on Encripta giving the same text for the same password, so the old value's bytes
  // can be found in prima and replaced.
  atteso.replace(TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1(),
                 TCrypt::Encripta(QStringLiteral("NUOVA")).toLatin1());
  EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), atteso);
  EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("NUOVA"));
}

TEST_F(Store, AStoreWithNoPasswordIsAnErrorThatNamesTheFileAndTheCause) {
  struct Caso {
    QByteArray contenuto;
    QString motivo;
  };
  // Four stores with no password in them. Each read must throw a Guasto whose description names
  // the file and this cause.
  const std::vector<Caso> casi = {
      {"", QStringLiteral("file vuoto")},
      {"[Altro]\r\nValore=1ADE4B\r\n", QStringLiteral("manca la sezione [Accesso]")},
      {"[Accesso]\r\nTentativi=3\r\n", QStringLiteral("manca la chiave Valore")},
      {"[Accesso]\r\nValore=\r\n", QStringLiteral("la chiave Valore è vuota")},
  };
  for (const Caso& c : casi) {
    ScriviFile(ArchivioPassword::Percorso(), c.contenuto);
    try {
      ArchivioPassword::Leggi();
      // Reaching this line means Leggi returned instead of throwing.
      ADD_FAILURE() << c.contenuto.toStdString() << ": no error";
    } catch (const Guasto& e) {
      // The description has the form: File "name": cause.
      EXPECT_EQ(DescrizioneGuasto(e), QStringLiteral("File \"unins000.dll\": %1.").arg(c.motivo));
    }
    // A read never writes.
    EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), c.contenuto);
  }
  // A value that deciphers to a blank password.
  EXPECT_THROW(ArchivioPassword::Decifra(TCrypt::Encripta(QStringLiteral(" \t"))), Guasto);
  // A value with an odd number of digits has been cut: no whole password is in it.
  try {
    // chopped(1) drops the last digit of the value for "ABC", leaving the five digits the message
    // counts.
    ArchivioPassword::Decifra(TCrypt::Encripta(QStringLiteral("ABC")).chopped(1));
    ADD_FAILURE() << "an odd number of digits deciphered";
  } catch (const Guasto& e) {
    EXPECT_EQ(DescrizioneGuasto(e),
              QStringLiteral("File \"unins000.dll\": la password memorizzata è danneggiata: il "
                             "valore ha un numero dispari di cifre (5)."));
  }
  // A password with a non-blank character keeps its blanks: " A " comes back as it was.
  EXPECT_EQ(ArchivioPassword::Decifra(TCrypt::Encripta(QStringLiteral(" A "))),
            QStringLiteral(" A "));

  // A read of a store that does not exist throws.
  QFile::remove(ArchivioPassword::Percorso());
  EXPECT_THROW(ArchivioPassword::Leggi(), Guasto);
  // A read never creates the store.
  EXPECT_FALSE(QFile::exists(ArchivioPassword::Percorso()));

  // A folder in the store's place: both the read and the write throw.
  ASSERT_TRUE(QDir().mkdir(ArchivioPassword::Percorso()));
  EXPECT_THROW(ArchivioPassword::Leggi(), Guasto);
  EXPECT_THROW(ArchivioPassword::Scrivi(QStringLiteral("AB")), Guasto);
}

// A pipe, a device or a link to one in the store's place is refused before
// it is read: the gate neither waits for a writer nor reads without end.
TEST_F(Store, WhatIsNotAStoreFileIsRefusedWithItsCause) {
  const QString percorso = ArchivioPassword::Percorso();
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    QString motivo;
  };
  std::vector<Caso> casi;
  // Each entry of NonFile puts something that is not a regular file at the path. All of them share
  // one cause.
  for (const TNonFile& n : NonFile(percorso))
    casi.push_back({n.nome, n.prepara, QStringLiteral("non è un file di dati")});
  // 2 << 20 is 2097152 bytes of ';' ahead of a valid store. The size alone is refused, before the
  // password inside is reached.
  casi.push_back(
      {"a file of 2 MB",
       [&] { ScriviFile(percorso, QByteArray(2 << 20, ';') + "\r\n" + StoreCon("ABC")); },
       QStringLiteral("file troppo grande per un archivio delle password")});
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Each case starts with neither the store nor the ".tubo" entry, so what one case leaves
    // cannot reach the next.
    QFile::remove(percorso);
    QFile::remove(percorso + ".tubo");
    c.prepara();
    // Read and write must each throw with the same cause.
    for (const auto& azione : std::vector<std::function<void()>>{
             [] { ArchivioPassword::Leggi(); },
             [] { ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA"))); }}) {
      try {
        azione();
        ADD_FAILURE() << "no error";
      } catch (const Guasto& e) {
        EXPECT_EQ(DescrizioneGuasto(e), QStringLiteral("File \"unins000.dll\": %1.").arg(c.motivo));
      }
    }
  }
  // A store of up to a megabyte is one.
  ScriviFile(percorso, QByteArray((1 << 20) - 40, ';') + "\r\n" + StoreCon("ABC"));
  EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("ABC"));
}

// Where the file system has no unnamed temporary files, a password change
// stopped half way leaves the store written aside, "unins000.dll.XXXXXX". The
// next change removes it once no change could still be writing it, and
// nothing else.
TEST_F(Store, AChangeRemovesWhatAStoppedChangeLeftAside) {
  ScriviFile(ArchivioPassword::Percorso(), StoreCon("VECCHIA"));
  // Each entry gives a name, a content, a number and a flag. The entries marked true are the ones
  // AvanziAttesi expects to still be there after the change.
  const std::vector<TAvanzo> avanzi = {
      {"unins000.dll.Xy12Zw", StoreCon("ALTRA"), 3600, false},
      {"unins000.dll.Vu0t0x", "", 3600, false},
      {"unins000.dll.Ab34Cd", StoreCon("ALTRA"), 5, true},             // another workstation's, now
      {"unins000.dll.backup", "[Altro]\r\nNota=mia\r\n", 3600, true},  // the user's
  };
  LasciaAvanzi(ArchivioPassword::Percorso(), avanzi);
  // A single change is enough to clear the stale entries.
  ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA")));
  EXPECT_EQ(FileAccanto(ArchivioPassword::Percorso()),
            AvanziAttesi(ArchivioPassword::Percorso(), avanzi));
  EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("NUOVA"));
}

TEST_F(Store, AWriteThatFailsKeepsTheFormerFileWhole) {
  const QByteArray prima = StoreCondiviso(QStringLiteral("VECCHIA"), 60);
  // The store must be over 2048 bytes so it surely cannot be rewritten under the 1024-byte limit
  // below.
  ASSERT_GT(prima.size(), 2048);
  ScriviFile(ArchivioPassword::Percorso(), prima);
  {
    // The limit lasts only for this block, so the checks after it run without it.
    LimiteDimensioneFile limite(1024);
    EXPECT_THROW(ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA"))), Guasto);
  }
  EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), prima);
  // Nothing half written is left beside it.
  EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"unins000.dll"});
}

TEST_F(Store, AStoreThatIsGoneWhenWritingIsNotCreatedAgain) {
  // No store exists here. Scrivi throws and does not create one.
  EXPECT_THROW(ArchivioPassword::Scrivi(QStringLiteral("AB")), Guasto);
  EXPECT_FALSE(QFile::exists(ArchivioPassword::Percorso()));
}

TEST(StoreConsegnato, HoldsTheFirstAccessPasswordInUpperCase) {
  // The store as delivered, read from the source tree.
  QFile f(QStringLiteral(QUORVEL_SOURCE_DIR "/resources/files/unins000.dll"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray contenuto = f.readAll();
  // Exactly two line ends: one for the section line and one for the Valore line.
  EXPECT_EQ(contenuto.count('\n'), 2);
  const QByteArray valore = Ini::LeggiValore(contenuto, "Accesso", "Valore");
  EXPECT_EQ(TCrypt::Desencripta(QString::fromLatin1(valore)), QStringLiteral("PRALINEDOROSTE"));
}

TEST_F(Store, AWriteThatCannotBeDoneRaisesTheStoresOwnErrorWithItsCause) {
  struct Caso {
    const char* nome;
    // condizione returns its guard as a shared_ptr<void>. The guard keeps the condition in place
    // until it goes out of scope at the end of the inner block.
    std::function<std::shared_ptr<void>()> condizione;
    Causa causa;
  };
  const QByteArray prima = StoreCondiviso(QStringLiteral("VECCHIA"), 60);
  const std::vector<Caso> casi = {
      {"read-only folder",
       [this] { return std::make_shared<CartellaSolaLettura>(cartella.path()); },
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
    // The store is rewritten before each condition starts, so every case begins from the same
    // bytes.
    ScriviFile(ArchivioPassword::Percorso(), prima);
    {
      const auto condizione = c.condizione();
      try {
        ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA")));
        ADD_FAILURE() << c.nome << ": no error";
      } catch (const Guasto& e) {
        // Each condition must map to its own Causa, not just to some Guasto.
        EXPECT_EQ(e.causa(), c.causa) << c.nome;
      }
      // Reading still works.
      EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("VECCHIA"))
          << c.nome;
    }
    // After the condition ends, the bytes are unchanged and no other file is left in the folder.
    EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), prima) << c.nome;
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"unins000.dll"}) << c.nome;
  }
}

TEST_F(Store, StoresWithCrLfOrCrLfLineEndsAreWrittenAndReadBack) {
  // The three line-end styles: CR alone, LF alone, and CR LF.
  for (const QByteArray& fine : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
    // As delivered, and with a last line that has no Valore key and ends in the line end.
    for (const QByteArray& prima :
         {"[Accesso]" + fine + "Valore=" + TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1() +
              fine,
          "[Altro]" + fine + "X=1" + fine + "[Accesso]" + fine + "Tentativi=3" + fine}) {
      ScriviFile(ArchivioPassword::Percorso(), prima);
      ArchivioPassword::Scrivi(TCrypt::Encripta(QStringLiteral("NUOVA")));
      EXPECT_EQ(TCrypt::Desencripta(ArchivioPassword::Leggi()), QStringLiteral("NUOVA"))
          << prima.toStdString();
      // Every line of the file still ends as the file's lines did.
      const QByteArray dopo = LeggiFile(ArchivioPassword::Percorso());
      EXPECT_TRUE(dopo.endsWith(fine)) << dopo.toStdString();
      // Every CR and LF must belong to a whole line end. With "\r\n" and four lines, 4 CR + 4 LF =
      // 8 = 4 × 2. A stray bare "\n" would raise the left side alone.
      EXPECT_EQ(dopo.count('\r') + dopo.count('\n'), (dopo.count(fine) * fine.size()))
          << dopo.toStdString();
    }
  }
}

TEST_F(Store, AValueThatWouldNotReadBackIsAFailureAndTheStoreStays) {
  const QByteArray prima = StoreCon(QStringLiteral("VECCHIA"));
  ScriviFile(ArchivioPassword::Percorso(), prima);
  // A CR, an LF, a leading blank and a character beyond eight bits: none would be read back as
  // written, so each write must throw and leave the store as it was.
  for (const QString& valore : {QStringLiteral("0B\r56"), QStringLiteral("0B\n56"),
                                QStringLiteral(" 0B56"), QStringLiteral("0B\u20AC56")}) {
    EXPECT_THROW(ArchivioPassword::Scrivi(valore), Guasto) << valore.toStdString();
    EXPECT_EQ(LeggiFile(ArchivioPassword::Percorso()), prima) << valore.toStdString();
  }
}
