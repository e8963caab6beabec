/*
 * Runs the password change window. The old password is checked against the store, and the new one
 * must be typed twice alike and fit one byte per character. It is then normalized, enciphered and
 * written back. lblMemory carries each intermediate value in turn, and closing the window by any
 * path brings the password gate back.
 */
#include "shell/CambiaPassword.h"

#include <exception>

#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Messaggi.h"
#include "shell/ArchivioPassword.h"
#include "shell/Crypt.h"
#include "shell/Password.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  MantieniCentrati({panContainer});
  AdattaAllaPrimaApertura({lblRigo01, lblRigo02, lblRigo05, lblRigo06, lblRigo07});
  connect(txtPasswordOld, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordOldChange);
  connect(txtPasswordNew, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordNewChange);
  connect(txtConferma, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtConfermaChange);
  Eventi::OnKeyUp(txtPasswordOld, Metodo(&TfrmCambiaPassword::txtPasswordOldKeyUp));
  Eventi::OnKeyUp(txtPasswordNew, Metodo(&TfrmCambiaPassword::txtPasswordNewKeyUp));
  Eventi::OnKeyUp(txtConferma, Metodo(&TfrmCambiaPassword::txtConfermaKeyUp));
  Eventi::OnKeyDown(txtPasswordOld, Metodo(&TfrmCambiaPassword::txtPasswordOldKeyDown));
  Eventi::OnKeyDown(txtPasswordNew, Metodo(&TfrmCambiaPassword::txtPasswordNewKeyDown));
  Eventi::OnKeyDown(txtConferma, Metodo(&TfrmCambiaPassword::txtConfermaKeyDown));
  Eventi::Evidenzia(txtPasswordOld, effPasswordOld);
  Eventi::Evidenzia(txtPasswordNew, effPasswordNew);
  Eventi::Evidenzia(txtConferma, effConferma);
  connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

// Every showing starts from empty fields, so nothing typed earlier, or left in lblMemory, survives
// a return to this window.
void TfrmCambiaPassword::FormShow() {
  txtPasswordOld->clear();
  txtPasswordNew->clear();
  txtConferma->clear();
  lblMemory->clear();
  PortaFuoco(txtPasswordOld);
}

// OK is enabled only when all three fields hold more than blanks; a field of spaces counts as
// empty.
void TfrmCambiaPassword::AggiornaOK() {
  cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() &&
                    !Trim(txtPasswordNew->text()).isEmpty() &&
                    !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::txtPasswordOldChange() { AggiornaOK(); }
void TfrmCambiaPassword::txtPasswordNewChange() { AggiornaOK(); }
void TfrmCambiaPassword::txtConfermaChange() { AggiornaOK(); }
// Key releases repeat the same check that textChanged makes.
void TfrmCambiaPassword::txtPasswordOldKeyUp(TTasto&) { AggiornaOK(); }
void TfrmCambiaPassword::txtPasswordNewKeyUp(TTasto&) { AggiornaOK(); }
void TfrmCambiaPassword::txtConfermaKeyUp(TTasto&) { AggiornaOK(); }

// Return goes round the three edits and never submits.
void TfrmCambiaPassword::txtPasswordOldKeyDown(TTasto& tasto) {
  if (tasto.Key == vk::Return) PortaFuoco(txtPasswordNew);
}
void TfrmCambiaPassword::txtPasswordNewKeyDown(TTasto& tasto) {
  if (tasto.Key == vk::Return) PortaFuoco(txtConferma);
}
void TfrmCambiaPassword::txtConfermaKeyDown(TTasto& tasto) {
  if (tasto.Key == vk::Return) PortaFuoco(txtPasswordOld);
}

// Each check that fails clears the offending fields and returns with the window still open; only a
// complete success closes it. Any std::exception from reading, deciphering or writing the store
// reaches the handler below, which also leaves the window open.
void TfrmCambiaPassword::cmdOKClick() {
  try {
    lblMemory->setText(ArchivioPassword::Leggi());
    lblMemory->setText(ArchivioPassword::Decifra(lblMemory->text()));
    if (!ArchivioPassword::Corrisponde(lblMemory->text(), txtPasswordOld->text())) {
      ShowMessage(QStringLiteral("Attenzione: vecchia password errata."));
      txtPasswordOld->clear();
      PortaFuoco(txtPasswordOld);
      return;
    }
    // Confirmation compares trimmed text exactly, case included: "abc" and "ABC" differ here, even
    // though both would be stored as ABC.
    if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
      ShowMessage(
          QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                         "E' necessario reinserire entrambi i valori."));
      txtPasswordNew->clear();
      txtConferma->clear();
      PortaFuoco(txtPasswordNew);
      return;
    }
    // The store keeps one byte per character.
    if (!ArchivioPassword::Memorizzabile(txtPasswordNew->text())) {
      ShowMessage(QStringLiteral(
          "Attenzione: la nuova password contiene caratteri non ammessi. Usare soltanto "
          "lettere (anche accentate), cifre e simboli comuni. "
          "E' necessario reinserire entrambi i valori."));
      txtPasswordNew->clear();
      txtConferma->clear();
      PortaFuoco(txtPasswordNew);
      return;
    }
    // Normalizza trims and upper-cases a-z, so a new "abc " is stored as the cipher text of "ABC".
    lblMemory->setText(ArchivioPassword::Normalizza(txtPasswordNew->text()));
    lblMemory->setText(TCrypt::Encripta(lblMemory->text()));
    ArchivioPassword::Scrivi(Trim(lblMemory->text()));
    ShowMessage(QStringLiteral("Modifica della password completata con successo."));
    // Close runs FormClose, which shows the gate again.
    Close();
  } catch (const std::exception& e) {
    ShowMessage(MessaggioGuasto(QStringLiteral("Attenzione: si è verificato un errore durante la "
                                               "procedura di modifica della password. "
                                               "Si consiglia di reinstallare il software."),
                                e));
  }
}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }

// Every close, from OK, Esci or the title bar, returns here. The gate's field and memory are
// cleared and the gate is shown with focus in its field.
void TfrmCambiaPassword::FormClose() {
  frmPassword->txtPassword->clear();
  frmPassword->lblMemory->clear();
  frmPassword->Show();
  PortaFuoco(frmPassword->txtPassword);
}
