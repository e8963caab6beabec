/*
 * Builds and runs the shared grid window. ImpostaCornice sets up the frame from the window's
 * TImpostazioniGriglia, binds the export, help and exit pictures and routes mouse moves to the
 * hint line: a move over a picture sets its hint, and a move over the window, the panel, the grid,
 * its viewport or the two shapes clears it. A fill ends with FineRiempimento, whose note is kept
 * for the export, and closing empties the grid model. ImpostaCornice must run before Griglia or
 * Suggerimento, because both dereference cornice_.
 */
#include "common/ui/FinestraGriglia.h"

#include "common/core/Memoria.h"
#include "common/ui/Esportazione.h"
#include "common/ui/Eventi.h"
#include "common/ui/Guida.h"
#include "common/ui/Messaggi.h"
#include "ui_CorniceGriglia.h"

TFinestraGriglia::TFinestraGriglia(QWidget* owner, TImpostazioniGriglia impostazioni)
    : TForm(owner), impostazioni_(std::move(impostazioni)) {}

void TFinestraGriglia::ImpostaCornice(Ui::TCorniceGriglia& cornice, QWidget* pannello) {
  // cornice_ points at the caller's form object, so that object must live as long as the window.
  cornice_ = &cornice;
  cornice.setupUi(pannello);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#EEEDED"), QColor("#EEEDED"));
  MantieniCentrati({pannello});
  cornice.imgLogo->setSorgente(impostazioni_.banner);
  cornice.grdRecords->ImpostaColonne(impostazioni_.colonne);
  AdattaAllaPrimaApertura({cornice.panInfo});

  connect(cornice.cmdEsporta, &TImmagine::clicked, this, &TFinestraGriglia::cmdEsportaClick);
  connect(cornice.cmdGuida, &TImmagine::clicked, this, &TFinestraGriglia::cmdGuidaClick);
  connect(cornice.cmdEsci, &TImmagine::clicked, this, &TFinestraGriglia::cmdEsciClick);
  Eventi::OnMouseMove(cornice.cmdEsporta, Metodo(&TFinestraGriglia::cmdEsportaMouseMove));
  Eventi::OnMouseMove(cornice.cmdGuida, Metodo(&TFinestraGriglia::cmdGuidaMouseMove));
  Eventi::OnMouseMove(cornice.cmdEsci, Metodo(&TFinestraGriglia::cmdEsciMouseMove));
  // Each surface that is not a picture clears the hint, so the hint goes away as soon as the
  // pointer leaves a picture.
  for (QWidget* w :
       {static_cast<QWidget*>(this), pannello, static_cast<QWidget*>(cornice.grdRecords),
        cornice.grdRecords->viewport(), static_cast<QWidget*>(cornice.shpInfo),
        static_cast<QWidget*>(cornice.shpSfondo)})
    Eventi::OnMouseMove(w, Metodo(&TFinestraGriglia::FormMouseMove));
  // A move belongs to the control under the pointer alone: it must not reach
  // the panel behind it (the banner, the hand and the hint line leave the
  // hint as it is).
  for (QWidget* w : pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_NoMousePropagation);
  }
}

TModelloGriglia& TFinestraGriglia::Griglia() const { return *cornice_->grdRecords->Modello(); }

void TFinestraGriglia::FormClose() {
  // The row count is read before SetRowCount(0) clears it. Memory is handed back only when at
  // least kRigheDaRestituire rows were there, so closing a small grid skips that step.
  const bool molte = Griglia().rowCount() >= kRigheDaRestituire;
  Griglia().SetRowCount(0);
  if (molte) RestituisciMemoria();
}

void TFinestraGriglia::FineRiempimento(const std::optional<Guasto>& guasto) {
  // Keeps what AvvisaLetturaIncompleta returns for cmdEsportaClick, replacing the previous fill's
  // note.
  letturaIncompleta_ = AvvisaLetturaIncompleta(guasto, this);
}

void TFinestraGriglia::FineRiempimento(const std::vector<Guasto>& guasti) {
  letturaIncompleta_ = AvvisaLetturaIncompleta(guasti, this);
}

void TFinestraGriglia::cmdEsportaClick() {
  EsportazioneExcel(impostazioni_.fileEsportazione, impostazioni_.foglio, impostazioni_.titoli,
                    Griglia(), letturaIncompleta_);
}

void TFinestraGriglia::cmdGuidaClick() { MostraGuida(this, impostazioni_.guida); }

void TFinestraGriglia::cmdEsciClick() { Close(); }

void TFinestraGriglia::Suggerimento(const QString& testo) {
  cornice_->panInfo->setText(testo);
  // adjustSize resizes the label to each new text's size hint, so a long hint is not clipped.
  cornice_->panInfo->adjustSize();
}

void TFinestraGriglia::cmdEsportaMouseMove() {
  Suggerimento(QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
}

void TFinestraGriglia::cmdGuidaMouseMove() {
  Suggerimento(QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
}

void TFinestraGriglia::cmdEsciMouseMove() {
  Suggerimento(QStringLiteral("Esci da questo ambiente di lavoro."));
}

// An empty text clears the hint line.
void TFinestraGriglia::FormMouseMove() { Suggerimento(QString()); }
