#pragma once
// The schedule window as the user meets it: shown from the start menu, a year
// opened, the card typed into and clicked. Helpers to fill and read a year's file.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <vector>

#include "common/core/SchedaScadenza.h"
#include "common/ui/Messaggi.h"
#include "schedule/Scadenzario.h"
#include "shell/Avvio.h"
#include "tests/harness/Harness.h"

namespace testo {
inline const QString kArchivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kInaccessibile = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
// The same, going on with the file and the real cause.
inline QString Inaccessibile(const QString& guasto) {
  return kInaccessibile + QStringLiteral("\n\r\n\r") + guasto;
}
inline const QString kAnnoCartella =
    QStringLiteral("File \"2026.sca\": al posto del file c'è una cartella.");
inline const QString kSalvataNuova =
    QStringLiteral("La scheda corrente è stata salvata in archivio.");
inline const QString kSalvataModifica =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}  // namespace testo

// Readable records in the failure messages.
inline void PrintTo(const TSchedaScadenza& s, std::ostream* os) {
  for (const auto& c : CampiScadenza)
    *os << "\n  " << c.Nome << "=\"" << (s.*(c.Membro)).toStdString() << '"';
}

// Nothing written into the year's file (the alert's scan may have created it empty).
inline bool NienteScritto(const QString& percorso) { return QFileInfo(percorso).size() == 0; }

using Mano::Clic;
using Mano::Scrivi;

class Scadenzario : public FinestreTest {
 protected:
  TfrmScadenzario* f = nullptr;

  void SetUp() override {
    FinestreTest::SetUp();
    f = frmScadenzario;
  }

  // The start menu shows the schedule window (its scan runs now).
  void Mostra() {
    frmAvvio->Show();
    frmAvvio->imgScadenzarioClick();
    // The offscreen screen is smaller than the window: give it its designed room.
    f->MostraComeProgettata();
    Attiva();
  }

  // Shown, and the year typed and opened as the user does.
  void ApriAnno(const QString& anno = QStringLiteral("2026")) {
    if (!f->isVisible()) Mostra();
    Scrivi(f->txtAnno, anno);
    Clic(f->btnApri);
  }

  void Attiva() { AttivaFinestra(f); }

  // Opens the drop-down's list and clicks the item.
  void Scegli(QComboBox* c, const QString& voce) {
    Clic(c);
    const int i = c->findText(voce);
    ASSERT_GE(i, 0) << voce.toStdString();
    c->showPopup();
    QAbstractItemView* lista = c->view();
    lista->scrollTo(lista->model()->index(i, 0));
    const QRect r = lista->visualRect(lista->model()->index(i, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    // The list closes after a short flash of the item clicked.
    for (int i = 0; i < 200 && lista->window()->isVisible(); ++i) QTest::qWait(5);
    ASSERT_FALSE(lista->window()->isVisible());
    // Offscreen, the closed list stays the active window: the window gets it back.
    Attiva();
    ASSERT_EQ(c->currentText(), voce);
  }

  // Clicked into, then erased with Backspace from the end.
  static void Svuota(QComboBox* c) {
    Clic(c);
    QTest::keyClick(c, Qt::Key_End);
    for (int i = c->currentText().size(); i > 0; --i) QTest::keyClick(c, Qt::Key_Backspace);
  }

  // The focus moves on with Tab, as the user leaves a field.
  static void Lascia(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
  }

  // A valid card: every required field filled as the user does.
  void Compila() {
    Scegli(f->txtGiorno, QStringLiteral("22"));
    Scegli(f->txtMese, QStringLiteral("Dicembre"));
    Scegli(f->txtOreApp, QStringLiteral("09"));
    Scegli(f->txtMinutiApp, QStringLiteral("30"));
    Scrivi(f->txtAvviso, QStringLiteral("10"));
    Scrivi(f->txtPagatore, QStringLiteral("LAT-0042"));
    Scrivi(f->txtCodFisc, QStringLiteral("Yogurt bianco"));
    Scrivi(f->txtDettagli, QStringLiteral("Lotto 318"));
  }

  // A record whose every text field says which record it is.
  static TSchedaScadenza Record(int i, const QString& anno = QStringLiteral("2026")) {
    TSchedaScadenza s;
    for (const auto& c : CampiScadenza)
      s.*(c.Membro) = QStringLiteral("%1 %2").arg(QLatin1String(c.Nome)).arg(i);
    s.Giorno = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    s.Mese = QStringLiteral("Marzo");
    s.Anno = anno;
    s.DataScadenza = s.Giorno + QStringLiteral("/03/") + anno;
    s.Ore = QStringLiteral("08");
    s.Minuti = QStringLiteral("15");
    s.OraScadenza = QStringLiteral("08:15");
    s.GiorniPreavviso = QString::number(i);
    s.DataAcquisto = QStringLiteral("%1/11/2026").arg(i, 2, 10, QLatin1Char('0'));
    s.Costo = QStringLiteral("1,50");
    s.PrezzoConIva = QStringLiteral("2,00");
    s.Giacenza = QString::number(i);
    s.DaSmaltire = i % 2 ? kSi : kNo;
    s.Pagato = i % 2 ? kNo : kSi;
    return s;
  }

  void Archivia(const std::vector<TSchedaScadenza>& schede,
                const QString& anno = QStringLiteral("2026")) {
    TArchivio a = ApriArchivioScadenze(PercorsoAnno(anno));
    for (const auto& s : schede) a.Aggiungi(s.Codifica());
    a.Chiudi();
  }

  static std::vector<TSchedaScadenza> Archiviate(const QString& anno = QStringLiteral("2026")) {
    std::vector<TSchedaScadenza> r;
    TArchivio a = ApriArchivioScadenze(PercorsoAnno(anno));
    for (int n = 1; n <= a.Conta(); ++n) r.push_back(TSchedaScadenza::Decodifica(a.Leggi(n)));
    return r;
  }

  // The year's file cannot be opened or created: a folder stands in its place.
  void AnnoInaccessibile(const QString& anno = QStringLiteral("2026")) {
    QFile::remove(Percorso(anno + QStringLiteral(".sca")));
    ASSERT_TRUE(QDir(cartella.path()).mkdir(anno + QStringLiteral(".sca")));
  }

  void UltimoMessaggio(const QString& t, TipoMessaggio tipo,
                       Pulsanti pulsanti = Pulsanti::OkAnnulla) {
    ASSERT_FALSE(messaggi.mostrati.empty());
    const MessaggioMostrato& m = messaggi.mostrati.back();
    EXPECT_EQ(m.testo, t);
    EXPECT_EQ(m.tipo, tipo);
    EXPECT_EQ(m.pulsanti, pulsanti);
  }
};
