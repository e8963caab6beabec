#include "warehouse/AllegaCartella.h"

TfrmAllegaCartella* frmAllegaCartella = nullptr;

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 634, 534, Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#D3D3D3"), QColor("#FFFFFF"));
}
