#include "common/ui/Guida.h"

#include <memory>

#include "common/core/Ambiente.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Collegamenti.h"
#include "common/ui/OpenURL.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 670, 572, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#BFD8EF"));
  MantieniCentrati({panContainer});
  lblTitolo->adjustSize();
  lnkWeb->adjustSize();
  Collegamenti::Collega(lnkWeb, imgPDF, this, &TfrmGuida::lnkWebClick, &TfrmGuida::lnkWebMouseDown,
                        &TfrmGuida::lnkWebMouseUp);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

// The caller sets the title before showing: the label takes its size.
void TfrmGuida::FormShow() { lblTitolo->adjustSize(); }

void TfrmGuida::lnkWebClick() {
  lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale());
  TMisc::Open(QLatin1Char('"') + Ambiente::CartellaProgramma() + QStringLiteral("Guida.pdf") +
              QLatin1Char('"'));
}

void TfrmGuida::lnkWebMouseDown() { lnkWeb->ImpostaColore(TLinkTesto::ColorePremuto()); }

void TfrmGuida::lnkWebMouseUp() { lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale()); }

void TfrmGuida::btnChiudiClick() { Close(); }

void MostraGuida(QWidget* owner, const QString& titolo, const QStringList& paragrafi) {
  auto guida = std::make_unique<TfrmGuida>(owner);
  guida->lblTitolo->setText(titolo);
  guida->txtGuida->SetText(paragrafi.join(kCrLfCrLf));
  guida->ShowModal();
}
