/*
 * Builds the about box. Its mail link and picture share handlers that colour the text link while
 * it is pressed and open a mail message with a preset subject and body.
 */
#include "shell/Info.h"

#include "common/ui/Collegamenti.h"
#include "common/ui/OpenURL.h"

TfrmInfo* frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  lnkWeb->setText(Collegamenti::kEmail);
  AdattaAllaPrimaApertura({lnkWeb});
  Collegamenti::Collega(lnkWeb, imgEmail, this, &TfrmInfo::lnkWebClick, &TfrmInfo::lnkWebMouseDown,
                        &TfrmInfo::lnkWebMouseUp);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

// IndirizzoConParametri appends the subject and body to the mailto: address; the result is then
// wrapped in double quotes.
QString TfrmInfo::CollegamentoEmail() {
  const QString indirizzo = IndirizzoConParametri(
      QStringLiteral("mailto:") + Collegamenti::kEmail,
      {{QStringLiteral("subject"), QStringLiteral("Software Quorvel")},
       {QStringLiteral("body"),
        QStringLiteral(
            "Salve, desidererei avere le seguenti informazioni sul software in oggetto:")}});
  return QLatin1Char('"') + indirizzo + QLatin1Char('"');
}

void TfrmInfo::lnkWebClick() {
  // The link returns to its normal colour before the opener runs, as it does on release.
  lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale());
  TMisc::Open(CollegamentoEmail());
}

void TfrmInfo::lnkWebMouseDown() { lnkWeb->ImpostaColore(TLinkTesto::ColorePremuto()); }

void TfrmInfo::lnkWebMouseUp() { lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale()); }

void TfrmInfo::btnChiudiClick() { Close(); }
