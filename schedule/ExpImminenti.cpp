#include "schedule/ExpImminenti.h"

TfrmExpImminenti* frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#EEEDED"), QColor("#EEEDED"));
  MantieniCentrati({panContainer});
}
