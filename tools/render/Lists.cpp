// The list windows: the product search (criteria and results), the
// under-stock list, the inventory start window and the inventory.

#include <QLineEdit>

#include "common/core/SchedaProdotto.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "tools/generatori/Generatori.h"
#include "tools/render/Render.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {

// Sixty realistic products in the scratch program folder, whatever other
// scenes left there.
void PreparaProdotti() { Generatori::ScriviArchivioProdotti(NomeArchivioProdotti(), 60); }

TfrmTrovaMagazzino* NuovaRicerca() {
  PreparaProdotti();
  auto* w = new TfrmTrovaMagazzino(frmMagazzino);
  Mostra(w);
  return w;
}

TfrmRiepilogo* NuovoInventario(const QString& tipologia) {
  PreparaProdotti();
  auto* w = new TfrmRiepilogo(frmMenuRiepilogo);
  w->Tipologia = tipologia;
  Mostra(w);
  return w;
}

}  // namespace

REGISTRA_SCENA("lists-trova-criteri", [] {
  TfrmTrovaMagazzino* w = NuovaRicerca();
  w->txtMarca->setText(QStringLiteral("latte"));
  w->txtAccessori->setText(QStringLiteral("2027"));
  w->txtAccessori->setFocus();
  w->effAccessori->show();
  return w;
});

REGISTRA_SCENA("lists-trova-risultati", [] {
  TfrmTrovaMagazzino* w = NuovaRicerca();
  w->btnCercaClick();
  w->txtTrova->setText(QStringLiteral("rossi"));
  w->btnTrovaClick();
  return w;
});

REGISTRA_SCENA("lists-sottoscorta", [] {
  PreparaProdotti();
  auto* w = new TfrmSottoscorta(frmMagazzino);
  Mostra(w);
  return w;
});

REGISTRA_SCENA("inventory-menu", [] {
  Mostra(frmMenuRiepilogo);
  frmMenuRiepilogo->txtTipologia->setText(QStringLiteral("Bevande"));
  frmMenuRiepilogo->lblAttendere->show();
  return frmMenuRiepilogo;
});

REGISTRA_SCENA("inventory-riepilogo", [] { return NuovoInventario(QString()); });

REGISTRA_SCENA("inventory-riepilogo-tipologia",
               [] { return NuovoInventario(QStringLiteral("bevande")); });
