// A text the program writes into an edit of the card, longer than the edit,
// shows from its first character: an edit scrolled to its end reads as a cut
// value ("cini freschi DOP categori").

#include <QTest>

#include "common/core/Numeri.h"
#include "tests/card/Scheda.h"

namespace {

const QString kLungo =
    QStringLiteral("Latticini freschi DOP categoria A, vasetti in vetro da 125 g");

}  // namespace

class TestiLunghi : public Scheda {
 protected:
  // Product `i` with the 60-character type and every other text field as
  // long as its field lets it.
  static TSchedaProdotto Lunga(int i) {
    TSchedaProdotto s = Prodotto(i);
    const QString maiuscolo = QString::number(i) + kLungo.toUpper();
    for (const auto& c : CampiProdotto)
      if (!LeggiNumero(s.*(c.Membro)))
        s.*(c.Membro) = (maiuscolo + QLatin1Char(' ') + maiuscolo).left(c.Larghezza);
    s.Tipologia = kLungo;
    return s;
  }

  // The text edits that such a product overflows (its 30-character code fits).
  static std::vector<QLineEdit*> Lunghi() {
    auto* f = frmMagazzino;
    return {f->txtTipologia,   f->txtMarca,     f->txtModello,      f->txtAccessori,
            f->txtDescrizione, f->txtFornitore, f->txtRecapiti,     f->txtData,
            f->txtDocumento,   f->txtOrdine,    f->txtCollocazione, f->txtNote};
  }

  static void OgniCampoDalPrincipio(const char* dopo) {
    for (QLineEdit* e : Lunghi()) EXPECT_TRUE(MostraInizio(e)) << "after " << dopo;
  }
};

TEST_F(TestiLunghi, TheArrowsADuplicateAndAWarningShowEveryFieldFromItsFirstCharacter) {
  ASSERT_EQ(kLungo.size(), 60);
  Archivia({Lunga(1), Lunga(2)});
  // The new card's focus is in the code field: the arrows write into it too.
  ASSERT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtCodice);
  const std::pair<TImmagine*, const char*> frecce[] = {{frmMagazzino->cmdPrimo, "Primo"},
                                                       {frmMagazzino->cmdAvanti, "Avanti"},
                                                       {frmMagazzino->cmdIndietro, "Indietro"},
                                                       {frmMagazzino->cmdUltimo, "Ultimo"}};
  for (const auto& [freccia, nome] : frecce) {
    Clic(freccia);
    OgniCampoDalPrincipio(nome);
    EXPECT_EQ(frmMagazzino->txtCodice->cursorPosition(), 0) << nome;
  }
  EXPECT_EQ(frmMagazzino->ComponiScheda(), Lunga(2));
  SalvaPng(frmMagazzino, QStringLiteral("scheda-testi-lunghi"));

  // A warning puts the focus on a long field, its text selected to be typed
  // over: the field still shows its beginning.
  Clic(frmMagazzino->btnScadenzario);
  ASSERT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtAccessori);
  EXPECT_EQ(frmMagazzino->txtAccessori->selectedText(), Lunga(2).DataScadenza);
  OgniCampoDalPrincipio("Inserisci in Scadenzario");

  // The duplicate puts the focus on the code, selected; what is typed replaces it.
  Clic(frmMagazzino->txtNote);
  Clic(frmMagazzino->cmdDuplica);
  UltimoMessaggio(testo::M7, TipoMessaggio::Informazione);
  ASSERT_EQ(frmMagazzino->focusWidget(), frmMagazzino->txtCodice);
  EXPECT_EQ(frmMagazzino->txtCodice->selectedText(), Lunga(2).Codice);
  EXPECT_EQ(frmMagazzino->txtCodice->cursorPosition(), 0);
  OgniCampoDalPrincipio("Duplica");
  QTest::keyClicks(frmMagazzino->txtCodice, QStringLiteral("B-7"));
  EXPECT_EQ(frmMagazzino->txtCodice->text(), QStringLiteral("B-7"));
}
