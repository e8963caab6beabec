// The card and the product file: new, save, the arrows, duplicate, loading a
// record and composing one from the controls.

#include <QFile>
#include <QFileInfo>

#include "tests/card/Scheda.h"
#include "tests/harness/Disco.h"

namespace {

// Every control of the card that a record fills, with its text.
QStringList TestiScheda() {
  // Composes a record from the current controls and reads each text back through the member
  // pointers in CampiProdotto, so the list follows that table's order rather than the card's
  // layout.
  const TSchedaProdotto s = frmMagazzino->ComponiScheda();
  QStringList t;
  for (const auto& c : CampiProdotto) t << s.*(c.Membro);
  return t;
}

}  // namespace

using Salva = Scheda;

TEST_F(Salva, TheCodeAndThenTheNameAreRequiredAndNothingChangesBeforeThem) {
  struct Caso {
    QString codice, nome;
    QString messaggio;
    QLineEdit* fuoco;
  };
  // A code of spaces counts as missing and gives M1 with the focus on the code; a blank name gives
  // M2 with the focus on txtMarca. The code is checked first, since the second case has a valid
  // code.
  const std::vector<Caso> casi = {
      {QStringLiteral("   "), QStringLiteral("Latte"), testo::M1, frmMagazzino->txtCodice},
      {QStringLiteral("A1"), QStringLiteral(" "), testo::M2, frmMagazzino->txtMarca}};
  for (const Caso& c : casi) {
    frmMagazzino->txtCodice->setText(c.codice);
    frmMagazzino->txtMarca->setText(c.nome);
    frmMagazzino->txtGiacenza->clear();
    frmMagazzino->txtCosto->clear();
    // The focus is moved to the notes first, so the focus check below proves that the refused save
    // itself moved it.
    Clic(frmMagazzino->txtNote);
    Clic(frmMagazzino->cmdSalva);
    UltimoMessaggio(c.messaggio, TipoMessaggio::Avviso);
    EXPECT_EQ(frmMagazzino->focusWidget(), c.fuoco);
    // The defaults come after the checks.
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QString());
    EXPECT_EQ(frmMagazzino->txtCosto->text(), QString());
    EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
  }
  // Neither refused save created the product file.
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
}

TEST_F(Salva, ANewCardIsAppendedWithItsDefaultsAndRecomputedPriceThenRewrittenInPlace) {
  // The code is typed with spaces around it, which the save trims; the empty stock, minimum stock,
  // value and price with VAT get their defaults on save.
  Scrivi(frmMagazzino->txtCodice, QStringLiteral("  LAT-01 "));
  Scrivi(frmMagazzino->txtMarca, QStringLiteral("Latte intero"));
  Scrivi(frmMagazzino->txtGiacenza, QString());
  Scrivi(frmMagazzino->txtSottoscorta, QString());
  Scrivi(frmMagazzino->txtCosto, QStringLiteral("1,5"));
  Scrivi(frmMagazzino->txtValore, QString());
  Scrivi(frmMagazzino->txtPrezzo, QStringLiteral("10"));
  Scrivi(frmMagazzino->txtPercIva, QStringLiteral("22"));
  Scrivi(frmMagazzino->txtPrezzo_con_Iva, QString());
  Clic(frmMagazzino->cmdSalva);

  // M4 with an empty position means an append; the position label then holds the new record's
  // number, 1.
  UltimoMessaggio(testo::M4, TipoMessaggio::Informazione);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
  // One appended record makes the file exactly one record long.
  EXPECT_EQ(QFileInfo(Percorso(QStringLiteral("Magazzino.pro"))).size(),
            TSchedaProdotto::Dimensione);
  TSchedaProdotto s = Archiviate().at(0);
  EXPECT_EQ(s.Codice, QStringLiteral("LAT-01"));
  EXPECT_EQ(s.NomeProdotto, QStringLiteral("Latte intero"));
  EXPECT_EQ(s.Giacenza, QStringLiteral("0"));
  EXPECT_EQ(s.Sottoscorta, QStringLiteral("0"));
  // Cost "1,5" is stored as "1,50"; the value 0,00 is cost × stock with the stock defaulted to 0;
  // the price with VAT is recomputed as 10 × 1,22 = 12,20 although its edit was left empty.
  EXPECT_EQ(s.Costo, QStringLiteral("1,50"));
  EXPECT_EQ(s.Valore, QStringLiteral("0,00"));
  EXPECT_EQ(s.Prezzo, QStringLiteral("10,00"));
  EXPECT_EQ(s.PrezzoConIva, QStringLiteral("12,20"));
  EXPECT_EQ(s.Tipologia, QString());
  // The stored bytes: length byte, the text, zeros up to the field's width.
  const QByteArray grezzo = Grezzo(1);
  // "LAT-01" has six characters, so the first byte is 6, the next six are the text, and the 24
  // bytes after them stay zero.
  EXPECT_EQ(grezzo.mid(0, 7), QByteArray("\x06LAT-01", 7));
  EXPECT_EQ(grezzo.mid(7, 24), QByteArray(24, '\0'));
  // At byte 2459 the record holds a one-character text "0": a length byte of 1 followed by the
  // digit.
  EXPECT_EQ(grezzo.mid(2459, 2), QByteArray("\x01"
                                            "0",
                                            2));
  // The card shows what was stored.
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("0"));
  EXPECT_EQ(frmMagazzino->txtPrezzo_con_Iva->text(), QStringLiteral("12,20"));

  // With the position now 1 the next save rewrites record 1 in place: M3 instead of M4, still one
  // record, and the value recomputed as 1,50 × 3 = 4,50.
  Scrivi(frmMagazzino->txtGiacenza, QStringLiteral("3"));
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M3, TipoMessaggio::Informazione);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("1"));
  ASSERT_EQ(Archiviate().size(), 1u);
  EXPECT_EQ(Archiviate().at(0).Valore, QStringLiteral("4,50"));
  EXPECT_EQ(Archiviate().at(0).Giacenza, QStringLiteral("3"));
}

