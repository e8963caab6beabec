#include "shell/Avvio.h"

#include "common/core/Formati.h"
#include "common/ui/Applicazione.h"
#include "inventory/MenuRiepilogo.h"
#include "schedule/Scadenzario.h"
#include "warehouse/Magazzino.h"

TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 1016, 713, Posizione::Massimizzata);
  ImpostaSfondo(QColor("#B8CADC"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
  connect(imgMagazzino, &TImmagine::clicked, this, &TfrmAvvio::imgMagazzinoClick);
  connect(imgInventario, &TImmagine::clicked, this, &TfrmAvvio::imgInventarioClick);
  connect(imgScadenzario, &TImmagine::clicked, this, &TfrmAvvio::imgScadenzarioClick);
  connect(imgEsci, &TImmagine::clicked, this, &TfrmAvvio::imgEsciClick);
}

void TfrmAvvio::imgMagazzinoClick() {
  frmMagazzino->Show();
  frmAvvio->Hide();
}

void TfrmAvvio::imgInventarioClick() {
  frmMenuRiepilogo->Show();
  frmAvvio->Hide();
}

void TfrmAvvio::imgScadenzarioClick() {
  frmScadenzario->Show();
  frmAvvio->Hide();
}

void TfrmAvvio::imgEsciClick() { Application::Terminate(); }

// Closing the start menu from its title bar ends the program.
void TfrmAvvio::FormClose() { Application::Terminate(); }

void TfrmAvvio::FormCreate() {
  ImpostaFormati();
}
