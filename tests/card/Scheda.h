#pragma once
// The product card as the user meets it: opened from the start menu, typed
// into, clicked. Helpers to fill and read the product file.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "common/core/SchedaProdotto.h"
#include "common/ui/Messaggi.h"
#include "shell/Avvio.h"
#include "tests/harness/Harness.h"
#include "warehouse/Magazzino.h"

namespace testo {
inline const QString M1 =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
inline const QString M2 =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del prodotto.");
inline const QString M3 =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString M4 = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString M5 = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString M6 = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
inline const QString M7 = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine "
    "premere Salva per inserire la scheda in archivio.");
inline const QString M8 = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
// M8 goes on with the file and the real cause.
inline QString M8Per(const QString& guasto) { return M8 + QStringLiteral("\n\r\n\r") + guasto; }
inline const QString kCartellaAlPosto =
    QStringLiteral("File \"Magazzino.pro\": al posto del file c'è una cartella.");
}  // namespace testo

using Mano::Clic;
using Mano::Scrivi;

class Scheda : public FinestreTest {
 protected:
  void SetUp() override {
    FinestreTest::SetUp();
    frmAvvio->Show();
    frmAvvio->imgMagazzinoClick();
    // The offscreen screen is smaller than the card: give the card the room it has
    // on the user's screen, so that the pointer reaches every control.
    frmMagazzino->MostraComeProgettata();
    Attiva();
  }

  static void Attiva(QWidget* w = frmMagazzino) { AttivaFinestra(w); }

  // A product whose every field says which record it is.
  static TSchedaProdotto Prodotto(int i) {
    TSchedaProdotto s;
    for (const auto& c : CampiProdotto)
      s.*(c.Membro) = QStringLiteral("%1 %2").arg(QLatin1String(c.Nome)).arg(i);
    s.Costo = QStringLiteral("1,50");
    s.Valore = QStringLiteral("%1,50").arg(i);
    s.Prezzo = QStringLiteral("10,00");
    s.PercIva = QStringLiteral("22");
    s.PrezzoConIva = QStringLiteral("12,20");
    s.Giacenza = QString::number(i);
    s.Sottoscorta = QStringLiteral("2");
    return s;
  }

  static void Archivia(const std::vector<TSchedaProdotto>& schede) {
    TArchivio a = ApriArchivioProdotti();
    for (const auto& s : schede) a.Aggiungi(s.Codifica());
    a.Chiudi();
  }

  static std::vector<TSchedaProdotto> Archiviate() {
    std::vector<TSchedaProdotto> r;
    TArchivio a = ApriArchivioProdotti();
    for (int n = 1; n <= a.Conta(); ++n) r.push_back(TSchedaProdotto::Decodifica(a.Leggi(n)));
    return r;
  }

  static QByteArray Grezzo(int n) {
    TArchivio a = ApriArchivioProdotti();
    return a.Leggi(n);
  }

  // The product file cannot be opened or created: a folder stands in its place.
  void ArchivioInaccessibile() {
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("Magazzino.pro")));
  }

  void UltimoMessaggio(const QString& t, TipoMessaggio tipo) {
    ASSERT_FALSE(messaggi.mostrati.empty());
    const MessaggioMostrato& m = messaggi.mostrati.back();
    EXPECT_EQ(m.testo, t);
    EXPECT_EQ(m.tipo, tipo);
    EXPECT_EQ(m.pulsanti, Pulsanti::OkAnnulla);
  }
};