TEST_F(Salva, StockAndMinimumStockAreStoredAsWholeNumbers) {
  // Texts that only a loaded record or pasted text can put there.
  const std::vector<std::pair<QString, QString>> casi = {
      {QStringLiteral("2,6"), QStringLiteral("3")},
      {QStringLiteral("007"), QStringLiteral("7")},
      {QStringLiteral("2,4"), QStringLiteral("2")},
      {QStringLiteral("-8"), QStringLiteral("-8")}};
  // The first save appends and every later one rewrites record 1, because the label then holds 1,
  // so the file ends with a single record.
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  // The stock is rounded to a whole number, 2,6 to 3 and 2,4 to 2; leading zeros are dropped and a
  // minus sign is kept. The rounded text goes back into the edit as well as into the record.
  for (const auto& [scritto, atteso] : casi) {
    frmMagazzino->txtGiacenza->setText(scritto);
    frmMagazzino->txtSottoscorta->setText(scritto);
    frmMagazzino->cmdSalvaClick();
    EXPECT_EQ(frmMagazzino->txtGiacenza->text(), atteso) << scritto.toStdString();
    const TSchedaProdotto s = Archiviate().back();
    EXPECT_EQ(s.Giacenza, atteso);
    EXPECT_EQ(s.Sottoscorta, atteso);
  }
  EXPECT_EQ(Archiviate().size(), 1u);
}

TEST_F(Salva, ARecordInTheMiddleIsRewrittenAndTheOthersKeepTheirBytes) {
  std::vector<TSchedaProdotto> schede;
  // The raw bytes of all nine records are kept, so that after the save only record 7 may differ.
  for (int i = 1; i <= 9; ++i) schede.push_back(Prodotto(i));
  Archivia(schede);
  std::vector<QByteArray> prima;
  for (int n = 1; n <= 9; ++n) prima.push_back(Grezzo(n));

  // Loading with number 7 puts 7 in the position label, which makes the save rewrite record 7.
  frmMagazzino->CaricaSchedaProdotto(schede[6], 7);
  Scrivi(frmMagazzino->txtNote, QStringLiteral("Riordinato"));
  Clic(frmMagazzino->cmdSalva);

  UltimoMessaggio(testo::M3, TipoMessaggio::Informazione);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("7"));
  const auto dopo = Archiviate();
  ASSERT_EQ(dopo.size(), 9u);
  // Fields the edit did not touch, the attachments and the folder among them, come back as loaded.
  EXPECT_EQ(dopo[6].Note, QStringLiteral("Riordinato"));
  EXPECT_EQ(dopo[6].Codice, schede[6].Codice);
  EXPECT_EQ(dopo[6].File03, schede[6].File03);
  EXPECT_EQ(dopo[6].Cartella, schede[6].Cartella);
  // Every other record keeps its exact bytes, so the rewrite touches only its own slot.
  for (int n = 1; n <= 9; ++n)
    if (n != 7) {
      EXPECT_EQ(Grezzo(n), prima[n - 1]) << n;
    }
}

