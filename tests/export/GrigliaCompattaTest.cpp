// The grid keeps its rows as Windows-1252 bytes where it can and as UTF-16
// where it must: every cell reads back as it was set, whatever its
// characters, edits and moves; and the fill from a data file gives, part
// after part, the rows a record-by-record reading gives.

#include <QFile>

#include "common/core/Archivio.h"
#include "common/core/Cp1252.h"
#include "common/ui/Griglia.h"
#include "tests/harness/Disco.h"
#include "tests/harness/Harness.h"
#include "tests/harness/Tratti.h"

namespace {

QList<ColonnaGriglia> Colonne(int n) {
  QList<ColonnaGriglia> c;
  for (int i = 0; i < n; ++i) c.append({QStringLiteral("col%1").arg(i), QString(), 60, i == 0});
  return c;
}

QStringList Riga(const TModelloGriglia& m, int r) {
  QStringList celle;
  for (int c = 0; c < m.columnCount(); ++c) celle << m.Cella(c, r);
  return celle;
}

// Records of two fields of width 5 (a length byte, then the bytes): record
// i holds "k<i>" and a text with letters beyond ASCII, blanks around it.
constexpr int kDimensione = 12;
QByteArray Record(int i) {
  QByteArray r(kDimensione, '\0');
  const QByteArray a = "k" + QByteArray::number(i % 10000);
  const QByteArray b = i % 3 ? QByteArray(" \xE8\x80") + char('a' + i % 26) : QByteArray();
  r[0] = char(a.size());
  r.replace(1, a.size(), a);
  r[6] = char(b.size());
  r.replace(7, b.size(), b);
  return r;
}
// A file of records 0 to quanti - 1.
void ScriviRecord(const QString& percorso, int quanti) {
  QByteArray dati;
  for (int i = 0; i < quanti; ++i) dati += Record(i);
  ScriviFile(percorso, dati);
}
QStringList RigaRecord(int i) {
  return {QString::number(i + 1), QStringLiteral("k%1").arg(i % 10000),
          i % 3 ? QStringLiteral("\u00E8\u20AC") + QChar(u'a' + i % 26) : QString()};
}

}  // namespace

using GrigliaCompatta = QuorvelTest;

TEST_F(GrigliaCompatta, EveryCellReadsBackAsItWasSet) {
  TModelloGriglia m(Colonne(4));
  m.SetRowCount(4);
  const QStringList cp1252 = {"1", "Caffè € ’ œ", "\u0081\u009D\u00A0 ÿ", ""};
  // A half pair stays as it is.
  const QStringList oltre = {"2", "Łódź", "😀 a",
                             QStringLiteral("\uFFFD") + QChar(char16_t(0xD800))};
  const QStringList lunga = {"3", QString(70000, u'è'), "x", ""};
  m.ImpostaRiga(0, {cp1252[0], cp1252[1], cp1252[2], cp1252[3]});
  m.ImpostaRiga(1, {oltre[0], oltre[1], oltre[2], oltre[3]});
  m.ImpostaRiga(2, {lunga[0], lunga[1], lunga[2]});
  EXPECT_EQ(Riga(m, 0), cp1252);
  EXPECT_EQ(Riga(m, 1), oltre);
  EXPECT_EQ(Riga(m, 2), lunga);
  EXPECT_EQ(Riga(m, 3), (QStringList{"", "", "", ""}));

  // An edit beyond Windows-1252 in a row of bytes, and back; the other cells stay.
  m.ImpostaCella(2, 0, u"Ω");
  EXPECT_EQ(Riga(m, 0), (QStringList{"1", "Caffè € ’ œ", "Ω", ""}));
  m.ImpostaCella(2, 0, u"e");
  m.ImpostaCella(3, 1, u"");
  EXPECT_EQ(Riga(m, 0), (QStringList{"1", "Caffè € ’ œ", "e", ""}));
  EXPECT_EQ(Riga(m, 1), (QStringList{"2", "Łódź", "😀 a", ""}));
  // A cell grown past what short rows hold, and back.
  m.ImpostaCella(3, 3, QString(66000, u'a'));
  EXPECT_EQ(m.Cella(3, 3).size(), 66000);
  m.ImpostaCella(3, 3, u"z");
  EXPECT_EQ(Riga(m, 3), (QStringList{"", "", "", "z"}));

  // Many edits (their old room is given back now and then) leave every row whole.
  for (int i = 0; i < 3000; ++i)
    m.ImpostaCella(1 + i % 3, i % 4, QStringLiteral("edit %1 %2").arg(i).arg(QString(400, u'x')));
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 4; ++c) {
      int ultima = -1;
      for (int i = 0; i < 3000; ++i)
        if (1 + i % 3 == c && i % 4 == r) ultima = i;
      const QString attesa = ultima < 0
                                 ? Riga(m, r)[c]
                                 : QStringLiteral("edit %1 %2").arg(ultima).arg(QString(400, u'x'));
      EXPECT_EQ(m.Cella(c, r), attesa) << r << " " << c;
    }
  EXPECT_EQ(m.Cella(0, 0), QStringLiteral("1"));
  EXPECT_EQ(m.Cella(0, 1), QStringLiteral("2"));

  // A grid with no columns has rows all the same, and takes no cells.
  TModelloGriglia vuoto(Colonne(0));
  vuoto.SetRowCount(2);
  EXPECT_THROW(vuoto.ImpostaRiga(1, {u"x"}), std::out_of_range);
  EXPECT_EQ(vuoto.rowCount(), 2);
}

