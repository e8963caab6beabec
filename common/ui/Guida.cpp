/*
 * Shows the help viewer and fills it with help pages. The constructor lays out the window, sets
 * its two-colour background, keeps the container centred and wires the PDF link to its three
 * handlers. LeggiGuida turns a resource text into a title and paragraphs, and MostraGuida puts
 * them into a new viewer before showing it modally.
 */
#include "common/ui/Guida.h"

#include <QFile>

#include "common/core/Ambiente.h"
#include "common/ui/Collegamenti.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Modale.h"
#include "common/ui/OpenURL.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#BFD8EF"));
  MantieniCentrati({panContainer});
  AdattaAllaPrimaApertura({lnkWeb});
  Collegamenti::Collega(lnkWeb, imgPDF, this, &TfrmGuida::lnkWebClick, &TfrmGuida::lnkWebMouseDown,
                        &TfrmGuida::lnkWebMouseUp);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

// The caller sets the title before showing: the label takes its size.
void TfrmGuida::FormShow() { lblTitolo->adjustSize(); }

void TfrmGuida::lnkWebClick() {
  // The press set the link's pressed colour; the click puts the normal one back before the guide
  // opens.
  lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale());
  // The quotes keep a program folder with blanks in it as one path; TMisc::Indirizzo strips them
  // again before building the file URL.
  TMisc::Open(QLatin1Char('"') + Ambiente::CartellaProgramma() + QStringLiteral("Guida.pdf") +
              QLatin1Char('"'));
}

void TfrmGuida::lnkWebMouseDown() { lnkWeb->ImpostaColore(TLinkTesto::ColorePremuto()); }

void TfrmGuida::lnkWebMouseUp() { lnkWeb->ImpostaColore(TLinkTesto::ColoreNormale()); }

void TfrmGuida::btnChiudiClick() { Close(); }

TPaginaGuida LeggiGuida(const QString& nome) {
  QFile file(QStringLiteral(":/help/%1.txt").arg(nome));
  file.open(QIODevice::ReadOnly);  // compiled in: it is there
  QStringList paragrafi;
  QStringList righe;
  const auto chiudi = [&] {
    if (!righe.isEmpty()) paragrafi << righe.join(QLatin1Char(' '));
    righe.clear();
  };
  // Each line is trimmed, so the CR of a CR LF line end goes too. For the lines "Titolo", "", "a",
  // "b", "", "" the paragraphs are "Titolo" and "a b"; a run of empty lines adds nothing, because
  // chiudi appends only a non-empty gathering.
  for (const QString& riga : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (riga.trimmed().isEmpty())
      chiudi();
    else
      righe << riga.trimmed();
  }
  // Closes the last paragraph when the text does not end in an empty line.
  chiudi();
  TPaginaGuida pagina;
  // An empty file gives an empty title and no paragraphs.
  if (!paragrafi.isEmpty()) pagina.titolo = paragrafi.takeFirst();
  pagina.paragrafi = paragrafi;
  return pagina;
}

void MostraGuida(QWidget* owner, const TPaginaGuida& pagina) {
  // Taking the page by reference is enough: ApriModaleCon calls the lambda before ShowModal, while
  // `pagina` still lives.
  ApriModaleCon<TfrmGuida>(owner, [&pagina](TfrmGuida& guida) {
    guida.lblTitolo->setText(pagina.titolo);
    guida.txtGuida->SetText(pagina.paragrafi.join(kCrLfCrLf));
  });
}

void MostraGuida(QWidget* owner, const QString& nome) { MostraGuida(owner, LeggiGuida(nome)); }