TEST_F(Salva, ASaveThatCannotWriteShowsM8AndKeepsTheRecordNumber) {
  ArchivioInaccessibile();
  frmMagazzino->CaricaSchedaProdotto(Prodotto(3), 3);
  // A stock of "2,6" and an empty value let the checks below see the work done before the file is
  // opened.
  frmMagazzino->txtGiacenza->setText(QStringLiteral("2,6"));
  frmMagazzino->txtValore->clear();
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M8Per(testo::kCartellaAlPosto), TipoMessaggio::Avviso);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("3"));
  // What ran before the file was opened stays on the card.
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("3"));
  // The stock was rounded to 3 and the value recomputed to 4,50 before the write failed, and the
  // failure undoes neither.
  EXPECT_EQ(frmMagazzino->txtValore->text(), QStringLiteral("4,50"));

  // A new card fails the same way, and its position stays empty because nothing was appended.
  frmMagazzino->cmdNuovoClick();
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  frmMagazzino->cmdSalvaClick();
  UltimoMessaggio(testo::M8Per(testo::kCartellaAlPosto), TipoMessaggio::Avviso);
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
}

TEST_F(Salva, AStockThatIsNotANumberStopsTheSaveBeforeTheFile) {
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  frmMagazzino->txtSottoscorta->setText(QStringLiteral("tre"));
  frmMagazzino->cmdSalvaClick();
  // The cause quotes the text that is not a number; the save stops before the file is created and
  // the position stays empty.
  UltimoMessaggio(testo::M8Per(QStringLiteral("Causa: la quantità \"tre\" non è un numero.")),
                  TipoMessaggio::Avviso);
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
}

TEST_F(Salva, TextsLongerThanTheirFieldsAreCutAtTheFieldsWidth) {
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->txtMarca->setText(QStringLiteral("B"));
  frmMagazzino->txtRecapiti->setText(QString(60, u'r'));  // typing stops at 50; a paste would not
  // A label has no typing limit, so a 260-character path reaches the save.
  frmMagazzino->lblFile01->setText(QStringLiteral("/") + QString(259, u'f'));
  frmMagazzino->cmdSalvaClick();
  const TSchedaProdotto s = Archiviate().at(0);
  // The 60 r's are cut to 50, and the path to 250 characters: "/" and 249 f's.
  EXPECT_EQ(s.Recapito, QString(50, u'r'));
  EXPECT_EQ(s.File01, QStringLiteral("/") + QString(249, u'f'));
}

using Nuovo = Scheda;

TEST_F(Nuovo, NewAndEveryShowingStartABlankCardWithTheFocusOnTheCode) {
  const QString vuoto;
  auto controllaVuota = [&] {
    // The texts follow CampiProdotto order: every field is empty except the number fields, which
    // start at "0,00" or "0".
    const QStringList attesi = {vuoto, vuoto,  vuoto,  vuoto, vuoto, vuoto,  vuoto, vuoto,
                                vuoto, "0,00", "0,00", vuoto, vuoto, "0,00", "0",   "0,00",
                                vuoto, "0",    "0",    vuoto, vuoto, vuoto,  vuoto, vuoto,
                                vuoto, vuoto,  vuoto,  vuoto, vuoto, vuoto,  vuoto, vuoto};
    EXPECT_EQ(TestiScheda(), attesi);
    EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
    EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtCodice);
    // The code edit's focus effect is shown along with the focus.
    EXPECT_TRUE(frmMagazzino->effCodice->isVisible());
  };
  // The first showing empties the hidden labels' design texts too.
  controllaVuota();

  // Nuovo after loading record 4 must give the same blank card and empty position.
  frmMagazzino->CaricaSchedaProdotto(Prodotto(4), 4);
  Clic(frmMagazzino->cmdNuovo);
  controllaVuota();

  // Closing with Esci and reopening from the start window blanks the card again, although record 5
  // was on it when it closed.
  frmMagazzino->CaricaSchedaProdotto(Prodotto(5), 5);
  Clic(frmMagazzino->cmdEsci);
  EXPECT_FALSE(frmMagazzino->isVisible());
  EXPECT_TRUE(frmAvvio->isVisible());
  frmAvvio->imgMagazzinoClick();
  controllaVuota();
  // None of the three ways shows a message or creates the product file.
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
}