TEST_F(GrigliaCompatta, TheFillGivesEveryRecordsRowAcrossItsParts) {
  const QString percorso = Percorso("Dati.dat");
  for (int quanti : {0, 1, 4095, 4096, 4097, 8193}) {
    {
      QFile f(percorso);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      for (int i = 0; i < quanti; ++i) f.write(Record(i));
      f.write("short");  // a tail shorter than a record is not one
    }
    TModelloGriglia m(Colonne(3));
    m.SetRowCount(5);
    m.ImpostaRiga(0, {u"old"});
    TArchivio a = ApriArchivioLettura(percorso, kDimensione);
    m.RiempiDaRecord(a, {{0, 5}, {6, 5}});
    ASSERT_EQ(m.rowCount(), quanti);
    bool uguali = true;
    for (int i = 0; i < quanti && uguali; ++i) {
      uguali = Riga(m, i) == RigaRecord(i);
      EXPECT_TRUE(uguali) << quanti << " row " << i << ": " << Riga(m, i).join('|').toStdString();
    }
    // Sorted by the second column, each row moves whole.
    StringGridSort(m, 2);
    QString prima;
    for (int r = 0; r < quanti && uguali; ++r) {
      const int i = m.Cella(0, r).toInt() - 1;
      uguali = Riga(m, r) == RigaRecord(i) && prima <= m.Cella(2, r);
      prima = m.Cella(2, r);
      EXPECT_TRUE(uguali) << quanti << " sorted row " << r;
    }
  }
}

TEST_F(GrigliaCompatta, AFillOfMoreFieldsThanColumnsOrFewerKeepsToTheColumns) {
  const QString percorso = Percorso("Dati.dat");
  {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < 3; ++i) f.write(Record(i + 1));
  }
  TArchivio a = ApriArchivioLettura(percorso, kDimensione);
  TModelloGriglia due(Colonne(2));
  due.RiempiDaRecord(a, {{0, 5}, {6, 5}});
  EXPECT_EQ(Riga(due, 2), (QStringList{"3", "k3"}));
  TModelloGriglia quattro(Colonne(4));
  quattro.RiempiDaRecord(a, {{0, 5}, {6, 5}});
  EXPECT_EQ(Riga(quattro, 1), (QStringList{"2", "k2", QStringLiteral("\u00E8\u20ACc"), ""}));
  // A filled row takes an edit like any other.
  quattro.ImpostaCella(3, 1, u"Ł");
  EXPECT_EQ(Riga(quattro, 1), (QStringList{"2", "k2", QStringLiteral("\u00E8\u20ACc"), "Ł"}));
}

TEST_F(GrigliaCompatta, AReadFailureLeavesTheRowsBeforeItAndNoneAfter) {
  // Runs shorter than a block, so runs after the failing one are read at the
  // same time; a record of the third run cannot be read.
  const DueProcessori due;
  const int tratto = RecordPerTratto(kDimensione);
  const QString percorso = Percorso("Dati.dat");
  ScriviRecord(percorso, RecordInTratti(kDimensione, tratto));
  Disco::RecordIlleggibile(percorso, kDimensione, 2 * tratto + 57);
  TModelloGriglia m(Colonne(3));
  TArchivio a = ApriArchivioLettura(percorso, kDimensione);
  EXPECT_THROW(m.RiempiDaRecord(a, {{0, 5}, {6, 5}}), Guasto);
  // The grid holds the rows of the two runs before it and no blank row after them.
  ASSERT_EQ(m.rowCount(), 2 * tratto);
  for (int i = 0; i < 2 * tratto; ++i) ASSERT_EQ(Riga(m, i), RigaRecord(i)) << i;
}

TEST_F(GrigliaCompatta, RecordsAppendedAfterTheCountWaitForTheNextFill) {
  const DueProcessori due;
  const QString percorso = Percorso("Dati.dat");
  // One run for all, cut short by the count; runs shorter than a block, the
  // last one cut short by the count.
  for (const int quanti : {95, RecordInTratti(kDimensione, RecordPerTratto(kDimensione))}) {
    ScriviRecord(percorso, quanti);
    TArchivio a = ApriArchivioLettura(percorso, kDimensione);
    const int prima = a.Conta();
    // Another workstation appends right after the fill has counted.
    Disco::DopoDimensione(percorso, [&] {
      TArchivio altra = ApriArchivio(percorso, kDimensione);
      for (int i = 0; i < 7; ++i) altra.Aggiungi(Record(prima + i));
    });
    TModelloGriglia m(Colonne(3));
    m.RiempiDaRecord(a, {{0, 5}, {6, 5}});
    Disco::Ripara();
    ASSERT_EQ(m.rowCount(), prima) << quanti;
    for (int i = 0; i < prima; ++i) ASSERT_EQ(Riga(m, i), RigaRecord(i)) << quanti << ": " << i;
    // The next fill has them.
    m.RiempiDaRecord(a, {{0, 5}, {6, 5}});
    ASSERT_EQ(m.rowCount(), prima + 7);
    EXPECT_EQ(Riga(m, prima + 6), RigaRecord(prima + 6));
  }
}
