/*
 * Builds the splash window, centred on its owner. Its web link and picture share handlers that
 * colour the text link while it is pressed and open the web site.
 */
#include "shell/Splash.h"

#include "common/ui/Collegamenti.h"
#include "common/ui/OpenURL.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroProprietario);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#352525"));
  MantieniCentrati({panContainer});
  // The link shows the site as kSitoTesto, while the opener receives kSitoWeb.
  lnkWeb->setText(Collegamenti::kSitoTesto);
  AdattaAllaPrimaApertura({lnkWeb});
  Collegamenti::Collega(lnkWeb, imgWeb, this, &TfrmSplash::lnkWebClick,
                        &TfrmSplash::lnkWebMouseDown, &TfrmSplash::lnkWebMouseUp);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

void TfrmSplash::lnkWebClick() {
  lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale());
  TMisc::Open(Collegamenti::kSitoWeb);
}

void TfrmSplash::lnkWebMouseDown() { lnkWeb->ImpostaColore(TLinkTesto::ColorePremuto()); }

void TfrmSplash::lnkWebMouseUp() { lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale()); }

void TfrmSplash::btnChiudiClick() { Close(); }