using Caricamento = Scheda;

TEST_F(Caricamento, ARecordLoadsWholeAndComesBackTheSameWithoutAnythingElseChanging) {
  std::vector<TSchedaProdotto> schede;
  for (int i = 1; i <= 12; ++i) schede.push_back(Prodotto(i));
  // The twelfth record gets texts the card would not produce itself: a stock past the typing
  // limit, a free expiry text, a cost in a form the card would normalise and a value that is not
  // cost × stock.
  TSchedaProdotto& s = schede.back();
  s.Giacenza = QStringLiteral("10000000001");  // longer than the stock edit admits
  s.DataScadenza = QStringLiteral("scade il 05/03/2025");
  s.Costo = QStringLiteral("12,5");  // loading does not normalise
  s.Valore = QStringLiteral("1543209876,00");
  Archivia(schede);
  Clic(frmMagazzino->txtNote);
  frmMagazzino->panInfo->setText(QStringLiteral("suggerimento"));

  // Composing straight after loading returns the record unchanged, the cost still "12,5".
  frmMagazzino->CaricaSchedaProdotto(s, 12);
  EXPECT_EQ(frmMagazzino->ComponiScheda(), s);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("12"));
  EXPECT_EQ(frmMagazzino->txtCosto->text(), QStringLiteral("12,5"));
  EXPECT_EQ(frmMagazzino->memOnde->text(), s.Confezione);
  EXPECT_EQ(frmMagazzino->lblCartellaDesc->text(), s.CartellaDesc);
  // Loading leaves the focus where it was, on the notes, keeps the focus effect with it and does
  // not touch the hint in panInfo.
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtNote);
  EXPECT_TRUE(frmMagazzino->effNote->isVisible());
  EXPECT_FALSE(frmMagazzino->effCosto->isVisible());
  EXPECT_EQ(frmMagazzino->panInfo->text(), QStringLiteral("suggerimento"));

  // Saved back, nothing is cut at the edits' typing limits.
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M3, TipoMessaggio::Informazione);
  const TSchedaProdotto salvata = Archiviate().at(11);
  EXPECT_EQ(salvata.Giacenza, QStringLiteral("10000000001"));
  EXPECT_EQ(salvata.DataScadenza, QStringLiteral("scade il 05/03/2025"));
  EXPECT_EQ(salvata.Costo, QStringLiteral("12,5"));
  // The save recomputes the value from the loaded texts: 10000000001 × 12,5 = 125000000012,50, in
  // place of the stored "1543209876,00".
  EXPECT_EQ(salvata.Valore, QStringLiteral("125000000012,50"));
}

// Leading and trailing spaces and tabs are removed from edits, labels and memos alike.
TEST_F(Caricamento, TheRecordIsComposedFromTheTrimmedTexts) {
  frmMagazzino->txtTipologia->setText(QStringLiteral("  Bevande\t"));
  frmMagazzino->lblDesc02->setText(QStringLiteral(" listino "));
  frmMagazzino->memRumore->setText(QStringLiteral(" 30 cm"));
  const TSchedaProdotto s = frmMagazzino->ComponiScheda();
  EXPECT_EQ(s.Tipologia, QStringLiteral("Bevande"));
  EXPECT_EQ(s.DescFile02, QStringLiteral("listino"));
  EXPECT_EQ(s.Lunghezza, QStringLiteral("30 cm"));
}

