/*
 * Runs the access gate, the program's main window. The typed password is compared with the
 * deciphered stored one, and a match hands over to the start menu. The gate also leads to the
 * password change window, and closing it by any path ends the program.
 */
#include "shell/Password.h"

#include <exception>

#include "common/core/Testo.h"
#include "common/ui/Applicazione.h"
#include "common/ui/Controlli.h"
#include "common/ui/Messaggi.h"
#include "shell/ArchivioPassword.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  MantieniCentrati({panContainer});
  for (QLabel* l : {lblRigo01, lblRigo02, lblRigo03, lblRigo04, lblRigo05}) l->adjustSize();
  connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
  Eventi::OnKeyUp(txtPassword, Metodo(&TfrmPassword::txtPasswordKeyUp));
  Eventi::OnKeyDown(txtPassword, Metodo(&TfrmPassword::txtPasswordKeyDown));
  Eventi::Evidenzia(txtPassword, effPassword);
  connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
  connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::FormShow() { PortaFuoco(txtPassword); }

// The gate is the main window: closing it ends the program.
void TfrmPassword::FormClose() { Application::Terminate(); }

// OK is enabled only when the field holds more than blanks.
void TfrmPassword::AggiornaOK() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::txtPasswordChange() { AggiornaOK(); }

void TfrmPassword::txtPasswordKeyUp(TTasto&) { AggiornaOK(); }

void TfrmPassword::txtPasswordKeyDown(TTasto& tasto) {
  // Return submits only under the same condition that enables OK.
  if (tasto.Key == vk::Return && !Trim(txtPassword->text()).isEmpty()) cmdOKClick();
}

// The store is read and deciphered on every attempt, so a password just changed counts at once.
// lblMemory holds the read value, then the deciphered one.
void TfrmPassword::cmdOKClick() {
  try {
    lblMemory->setText(ArchivioPassword::Leggi());
    lblMemory->setText(ArchivioPassword::Decifra(lblMemory->text()));
    if (ArchivioPassword::Corrisponde(lblMemory->text(), txtPassword->text())) {
      // The menu is shown before the gate is hidden, so one window stays visible throughout.
      frmAvvio->Show();
      frmPassword->Hide();
    } else {
      // On a mismatch the field is cleared and the gate stays open; the dialog's answer is not
      // used.
      MessageDlg(QStringLiteral("Attenzione: password errata."), TipoMessaggio::Avviso,
                 Pulsanti::OkAnnulla);
      txtPassword->clear();
      PortaFuoco(txtPassword);
    }
  } catch (const std::exception& e) {
    // Store failures are reported and the gate stays open.
    ShowMessage(MessaggioGuasto(
        QStringLiteral(
            "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
            "Si consiglia di reinstallare il software."),
        e));
  }
}

// Closing the gate ends the program (FormClose): once.
void TfrmPassword::cmdEsciClick() { Close(); }

// The same order applies here: the change window is shown first, the gate hidden second.
void TfrmPassword::btnCambiaPasswordClick() {
  frmCambiaPassword->Show();
  frmPassword->Hide();
}
