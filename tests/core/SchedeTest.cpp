/*
 * Checks the fixed binary layout of the product record (4874 bytes) and the schedule record (2232
 * bytes). Each field is one length byte followed by a text area of the field's width, and the
 * areas are packed with no gaps. Texts are Windows-1252, trimmed and cut at the width, with zero
 * bytes after them. The tests also check that CampiProdotto and CampiScadenza match that layout,
 * and how Decodifica copes with odd length bytes and leftover bytes, short input, and reuse of a
 * filled record.
 */
#include <QByteArray>
#include <QString>
#include <vector>

#include "common/core/Archivio.h"
#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"
#include "tests/harness/Harness.h"

namespace {
template <class S>
struct Atteso {
  // offset is the position of the field's length byte; larghezza is the most text bytes the field
  // holds after it.
  int offset, larghezza;
  QString S::*membro;
};

// Gives every field a text of its own, as long as the field allows, and checks
// each one at its offset: the length byte, the text, zero bytes up to the width.
template <class S>
void ControllaPosizioni(const std::vector<Atteso<S>>& tabella, int dimensione) {
  S s;
  int i = 0;
  for (const auto& c : tabella) {
    const QString testo =
        QStringLiteral("%1").arg(++i, 2, 10, QChar('0')).repeated(c.larghezza).left(c.larghezza);
    s.*(c.membro) = testo;
  }
  const QByteArray r = s.Codifica();
  ASSERT_EQ(r.size(), dimensione);
  int fine = 0;
  for (const auto& c : tabella) {
    // fine is where the previous field ended, so each field must start right after it: Codice at
    // 0, width 30, ends at 31, where Tipologia begins.
    EXPECT_EQ(c.offset, fine) << "gap before offset " << c.offset;
    // The text fills the field, so the length byte equals the width.
    EXPECT_EQ(static_cast<unsigned char>(r[c.offset]), c.larghezza) << "at " << c.offset;
    EXPECT_EQ(r.mid(c.offset + 1, c.larghezza), (s.*(c.membro)).toLatin1()) << "at " << c.offset;
    fine = c.offset + c.larghezza + 1;
  }
  // The last field must end at the record size: 4623 + 1 + 250 = 4874 for the product, and 2229 +
  // 1 + 2 = 2232 for the schedule.
  EXPECT_EQ(fine, dimensione);
  EXPECT_EQ(S::Decodifica(r), s);

  // A short text: the rest of the field is zero bytes.
  S corto;
  for (const auto& c : tabella) corto.*(c.membro) = QStringLiteral("x");
  const QByteArray rc = corto.Codifica();
  for (const auto& c : tabella) {
    // With a one-character text, the length byte is 1, then 'x', then width − 1 zero bytes.
    EXPECT_EQ(rc[c.offset], char(1));
    EXPECT_EQ(rc[c.offset + 1], 'x');
    EXPECT_EQ(rc.mid(c.offset + 2, c.larghezza - 1), QByteArray(c.larghezza - 1, '\0'));
  }
}
}  // namespace

TEST(Schede, ProductFieldsLieAtTheirOffsets) {
  using P = TSchedaProdotto;
  const std::vector<Atteso<P>> tabella{
      {0, 30, &P::Codice},
      {31, 250, &P::Tipologia},
      {282, 250, &P::NomeProdotto},
      {533, 250, &P::Produttore},
      {784, 250, &P::DataScadenza},
      {1035, 250, &P::Descrizione},
      {1286, 250, &P::Fornitore},
      {1537, 50, &P::Recapito},
      {1588, 50, &P::DataAcquisto},
      {1639, 15, &P::Costo},
      {1655, 15, &P::Valore},
      {1671, 250, &P::Documento},
      {1922, 250, &P::ModalitaOrdine},
      {2173, 15, &P::Prezzo},
      {2189, 2, &P::PercIva},
      {2192, 15, &P::PrezzoConIva},
      {2208, 250, &P::Collocazione},
      {2459, 15, &P::Giacenza},
      {2475, 15, &P::Sottoscorta},
      {2491, 30, &P::Altezza},
      {2522, 30, &P::Larghezza},
      {2553, 30, &P::Lunghezza},
      {2584, 30, &P::Confezione},
      {2615, 250, &P::Note},
      {2866, 250, &P::File01},
      {3117, 250, &P::File02},
      {3368, 250, &P::File03},
      {3619, 250, &P::DescFile01},
      {3870, 250, &P::DescFile02},
      {4121, 250, &P::DescFile03},
      {4372, 250, &P::Cartella},
      {4623, 250, &P::CartellaDesc},
  };
  ControllaPosizioni(tabella, 4874);
  // The table the windows iterate is in record order with the same fields.
  ASSERT_EQ(CampiProdotto.size(), tabella.size());
  for (size_t i = 0; i < tabella.size(); ++i) {
    EXPECT_EQ(CampiProdotto[i].Offset, tabella[i].offset);
    EXPECT_EQ(CampiProdotto[i].Larghezza, tabella[i].larghezza);
    // Pointers to members are compared, so each table entry must name the same field as the test
    // table, not just a field at the same offset.
    EXPECT_TRUE(CampiProdotto[i].Membro == tabella[i].membro) << CampiProdotto[i].Nome;
  }
  // Index 14 is the two-byte VAT field at 2189.
  EXPECT_STREQ(CampiProdotto[14].Nome, "PercIva");
}