TEST_F(Caricamento, ALongTextWrittenIntoAnEditIsKeptWholeButTypingStaysWithinTheLimit) {
  frmMagazzino->CaricaSchedaProdotto(Prodotto(1), 1);
  // The stock edit's typing limit is ten characters. ScriviTesto puts twelve in and they stay;
  // after one Backspace leaves eleven, typing "99" adds nothing; a typed fifteen-digit text keeps
  // only its first ten.
  ScriviTesto(frmMagazzino->txtGiacenza, QStringLiteral("123456789012"));
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("123456789012"));
  Clic(frmMagazzino->txtGiacenza);
  frmMagazzino->txtGiacenza->end(false);
  QTest::keyClick(frmMagazzino->txtGiacenza, Qt::Key_Backspace);
  QTest::keyClicks(frmMagazzino->txtGiacenza, QStringLiteral("99"));
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("12345678901"));
  Scrivi(frmMagazzino->txtGiacenza, QStringLiteral("123456789012345"));
  EXPECT_EQ(frmMagazzino->txtGiacenza->text(), QStringLiteral("1234567890"));
}

// --- the arrows -----------------------------------------------------------------

using Frecce = Scheda;

TEST_F(Frecce, EveryArrowOnAnEmptyOneRecordAndSeveralRecordArchive) {
  enum Freccia { Primo, Indietro, Avanti, Ultimo };
  struct Caso {
    int record;     // records in the file
    QString prima;  // lblPosizione before
    Freccia freccia;
    QString dopo;  // lblPosizione after
    bool m5;       // "L'archivio non contiene nessuna scheda."
    int caricato;  // the record on the card afterwards, 0 for none
  };
  const QString vuoto;
  // In an empty file each arrow shows M5 and keeps the label, except Indietro from "1", which is
  // silent, and Avanti from a number, which clears it. With records, an empty label makes every
  // arrow load record 1, Indietro from the first and Avanti from the last do nothing, and past the
  // end Indietro goes to the last record while Avanti does nothing.
  const std::vector<Caso> casi = {
      {0, vuoto, Primo, vuoto, true, 0},
      {0, "3", Primo, "3", true, 0},
      {0, vuoto, Indietro, vuoto, true, 0},
      {0, "3", Indietro, "3", true, 0},
      {0, "1", Indietro, "1", false, 0},
      {0, vuoto, Avanti, vuoto, true, 0},
      {0, "3", Avanti, vuoto, true, 0},
      {0, "3", Ultimo, "3", true, 0},
      {1, vuoto, Primo, "1", false, 1},
      {1, vuoto, Indietro, "1", false, 1},
      {1, vuoto, Avanti, "1", false, 1},
      {1, vuoto, Ultimo, "1", false, 1},
      {1, "1", Indietro, "1", false, 0},
      {1, "1", Avanti, "1", false, 0},
      {3, "2", Primo, "1", false, 1},
      {3, "3", Indietro, "2", false, 2},
      {3, "1", Indietro, "1", false, 0},
      {3, vuoto, Indietro, "1", false, 1},
      {3, "1", Avanti, "2", false, 2},
      {3, "3", Avanti, "3", false, 0},
      {3, vuoto, Avanti, "1", false, 1},
      {3, "1", Ultimo, "3", false, 3},
      // A number past the end of the file (another workstation cut it).
      {3, "4", Indietro, "3", false, 3},
      {3, "9", Indietro, "3", false, 3},
      {3, "9", Avanti, "9", false, 0},
  };
  // Indexed by Freccia, so a case's arrow picks its button.
  TImmagine* const frecce[] = {frmMagazzino->cmdPrimo, frmMagazzino->cmdIndietro,
                               frmMagazzino->cmdAvanti, frmMagazzino->cmdUltimo};
  for (const Caso& c : casi) {
    const std::string nome = "record " + std::to_string(c.record) + ", label '" +
                             c.prima.toStdString() + "', arrow " + std::to_string(c.freccia);
    // Each case starts from a file rebuilt with c.record records.
    QFile::remove(Percorso(QStringLiteral("Magazzino.pro")));
    std::vector<TSchedaProdotto> schede;
    for (int i = 1; i <= c.record; ++i) schede.push_back(Prodotto(i));
    Archivia(schede);
    // A blank card carrying a marker code tells an arrow that loads nothing from one that loads a
    // record.
    frmMagazzino->cmdNuovoClick();
    frmMagazzino->txtCodice->setText(QStringLiteral("sulla scheda"));
    frmMagazzino->lblPosizione->setText(c.prima);
    // Only this arrow's messages are checked.
    messaggi.mostrati.clear();

    Clic(frecce[c.freccia]);

    EXPECT_EQ(frmMagazzino->lblPosizione->text(), c.dopo) << nome;
    if (c.m5) {
      UltimoMessaggio(testo::M5, TipoMessaggio::Informazione);
    } else {
      EXPECT_TRUE(messaggi.mostrati.empty()) << nome;
    }
    if (c.caricato)
      EXPECT_EQ(frmMagazzino->ComponiScheda(), schede[c.caricato - 1]) << nome;
    else
      EXPECT_EQ(frmMagazzino->txtCodice->text(), QStringLiteral("sulla scheda")) << nome;
    // Every arrow leaves a product file behind, empty when there was none.
    EXPECT_TRUE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro")))) << nome;
  }
}

