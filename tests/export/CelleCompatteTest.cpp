// Cells kept as Windows-1252 bytes are exported exactly as the same texts
// kept as UTF-16, and a large export, encoded in parts on several threads,
// is the file a row-by-row export gives; a failure leaves the former file.

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "common/core/Cp1252.h"
#include "common/core/EsportazioneExcel.h"
#include "tests/harness/Fili.h"
#include "tests/harness/Harness.h"

namespace {

// The export of `celle` (one cell per row), once from the bytes and once
// from their characters.
std::pair<QByteArray, QByteArray> DueVolte(const QString& cartella,
                                           const QList<QByteArray>& celle) {
  const QString byte = cartella + QStringLiteral("/Byte.xls"),
                testo = cartella + QStringLiteral("/Testo.xls");
  ScriviEsportazioneExcel(byte, QStringLiteral("F"), {{QStringLiteral("T"), 100}},
                          int(celle.size()), [&](int r, TTestoCella* c) {
                            c[0] = TTestoCella::Cp1252(celle[r].constData(), celle[r].size());
                          });
  QStringList testi;
  for (const QByteArray& c : celle) testi << FromCp1252(c);
  ScriviEsportazioneExcel(testo, QStringLiteral("F"), {{QStringLiteral("T"), 100}},
                          int(testi.size()), [&](int r, QStringView* c) { c[0] = testi[r]; });
  return {LeggiFile(byte), LeggiFile(testo)};
}

// `n` cells of bytes drawn from `alfabeto`, of every length up to 40.
QList<QByteArray> Celle(const QByteArray& alfabeto, int n, quint32 seme) {
  QList<QByteArray> celle;
  for (int i = 0; i < n; ++i) {
    QByteArray c;
    const int lunghezza = i % 41;
    for (int k = 0; k < lunghezza; ++k) {
      seme = seme * 1664525u + 1013904223u;
      c += alfabeto[int((seme >> 8) % quint32(alfabeto.size()))];
    }
    celle << c;
  }
  return celle;
}

}  // namespace

using CelleCompatte = QuorvelTest;

TEST_F(CelleCompatte, BytesGiveTheFileTheirCharactersGive) {
  QByteArray tutti;
  for (int b = 0; b < 256; ++b) tutti += char(b);
  QList<QByteArray> celle = {
      tutti,
      // Blanks, and what is written as a blank, in runs across groups of sixteen.
      QByteArray("abcdefghijklmno  pqrstuvwxyz"),
      QByteArray("abcdefghijklmnop  qrstuvwxyz"),
      QByteArray("x\x81 abcdefghijklmnopq\x01  \x7F\x90\x9D\x8D\x8F y"),
      QByteArray(40, ' ') + "a" + QByteArray(40, ' '),
      QByteArray("\xA0 trimmed? \xA0"),
      QByteArray(" \t\r\n lead and trail \x1F\x20"),
      QByteArray("Caff\xE8 \x80 12,50 \x92ok\x92 <b>&amp;</b> \x85"),
      QByteArray(),
  };
  // Random cells, heavy in what breaks a run.
  celle += Celle(QByteArray("ab <&> \t\x01\x7F\x80\x81\x9D\xA0\xE8\xFF  "), 400, 7);
  celle += Celle(tutti, 400, 11);
  const auto [byte, testo] = DueVolte(Percorso(QString()), celle);
  EXPECT_FALSE(byte.isEmpty());
  EXPECT_TRUE(byte == testo);
}

