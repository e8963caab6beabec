/*
 * Menu window that takes a typology and opens the inventory summary for it as a modal window. The
 * wait label shown on pressing the button is hidden again when the summary closes, through its
 * InChiusura callback.
 */
#include "inventory/MenuRiepilogo.h"

#include "common/core/Formati.h"
#include "common/ui/Controlli.h"
#include "common/ui/Eventi.h"
#include "common/ui/Guida.h"
#include "common/ui/Modale.h"
#include "inventory/Riepilogo.h"

// Null until a menu window is created and assigned to it.
TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::Massimizzata);
  ImpostaSfondo(QColor("#C3CAD1"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  // Shown on mouse down, before the click, so the wait label is visible while the summary is
  // prepared.
  Eventi::OnMouseDown(btnVisualizza, Metodo(&TfrmMenuRiepilogo::btnVisualizzaMouseDown));
  connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
  connect(imgGuida, &TImmagine::clicked, this, &TfrmMenuRiepilogo::imgGuidaClick);
  connect(imgEsci, &TImmagine::clicked, this, &TfrmMenuRiepilogo::imgEsciClick);
  // Runs after every handler is connected and the layout is prepared.
  FormCreate();
}

void TfrmMenuRiepilogo::FormCreate() { ImpostaFormati(); }

void TfrmMenuRiepilogo::FormShow() {
  // Cleared each time the window shows, so the last typology is not offered again.
  txtTipologia->clear();
  PortaFuoco(txtTipologia);
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown() { lblAttendere->show(); }

void TfrmMenuRiepilogo::btnVisualizzaClick() {
  ApriModaleCon<TfrmRiepilogo>(this, [this](TfrmRiepilogo& inventario) {
    // The typed text goes to the summary unchanged, without trimming.
    inventario.Tipologia = txtTipologia->text();
    inventario.InChiusura = [this] { lblAttendere->hide(); };
  });
}

void TfrmMenuRiepilogo::imgGuidaClick() { MostraGuida(this, QStringLiteral("inventario")); }

void TfrmMenuRiepilogo::imgEsciClick() { Close(); }
