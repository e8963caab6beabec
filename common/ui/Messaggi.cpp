/*
 * Sends every message box through the IMessaggi that ImpostaMessaggi installed, or through a
 * built-in one that shows a QMessageBox. The failure texts are all built from Descrizione, which
 * takes a Guasto's file name and reason. The two-paragraph messages put kLfCrLfCr between a
 * message's own words and that description.
 */
#include "common/ui/Messaggi.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

namespace {

QString Descrizione(const QString& file, const QString& motivo) {
  // Only the name is kept: "C:/dati/Magazzino.pro" gives `File "Magazzino.pro": motivo.`; an empty
  // path gives the reason alone.
  const QString nome = QFileInfo(file).fileName();
  if (nome.isEmpty()) return QStringLiteral("Causa: %1.").arg(motivo);
  return QStringLiteral("File \"%1\": %2.").arg(nome, motivo);
}

class MessaggiReali : public IMessaggi {
 public:
  Risposta Mostra(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) override {
    // With no active window the box has no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Quorvel"));
    // The stored texts separate paragraphs with CR/LF pairs in either order;
    // a label shows line feeds only.
    QString mostrato = testo;
    // The order matters. For "A\n\r\n\rB" the first replace gives "A\n\n\rB", the second gives
    // "A\n\nB" (an empty line between), and any CR left over is dropped.
    mostrato.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mostrato.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    mostrato.remove('\r');
    box.setText(mostrato);
    switch (tipo) {
      case TipoMessaggio::Avviso: box.setIcon(QMessageBox::Warning); break;
      case TipoMessaggio::Informazione: box.setIcon(QMessageBox::Information); break;
      case TipoMessaggio::Errore: box.setIcon(QMessageBox::Critical); break;
      case TipoMessaggio::Conferma: box.setIcon(QMessageBox::Question); break;
      case TipoMessaggio::Semplice: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (pulsanti) {
      case Pulsanti::OkAnnulla:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
      case Pulsanti::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
      case Pulsanti::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
      case QMessageBox::Yes: return Risposta::Si;
      case QMessageBox::No: return Risposta::No;
      case QMessageBox::Cancel: return Risposta::Annulla;
      // Ok, and any other result, reads as Ok.
      default: return Risposta::Ok;
    }
  }
};

// A null pointer means the real boxes are in use.
IMessaggi*& attuale() {
  static IMessaggi* m = nullptr;
  return m;
}

}  // namespace

void ImpostaMessaggi(IMessaggi* m) { attuale() = m; }

Risposta MessageDlg(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) {
  // Built on first use and kept for the rest of the run.
  static MessaggiReali reali;
  IMessaggi* m = attuale() ? attuale() : &reali;
  return m->Mostra(testo, tipo, pulsanti);
}

void ShowMessage(const QString& testo) { MessageDlg(testo, TipoMessaggio::Semplice, Pulsanti::Ok); }
// The button pressed is not passed back.
void Avviso(const QString& testo) { MessageDlg(testo, TipoMessaggio::Avviso, Pulsanti::OkAnnulla); }

QString DescrizioneGuasto(const std::exception& e) {
  const Guasto g = ComeGuasto(e);
  return Descrizione(g.file(), g.motivo());
}

QString DescrizioneGuasti(const std::vector<Guasto>& guasti) {
  QStringList righe;
  for (const Guasto& g : guasti) righe << DescrizioneGuasto(g);
  return righe.join(QLatin1Char('\n'));
}

QString MessaggioGuasto(const QString& testo, const std::exception& e) {
  // kLfCrLfCr, turned into an empty line when shown, separates the message from the failure.
  return testo + kLfCrLfCr + DescrizioneGuasto(e);
}

QString AccessoNegato(const std::exception& e) { return MessaggioGuasto(kAccessoNegato, e); }

QString AccessoNegato(const std::vector<Guasto>& guasti) {
  return kAccessoNegato + kLfCrLfCr + DescrizioneGuasti(guasti);
}

QString AccessoNegato(const QString& motivo) {
  return kAccessoNegato + kLfCrLfCr + Descrizione(QString(), motivo);
}

QString LetturaIncompleta(const std::exception& e) {
  return MessaggioGuasto(kLetturaIncompleta, e);
}

QString AvvisaLetturaIncompleta(const std::optional<Guasto>& guasto, QWidget* finestra) {
  if (!guasto) return {};
  // Wrapping the single failure in a vector gives the same text and box as the several-file
  // overload.
  return AvvisaLetturaIncompleta(std::vector<Guasto>{*guasto}, finestra);
}

QString AvvisaLetturaIncompleta(const std::vector<Guasto>& guasti, QWidget* finestra) {
  if (guasti.empty()) return {};
  const QString causa = DescrizioneGuasti(guasti);
  AvvisaSopra(finestra, kLetturaIncompleta + kLfCrLfCr + causa);
  return causa;
}

void AvvisaSchedaNonRichiamata(const std::exception& e) {
  MessageDlg(MessaggioGuasto(kSchedaNonRichiamata, e), TipoMessaggio::Avviso, Pulsanti::Ok);
}

void AvvisaSopra(QWidget* finestra, const QString& testo) {
  // The text is copied into the lambda because a queued call runs after this function has
  // returned.
  auto avvisa = [testo] { MessageDlg(testo, TipoMessaggio::Avviso, Pulsanti::Ok); };
  // A window being shown is put on screen only once its show handler is
  // over: the box comes when the event loop runs again.
  if (finestra)
    QMetaObject::invokeMethod(finestra, avvisa, Qt::QueuedConnection);
  else
    avvisa();
}