TEST_F(CelleCompatte, ALargeExportInPartsIsTheRowByRowFile) {
  // Rows across many parts, of both kinds of cells, some empty.
  const int righe = 10007;
  auto cella = [](int r, int c) {
    return (r * 7 + c) % 13 == 0
               ? QString()
               : QStringLiteral("r%1 c%2 più  \u0141 & <%3>").arg(r).arg(c).arg(r % 17);
  };
  QList<QByteArray> byte;
  QStringList testi;
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < 3; ++c) {
      testi << cella(r, c);
      byte << ToCp1252(cella(r, c));
    }
  const QList<ColonnaExcel> colonne = {{"A", 10}, {"B", 20}, {"C", 30}};
  const auto parti = [&] {
    ScriviEsportazioneExcel(Percorso("Parti.xls"), "F", colonne, righe, [&](int r, TTestoCella* c) {
      // Odd rows as bytes, even ones as UTF-16 (those keep the Ł).
      for (int k = 0; k < 3; ++k) {
        const int i = r * 3 + k;
        c[k] = r % 2 ? TTestoCella::Cp1252(byte[i].constData(), byte[i].size())
                     : TTestoCella(testi[i]);
      }
    });
    return LeggiFile(Percorso("Parti.xls"));
  };
  const QByteArray inParti = parti();
  for (int r = 1; r < righe; r += 2)
    for (int k = 0; k < 3; ++k) testi[r * 3 + k] = FromCp1252(byte[r * 3 + k]);
  ScriviEsportazioneExcel(Percorso("Righe.xls"), "F", colonne, righe, [&](int r, QStringView* c) {
    for (int k = 0; k < 3; ++k) c[k] = testi[r * 3 + k];
  });
  const QByteArray perRighe = LeggiFile(Percorso("Righe.xls"));
  EXPECT_GT(inParti.size(), 1 << 20);
  EXPECT_TRUE(inParti == perRighe);
  // With one thread besides the caller, and with the calling thread alone
  // when no thread can be had: the same file, and no failure.
  for (int concessi : {1, 0}) {
    const FiliConcessi fili(concessi);
    EXPECT_TRUE(parti() == perRighe) << concessi;
  }

  // Fewer rows than a part, one row, none: the same file both ways.
  for (int n : {0, 1, 1023, 1024, 1025}) {
    ScriviEsportazioneExcel(Percorso("Parti.xls"), "F", colonne, n, [&](int r, TTestoCella* c) {
      for (int k = 0; k < 3; ++k) c[k] = TTestoCella(testi[r * 3 + k]);
    });
    ScriviEsportazioneExcel(Percorso("Righe.xls"), "F", colonne, n, [&](int r, QStringView* c) {
      for (int k = 0; k < 3; ++k) c[k] = testi[r * 3 + k];
    });
    EXPECT_TRUE(LeggiFile(Percorso("Parti.xls")) == LeggiFile(Percorso("Righe.xls"))) << n;
  }
}

TEST_F(CelleCompatte, ARowThatFailsStopsTheExportAndLeavesTheFormerFileWhole) {
  const QByteArray a = "abc";
  const QByteArray vecchio = "an older export " + QByteArray(100000, 'x');
  for (int concessi : {-1, 0})
    for (int guasta : {0, 5000, 19999})
      for (bool primo : {false, true}) {
        SCOPED_TRACE(testing::Message() << "row " << guasta << ", threads " << concessi
                                        << (primo ? ", no former file" : ""));
        const FiliConcessi fili(concessi);
        QFile::remove(Percorso("Guasto.xls"));
        if (!primo) ScriviFile(Percorso("Guasto.xls"), vecchio);
        EXPECT_THROW(ScriviEsportazioneExcel(Percorso("Guasto.xls"), "F", {{"A", 10}}, 20000,
                                             [&](int r, TTestoCella* c) {
                                               if (r == guasta) throw std::out_of_range("row");
                                               c[0] = TTestoCella::Cp1252(a.constData(), a.size());
                                             }),
                     std::out_of_range);
        // Nothing of the new file is left: the former one as it was, or none.
        EXPECT_EQ(FileAccanto(Percorso("Guasto.xls")),
                  primo ? QStringList() : QStringList{"Guasto.xls"});
        if (!primo) {
          EXPECT_TRUE(LeggiFile(Percorso("Guasto.xls")) == vecchio);
        }
      }
}
