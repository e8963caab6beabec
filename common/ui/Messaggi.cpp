#include "common/ui/Messaggi.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include "common/core/Guasto.h"

namespace {

class MessaggiReali : public IMessaggi {
 public:
  Risposta Mostra(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Quorvel"));
    // The stored texts separate paragraphs with CR/LF pairs in either order;
    // a label shows line feeds only.
    QString mostrato = testo;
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
      default: return Risposta::Ok;
    }
  }
};

IMessaggi*& attuale() {
  static IMessaggi* m = nullptr;
  return m;
}

}  // namespace

void ImpostaMessaggi(IMessaggi* m) { attuale() = m; }

Risposta MessageDlg(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) {
  static MessaggiReali reali;
  IMessaggi* m = attuale() ? attuale() : &reali;
  return m->Mostra(testo, tipo, pulsanti);
}

void ShowMessage(const QString& testo) { MessageDlg(testo, TipoMessaggio::Semplice, Pulsanti::Ok); }
void Avviso(const QString& testo) { MessageDlg(testo, TipoMessaggio::Avviso, Pulsanti::OkAnnulla); }

QString AccessoNegato(const std::exception& e) {
  return kAccessoNegato + kLfCrLfCr + DescrizioneGuasto(e);
}

QString LetturaIncompleta(const std::exception& e) {
  return kLetturaIncompleta + kLfCrLfCr + DescrizioneGuasto(e);
}

QString AvvisaLetturaIncompleta(const std::exception_ptr& guasto, QWidget* finestra) {
  if (!guasto) return {};
  return AvvisaLetturaIncompleta(QStringList{DescrizioneGuasto(guasto)}, finestra);
}

QString AvvisaLetturaIncompleta(const QStringList& cause, QWidget* finestra) {
  if (cause.isEmpty()) return {};
  const QString causa = cause.join(QLatin1Char('\n'));
  AvvisaSopra(finestra, kLetturaIncompleta + kLfCrLfCr + causa);
  return causa;
}

void AvvisaSchedaNonRichiamata(const std::exception& e) {
  MessageDlg(kSchedaNonRichiamata + kLfCrLfCr + DescrizioneGuasto(e), TipoMessaggio::Avviso,
             Pulsanti::Ok);
}

void AvvisaSopra(QWidget* finestra, const QString& testo) {
  auto avvisa = [testo] { MessageDlg(testo, TipoMessaggio::Avviso, Pulsanti::Ok); };
  // A window being shown is put on screen only once its show handler is
  // over: the box comes when the event loop runs again.
  if (finestra)
    QMetaObject::invokeMethod(finestra, avvisa, Qt::QueuedConnection);
  else
    avvisa();
}