TEST_F(Frecce, AnArrowThatCannotReadLeavesTheCardAsItWas) {
  ArchivioInaccessibile();
  // With the file unreachable, each arrow shows M8 and keeps position 2 and the loaded record on
  // the card.
  frmMagazzino->CaricaSchedaProdotto(Prodotto(2), 2);
  for (TImmagine* f : {frmMagazzino->cmdPrimo, frmMagazzino->cmdIndietro, frmMagazzino->cmdAvanti,
                       frmMagazzino->cmdUltimo}) {
    messaggi.mostrati.clear();
    Clic(f);
    UltimoMessaggio(testo::M8Per(testo::kCartellaAlPosto), TipoMessaggio::Avviso);
    EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(2));
  }
}

// The card on record 20 of a file that another workstation then cuts to 10
// records: the previous arrow goes to the last record, as from past the end,
// and on from there; no read error for each record that is gone.
TEST_F(Frecce, ThePreviousArrowPastTheEndOfACutFileGoesToTheLastRecord) {
  std::vector<TSchedaProdotto> schede;
  for (int i = 1; i <= 20; ++i) schede.push_back(Prodotto(i));
  Archivia(schede);
  Clic(frmMagazzino->cmdUltimo);
  ASSERT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("20"));
  // Cutting the file to ten records while the card is on 20 makes Indietro start from past the
  // end.
  ASSERT_TRUE(QFile(Percorso(QStringLiteral("Magazzino.pro")))
                  .resize(qint64(10) * TSchedaProdotto::Dimensione));
  messaggi.mostrati.clear();
  Clic(frmMagazzino->cmdIndietro);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("10"));
  EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(10));
  // From 10 the arrow goes on normally to 9.
  Clic(frmMagazzino->cmdIndietro);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("9"));
  EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(9));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Record 30 cannot be read: every arrow that lands beside it loads its own
// record, read alone; only the arrow that lands on it fails, and leaves the
// card as it was.
TEST_F(Frecce, AnArrowBesideAnUnreadableRecordLoadsItsOwn) {
  std::vector<TSchedaProdotto> schede;
  for (int i = 1; i <= 60; ++i) schede.push_back(Prodotto(i));
  Archivia(schede);
  // RecordIlleggibile makes reading record 30 of the product file fail.
  Disco::RecordIlleggibile(NomeArchivioProdotti(), TSchedaProdotto::Dimensione, 30);
  enum Freccia { Primo, Indietro, Avanti, Ultimo };
  struct Caso {
    QString prima;
    Freccia freccia;
    int caricato;  // 0: the arrow meets record 30
  };
  // From 30 both arrows reach its neighbours 29 and 31; from 29 Avanti and from 31 Indietro land
  // on 30 and fail.
  const Caso casi[] = {
      {QString(), Primo, 1},
      {QStringLiteral("30"), Indietro, 29},
      {QStringLiteral("28"), Avanti, 29},
      {QStringLiteral("29"), Avanti, 0},
      {QStringLiteral("30"), Avanti, 31},
      {QStringLiteral("31"), Indietro, 0},
      {QStringLiteral("5"), Ultimo, 60},
  };
  TImmagine* const frecce[] = {frmMagazzino->cmdPrimo, frmMagazzino->cmdIndietro,
                               frmMagazzino->cmdAvanti, frmMagazzino->cmdUltimo};
  for (const Caso& c : casi) {
    const std::string nome =
        "label '" + c.prima.toStdString() + "', arrow " + std::to_string(c.freccia);
    // Record 77 is not in the file, so a failed arrow can be seen to leave the card on it.
    frmMagazzino->CaricaSchedaProdotto(Prodotto(77), 77);
    frmMagazzino->lblPosizione->setText(c.prima);
    messaggi.mostrati.clear();
    Clic(frecce[c.freccia]);
    if (c.caricato) {
      EXPECT_TRUE(messaggi.mostrati.empty()) << nome;
      EXPECT_EQ(frmMagazzino->lblPosizione->text(), QString::number(c.caricato)) << nome;
      EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(c.caricato)) << nome;
    } else {
      // The failure names the file and keeps the label as the case set it.
      UltimoMessaggio(testo::M8Per(QStringLiteral(
                          "File \"Magazzino.pro\": errore di lettura o scrittura sul disco.")),
                      TipoMessaggio::Avviso);
      EXPECT_EQ(frmMagazzino->lblPosizione->text(), c.prima) << nome;
      EXPECT_EQ(frmMagazzino->ComponiScheda(), Prodotto(77)) << nome;
    }
  }
}