TEST(Schede, ScheduleFieldsLieAtTheirOffsets) {
  using S = TSchedaScadenza;
  const std::vector<Atteso<S>> tabella{
      {0, 2, &S::Giorno},
      {3, 10, &S::Mese},
      {14, 4, &S::Anno},
      {19, 10, &S::DataScadenza},
      {30, 2, &S::Ore},
      {33, 2, &S::Minuti},
      {36, 5, &S::OraScadenza},
      {42, 3, &S::GiorniPreavviso},
      {46, 30, &S::Codice},
      {77, 250, &S::NomeProdotto},
      {328, 250, &S::Produttore},
      {579, 30, &S::Tipologia},
      {610, 250, &S::Fornitore},
      {861, 50, &S::Recapito},
      {912, 250, &S::Documento},
      {1163, 10, &S::DataAcquisto},
      {1174, 15, &S::Costo},
      {1190, 250, &S::Collocazione},
      {1441, 250, &S::Causale},
      {1692, 250, &S::Descrizione},
      {1943, 15, &S::PrezzoConIva},
      {1959, 15, &S::Giacenza},
      {1975, 250, &S::Note},
      {2226, 2, &S::DaSmaltire},
      {2229, 2, &S::Pagato},
  };
  ControllaPosizioni(tabella, 2232);
  // Widths of the schedule table are not compared here; ControllaPosizioni already checks them
  // through the encoded bytes.
  ASSERT_EQ(CampiScadenza.size(), tabella.size());
  for (size_t i = 0; i < tabella.size(); ++i) {
    EXPECT_EQ(CampiScadenza[i].Offset, tabella[i].offset);
    EXPECT_TRUE(CampiScadenza[i].Membro == tabella[i].membro) << CampiScadenza[i].Nome;
  }
}

TEST(Schede, AccentedTextRoundTripsAsWindows1252) {
  TSchedaProdotto p;
  // The euro sign, dashes, quotes, per-mille sign and Œ lie outside Latin-1 but inside
  // Windows-1252, so each becomes a single byte, and the length byte counts characters.
  p.NomeProdotto = QStringLiteral("Caffè d'orzo «bio» – 1€ ‰ Œuvre “ß”");
  p.Note = QStringLiteral("città, perché, più");
  const QByteArray r = p.Codifica();
  const QByteArray atteso(
      "Caff\xe8 d'orzo \xab"
      "bio\xbb \x96 1\x80 \x89 \x8cuvre \x93\xdf\x94");
  // 282 is the length byte of NomeProdotto; its text starts at 283.
  EXPECT_EQ(static_cast<unsigned char>(r[282]), atteso.size());
  EXPECT_EQ(r.mid(283, atteso.size()), atteso);
  EXPECT_EQ(TSchedaProdotto::Decodifica(r), p);

  TSchedaScadenza s;
  // Flags are stored as texts in the two-byte fields at 2226 and 2229.
  s.DaSmaltire = TestoFlag(true);
  s.Pagato = TestoFlag(false);
  const QByteArray rs = s.Codifica();
  EXPECT_EQ(rs.mid(2226, 3), QByteArray("\x02\x53\xec", 3));
  EXPECT_EQ(rs.mid(2229, 3), QByteArray("\x02\x4e\x6f", 3));
  const auto letta = TSchedaScadenza::Decodifica(rs);
  EXPECT_EQ(LeggiFlag(letta.DaSmaltire), true);
  EXPECT_EQ(LeggiFlag(letta.Pagato), false);
  // LeggiFlag gives nullopt for a text it does not know, such as "si" without the accent, but it
  // trims blanks, as " No " shows.
  EXPECT_EQ(LeggiFlag(QStringLiteral("si")), std::nullopt);
  EXPECT_EQ(LeggiFlag(QStringLiteral(" No ")), false);
}

