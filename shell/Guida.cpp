/*
 * Builds the help window and shows a title and paragraphs in it as a modal dialog.
 */
#include "shell/Guida.h"

#include <memory>

#include "common/ui/Messaggi.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 670, 572, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#BFD8EF"));
  MantieniCentrati({panContainer});
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

void TfrmGuida::btnChiudiClick() { Close(); }

// The window lives only for this call: unique_ptr destroys it once ShowModal returns. The
// paragraphs are joined with kCrLfCrLf.
void MostraGuida(QWidget* owner, const QString& titolo, const QStringList& paragrafi) {
  auto guida = std::make_unique<TfrmGuida>(owner);
  guida->lblTitolo->setText(titolo);
  guida->txtGuida->setPlainText(paragrafi.join(kCrLfCrLf));
  guida->ShowModal();
}
