/*
 * A dialog of four free texts for a product: height, width, length and packaging. Each edit gets a
 * highlight, and Return moves the focus on to the next control, ending at the apply button.
 * ImpostaInformazioni and Informazioni copy the texts in and out in the order of Campi(). Applica
 * passes them trimmed to Destinazione when it is set, and closes in either case.
 */
#include "warehouse/DatiPneumatici.h"

#include <utility>

#include "common/core/Formati.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Eventi.h"

TfrmDatiPneumatici* frmDatiPneumatici = nullptr;

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroProprietario);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  const std::pair<QLineEdit*, TEvidenziatore*> campi[] = {{txtConsumo, effConsumo},
                                                          {txtAderenza, effAderenza},
                                                          {txtRumore, effRumore},
                                                          {txtOnde, effOnde}};
  // ritorno[i] is the control after campi[i]: Consumo goes to Aderenza, Aderenza to Rumore, Rumore
  // to Onde, and Onde to btnApplica.
  QWidget* const ritorno[] = {txtAderenza, txtRumore, txtOnde, btnApplica};
  for (int i = 0; i < 4; ++i) {
    auto [edit, eff] = campi[i];
    Eventi::Evidenzia(edit, eff);
    // Each lambda captures its own target by value, so each edit keeps its own next control.
    Eventi::OnKeyDown(edit, [prossimo = ritorno[i]](TTasto& t) {
      if (t.Key == vk::Return) PortaFuoco(prossimo);
    });
  }
  connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiPneumatici::btnAnnullaClick);
  FormCreate();
}

void TfrmDatiPneumatici::FormCreate() {
  ImpostaFormati();
  // Each of the four texts is limited to 30 characters.
  for (QLineEdit* e : {txtConsumo, txtAderenza, txtRumore, txtOnde}) e->setMaxLength(30);
}

// The focus always starts on the first edit when the dialog is shown.
void TfrmDatiPneumatici::FormShow() { PortaFuoco(txtConsumo); }

void TfrmDatiPneumatici::ImpostaInformazioni(const TAltreInformazioni& informazioni) {
  for (int i = 0; i < 4; ++i) ScriviTesto(Campi()[i], informazioni[i]);
}

TAltreInformazioni TfrmDatiPneumatici::Informazioni() const {
  TAltreInformazioni informazioni;
  for (int i = 0; i < 4; ++i) informazioni[i] = Trim(Campi()[i]->text());
  return informazioni;
}

void TfrmDatiPneumatici::btnApplicaClick() {
  // Unlike the attachment and date dialogs, this one closes even when no Destinazione is set.
  if (Destinazione) Destinazione(Informazioni());
  Close();
}

void TfrmDatiPneumatici::btnAnnullaClick() { Close(); }