TEST(Schede, TextsAreTrimmedAndCutAtTheWidth) {
  TSchedaProdotto p;
  // Tabs, CR and LF count as blanks, so only "A1" is stored, with length 2.
  p.Codice = QStringLiteral("  \t A1 \r\n");
  p.File01 = QStringLiteral("/percorso/").repeated(26);  // 260 characters
  p.Recapito = QStringLiteral("x").repeated(60);
  // A text of blanks only is stored as length 0 with all 250 text bytes zero, 251 bytes in all.
  p.Tipologia = QStringLiteral("   ");
  // Accented Latin letters take one byte each, so cutting 300 characters at 250 fills the field
  // exactly.
  p.Produttore = QStringLiteral("àèìòù").repeated(60);  // 300 characters, one byte each
  const QByteArray r = p.Codifica();
  EXPECT_EQ(r.mid(0, 3), QByteArray("\x02"
                                    "A1",
                                    3));
  EXPECT_EQ(static_cast<unsigned char>(r[2866]), 250);
  EXPECT_EQ(static_cast<unsigned char>(r[1537]), 50);
  EXPECT_EQ(r.mid(31, 251), QByteArray(251, '\0'));  // blanks only: length 0, zeros
  EXPECT_EQ(static_cast<unsigned char>(r[533]), 250);

  const auto letta = TSchedaProdotto::Decodifica(r);
  EXPECT_EQ(letta.Codice, QStringLiteral("A1"));
  EXPECT_EQ(letta.File01, p.File01.left(250));
  EXPECT_EQ(letta.Recapito, p.Recapito.left(50));
  EXPECT_EQ(letta.Produttore, p.Produttore.left(250));
  EXPECT_EQ(letta.Tipologia, QString());

  // The schedule's type keeps 30 of its characters.
  TSchedaScadenza s;
  s.Tipologia = QStringLiteral("t").repeated(40);
  // The schedule's Tipologia is 30 wide, while the product's is 250.
  EXPECT_EQ(TSchedaScadenza::Decodifica(s.Codifica()).Tipologia, s.Tipologia.left(30));
}

TEST(Schede, ReadersLookOnlyAtTheLengthByte) {
  TSchedaProdotto p;
  p.Costo = QStringLiteral("12,5");
  QByteArray r = p.Codifica();
  // Leftovers of another record after the text, and blanks stored by another writer.
  r.replace(1639 + 1 + 4, 5, "99999");
  EXPECT_EQ(TSchedaProdotto::Decodifica(r).Costo,
            QStringLiteral("12,5"));  // loading does not normalise
  r[1639] = char(7);
  // A length of 7 covers the blanks stored around the text, and decoding trims them away, giving
  // "12,5".
  r.replace(1640, 7, " 12,5 \t");
  EXPECT_EQ(TSchedaProdotto::Decodifica(r).Costo, QStringLiteral("12,5"));

  // A length byte beyond the width reads as the width and never reaches the next field.
  r = TSchedaProdotto().Codifica();
  // A length of 200 exceeds Costo's width of 15; only 15 bytes are read, so Valore's own length
  // byte at 1655 still governs.
  r[1639] = char(200);
  r.replace(1640, 15, "123456789012345");
  r[1655] = char(2);
  r.replace(1656, 2, "77");
  const auto letta = TSchedaProdotto::Decodifica(r);
  EXPECT_EQ(letta.Costo, QStringLiteral("123456789012345"));
  EXPECT_EQ(letta.Valore, QStringLiteral("77"));
  r = TSchedaScadenza().Codifica();
  // 255 is clamped to the field's width of 2, so reading ends exactly at byte 2232.
  r[2229] = char(255);  // the last field: must not read past the record
  r.replace(2230, 2, "No");
  EXPECT_EQ(TSchedaScadenza::Decodifica(r).Pagato, QStringLiteral("No"));
}

TEST(Schede, ShortDataIsRefused) {
  // 4873 is one byte short of a product record, so Decodifica throws rather than reading past the
  // data.
  EXPECT_THROW(TSchedaProdotto::Decodifica(QByteArray(4873, '\0')), std::invalid_argument);
  EXPECT_THROW(TSchedaScadenza::Decodifica(QByteArray(100, '\0')), std::invalid_argument);
}

TEST(Schede, DecodingIntoAUsedRecordLeavesNothingBehind) {
  TSchedaProdotto pieno;
  for (const auto& c : CampiProdotto)
    pieno.*(c.Membro) = QStringLiteral("vecchio testo ").repeated(20);
  TSchedaProdotto nuovo;
  nuovo.Codice = QStringLiteral("N1");
  nuovo.NomeProdotto = QStringLiteral("Tè");
  TSchedaProdotto riusato = pieno;  // shared with `pieno`: must not write into it
  // The overload that writes into an existing record must replace every field, including those
  // that are empty in the new one.
  TSchedaProdotto::Decodifica(nuovo.Codifica(), riusato);
  EXPECT_EQ(riusato, nuovo);
  EXPECT_EQ(pieno.Codice, QStringLiteral("vecchio testo ").repeated(20));
  TSchedaProdotto::Decodifica(pieno.Codifica(), riusato);
  // Decoding into a used record must equal a fresh decode of the same bytes.
  EXPECT_EQ(riusato, TSchedaProdotto::Decodifica(pieno.Codifica()));
}
