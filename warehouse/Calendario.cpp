/*
 * A date picker. It sets the calendar to Italian with short day names and selects today from
 * Ambiente::Oggi(). On Importa it passes the selected date to Destinazione and closes. Annulla
 * closes without passing anything.
 */
#include "warehouse/Calendario.h"

#include <QLocale>

#include "common/core/Ambiente.h"
#include "common/core/Formati.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroProprietario);
  ImpostaSfondo(QColor("#FFFFFF"), QColor("#352525"));
  // The Italian locale gives the calendar its month and day names.
  calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
  FormCreate();
}

void TfrmCalendario::FormCreate() {
  ImpostaFormati();
  // The date comes from Ambiente::Oggi(), not from the system clock read directly.
  calAppuntamenti->setSelectedDate(Ambiente::Oggi());
}

void TfrmCalendario::btnImportaDataClick() {
  if (!Destinazione) return;
  Destinazione(calAppuntamenti->selectedDate());
  Close();
}

void TfrmCalendario::btnAnnullaClick() { Close(); }