// --- duplicate ------------------------------------------------------------------

using Duplica = Scheda;

// An empty position counts as a new card: Duplica shows M6, keeps the attachment and creates no
// file.
TEST_F(Duplica, ANewCardCannotBeDuplicated) {
  frmMagazzino->txtCodice->setText(QStringLiteral("A"));
  frmMagazzino->lblFile01->setText(QStringLiteral("/listino.pdf"));
  Clic(frmMagazzino->cmdDuplica);
  UltimoMessaggio(testo::M6, TipoMessaggio::Avviso);
  EXPECT_EQ(frmMagazzino->lblFile01->text(), QStringLiteral("/listino.pdf"));
  EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("Magazzino.pro"))));
}

TEST_F(Duplica, TheCopyLosesItsAttachmentsAndIsAppendedByTheNextSave) {
  Archivia({Prodotto(1), Prodotto(2), Prodotto(3), Prodotto(4)});
  // The raw bytes of record 4 are kept, to show after the copy is saved that the original is
  // unchanged.
  const QByteArray quarto = Grezzo(4);
  // Position 3 and then Avanti loads record 4, the one to be copied.
  frmMagazzino->lblPosizione->setText(QStringLiteral("3"));
  Clic(frmMagazzino->cmdAvanti);
  ASSERT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("4"));
  Clic(frmMagazzino->txtNote);

  // Duplica clears the position, moves the focus to the code and shows M7; the copy keeps every
  // field but the three files, their descriptions, the folder and its description.
  Clic(frmMagazzino->cmdDuplica);
  UltimoMessaggio(testo::M7, TipoMessaggio::Informazione);
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
  EXPECT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtCodice);
  TSchedaProdotto attesa = Prodotto(4);
  attesa.File01 = attesa.File02 = attesa.File03 = QString();
  attesa.DescFile01 = attesa.DescFile02 = attesa.DescFile03 = QString();
  attesa.Cartella = attesa.CartellaDesc = QString();
  EXPECT_EQ(frmMagazzino->ComponiScheda(), attesa);

  // With the position empty the save appends the copy as record 5, with the same code as record 4.
  Clic(frmMagazzino->cmdSalva);
  UltimoMessaggio(testo::M4, TipoMessaggio::Informazione);
  EXPECT_EQ(frmMagazzino->lblPosizione->text(), QStringLiteral("5"));
  const auto schede = Archiviate();
  ASSERT_EQ(schede.size(), 5u);
  EXPECT_EQ(schede[4].Codice, schede[3].Codice);
  EXPECT_TRUE(schede[4].File01.isEmpty());
  EXPECT_EQ(Grezzo(4), quarto);
}

TEST_F(Duplica, AFailureAfterEmptyingShowsM8) {
  ArchivioInaccessibile();
  frmMagazzino->CaricaSchedaProdotto(Prodotto(2), 2);
  // Duplica empties the position and the attachments before it reaches the file, so they are gone
  // although the only message is M8.
  Clic(frmMagazzino->cmdDuplica);
  UltimoMessaggio(testo::M8Per(testo::kCartellaAlPosto), TipoMessaggio::Avviso);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(frmMagazzino->lblPosizione->text().isEmpty());
  EXPECT_TRUE(frmMagazzino->lblFile01->text().isEmpty());
  EXPECT_EQ(frmMagazzino->txtCodice->text(), Prodotto(2).Codice);
}
