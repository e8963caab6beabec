/*
 * Builds the full-screen start menu. Each of its three columns hands over to an application
 * through a callback set from outside. Its remaining pictures open the about box, the splash, the
 * help, or the web site, or end the program.
 */
#include "shell/Avvio.h"

#include "common/core/Formati.h"
#include "common/ui/Applicazione.h"
#include "common/ui/Collegamenti.h"
#include "common/ui/Guida.h"
#include "common/ui/Modale.h"
#include "common/ui/OpenURL.h"
#include "shell/Info.h"
#include "shell/Splash.h"

// Null until it is assigned outside this file; the password gate shows the menu through this
// pointer.
TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  ImpostaSfondo(QColor("#B8CADC"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  // The number formats are set here, at construction, rather than on first showing, so they
  // already hold before any window is shown.
  FormCreate();
  // Each column's photograph, button and description open its application.
  for (TImmagine* i : {imgMagazzino, btnMagazzino, infMagazzino})
    connect(i, &TImmagine::clicked, this, &TfrmAvvio::imgMagazzinoClick);
  for (TImmagine* i : {imgInventario, btnInventario, infInventario})
    connect(i, &TImmagine::clicked, this, &TfrmAvvio::imgInventarioClick);
  for (TImmagine* i : {imgScadenzario, btnScadenzario, infScadenzario})
    connect(i, &TImmagine::clicked, this, &TfrmAvvio::imgScadenzarioClick);
  connect(imgInfo, &TImmagine::clicked, this, &TfrmAvvio::imgInfoClick);
  connect(imgGuida, &TImmagine::clicked, this, &TfrmAvvio::imgGuidaClick);
  connect(imgSplash, &TImmagine::clicked, this, &TfrmAvvio::imgSplashClick);
  connect(imgSito, &TImmagine::clicked, this, &TfrmAvvio::imgSitoClick);
  connect(imgEsci, &TImmagine::clicked, this, &TfrmAvvio::imgEsciClick);
}

// The callback runs before Hide, so the application is shown first and the menu hidden second. If
// the callback is unset, the menu is only hidden and no window stays visible.
void TfrmAvvio::imgMagazzinoClick() {
  if (ApriMagazzino) ApriMagazzino();
  Hide();
}

void TfrmAvvio::imgInventarioClick() {
  if (ApriInventario) ApriInventario();
  Hide();
}

void TfrmAvvio::imgScadenzarioClick() {
  if (ApriScadenzario) ApriScadenzario();
  Hide();
}

void TfrmAvvio::imgInfoClick() { ApriModale<TfrmInfo>(this); }

void TfrmAvvio::imgSplashClick() { ApriModale<TfrmSplash>(this); }

void TfrmAvvio::imgGuidaClick() { MostraGuida(this, QStringLiteral("avvio")); }

void TfrmAvvio::imgSitoClick() { TMisc::Open(Collegamenti::kSitoWeb); }

// Leaves the program the same way as closing the title bar (FormClose).
void TfrmAvvio::imgEsciClick() { Application::Terminate(); }

// Closing the start menu from its title bar ends the program.
void TfrmAvvio::FormClose() { Application::Terminate(); }

void TfrmAvvio::FormCreate() { ImpostaFormati(); }
