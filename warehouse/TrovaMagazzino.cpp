#include "warehouse/TrovaMagazzino.h"

#include <vector>

#include "common/core/Elenchi.h"
#include "common/core/Formati.h"
#include "common/core/SchedaProdotto.h"
#include "common/ui/Messaggi.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

namespace {
QString gUltimaChiave;

const QString kAccessoNegato =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + kLfCrLfCr +
    QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : TFinestraElenco(owner, gUltimaChiave) {
  Ui::TfrmTrovaMagazzino::setupUi(this);
  Ui::TCorniceElenco::setupUi(panContainer);
  lblTrovate->raise();
  imgLogo->setSorgente(QStringLiteral(":/img/lists/banner-trova-magazzino.svg"));
  Prepara(windowTitle(), 862, 560, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer, panAvvio});
  ImpostaCornice(*this);

  // The criteria: highlight while focused, Return to the next one (the last
  // goes back to the first, never to "Cerca").
  struct Criterio {
    QLineEdit* edit;
    TEvidenziatore* evidenziatore;
    QLineEdit* prossimo;
  };
  const std::vector<Criterio> criteri{
      {txtCodice, effCodice, txtTipologia},         {txtTipologia, effTipologia, txtMarca},
      {txtMarca, effMarca, txtModello},             {txtModello, effModello, txtDescrizione},
      {txtDescrizione, effDescrizione, txtAccessori}, {txtAccessori, effAccessori, txtFornitore},
      {txtFornitore, effFornitore, txtDocumento},   {txtDocumento, effDocumento, txtCollocazione},
      {txtCollocazione, effCollocazione, txtNote},  {txtNote, effNote, txtCodice}};
  for (const Criterio& c : criteri) {
    Eventi::Evidenzia(c.edit, c.evidenziatore);
    Eventi::OnKeyDown(c.edit, [p = c.prossimo](TTasto& t) {
      if (t.Key == vk::Return) p->setFocus();
    });
  }
  // Tab order: the criteria panel, then the list panel.
  QWidget::setTabOrder(btnCerca, txtTrova);
  QWidget::setTabOrder(txtTrova, btnTrova);
  QWidget::setTabOrder(btnTrova, lstRecords);
  QWidget::setTabOrder(lstRecords, btnStampa);
  QWidget::setTabOrder(btnStampa, btnChiudi);

  Eventi::OnMouseDown(btnCerca, this, &TfrmTrovaMagazzino::btnCercaMouseDown);
  connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaMagazzino::btnCercaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaMagazzino::btnAnnullaClick);
  Eventi::OnDblClick(lstRecords->viewport(), this, &TfrmTrovaMagazzino::lstRecordsDblClick);
  FormCreate();
}

void TfrmTrovaMagazzino::FormCreate() { ImpostaFormati(); }

void TfrmTrovaMagazzino::FormShow() {
  AzzeraElenco();
  txtCodice->setFocus();
}

void TfrmTrovaMagazzino::FormClose() {
  TFinestraElenco::FormClose();
  lblAttendere->hide();
}

QString TfrmTrovaMagazzino::TitoloStampa() const {
  return QStringLiteral("Riepilogo articoli in magazzino");
}

void TfrmTrovaMagazzino::btnCercaMouseDown() { lblAttendere->show(); }

void TfrmTrovaMagazzino::btnAnnullaClick() { Close(); }

void TfrmTrovaMagazzino::btnCercaClick() {
  using S = TSchedaProdotto;
  const TRicercaSchede<S> ricerca({{txtCodice->text(), &S::Codice},
                                   {txtTipologia->text(), &S::Tipologia},
                                   {txtMarca->text(), &S::NomeProdotto},
                                   {txtModello->text(), &S::Produttore},
                                   {txtDescrizione->text(), &S::Descrizione},
                                   {txtAccessori->text(), &S::DataScadenza},
                                   {txtFornitore->text(), &S::Fornitore},
                                   {txtDocumento->text(), &S::Documento},
                                   {txtCollocazione->text(), &S::Collocazione},
                                   {txtNote->text(), &S::Note}});
  lblConta->setText(QString::number(ricerca.Conta()));
  const bool riuscita = RiempiElenco([&](QStringList& righe) {
    TArchivio archivio = ApriArchivioProdotti();
    SvuotaListaElenco(lstRecords);
    RicercaSchede(archivio, ricerca, RigaProdotto, righe);
    archivio.Chiudi();
  });
  if (!riuscita) {
    // The criteria stay on screen, as typed, so the search can be run again.
    ShowMessage(kAccessoNegato);
    return;
  }
  lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(lstRecords->count()));
  panContainer->show();
  panAvvio->hide();
  txtTrova->clear();
  txtTrova->setFocus();
}

void TfrmTrovaMagazzino::lstRecordsDblClick() {
  RitrovaSchedaScelta<TSchedaProdotto>(
      ApriArchivioProdotti, RigaProdotto, [this](const TSchedaProdotto& scheda, int numero) {
        if (Destinazione) Destinazione(scheda, numero);
      });
}
