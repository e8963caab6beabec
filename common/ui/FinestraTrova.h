#pragma once
// What the two search windows share beyond the list window: their criteria
// written once, each edit with its highlight and the record field it is
// looked for in (the screen's highlights and Return order and the search
// both follow from that table), and the chosen record handed to the caller.

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/core/RicercaSchede.h"
#include "common/core/RigaElenco.h"
#include "common/ui/Eventi.h"
#include "common/ui/FinestraElenco.h"
#include "ui_CorniceElenco.h"

template <class S>
struct TCampoRicerca {
  QLineEdit* edit;
  QWidget* evidenziatore;
  QString S::*campo;
};

// The search's side: the texts as typed now, each with its field.
template <class S>
TRicercaSchede<S> RicercaDaCampi(const std::vector<TCampoRicerca<S>>& campi) {
  std::vector<TCriterio<S>> criteri;
  criteri.reserve(campi.size());
  for (const auto& c : campi) criteri.push_back({c.edit->text(), c.campo});
  return TRicercaSchede<S>(criteri);
}

// A search window over records of type S.
template <class S>
class TFinestraTrova : public TFinestraRicerca {
 public:
  // Set by the caller: takes the record chosen with a double click and its
  // record number. Without it the double click loads nothing.
  std::function<void(const S& scheda, int numero)> Destinazione;

  // RicercaSchede over the window's file with the criteria as typed.
  void btnCercaClick() { Cerca(RicercaDaCampi(campi_), archivio_.apri, *archivio_.forma); }
  // RitrovaScheda: the chosen record goes to the caller.
  void lstRecordsDblClick() {
    RitrovaSchedaScelta<S>(
        archivio_.apri, [forma = archivio_.forma](const S& s) { return forma->Riga(s); },
        Destinazione);
  }

 protected:
  using TFinestraRicerca::TFinestraRicerca;

  // Where the window searches: how its file opens and the line of a record
  // in the list (also for re-finding the record).
  struct TArchivioRicerca {
    std::function<TArchivio()> apri;
    const TFormaRiga<S>* forma;
  };

  // After ImpostaCornice: the file and the criteria in their Return order;
  // the criteria panel's controls are the form's, by their names. "Cerca"
  // and the double click on the list are wired here.
  template <class Form>
  void ImpostaCampi(Form& form, const TArchivioRicerca& archivio,
                    std::vector<TCampoRicerca<S>> campi) {
    const TControlliRicerca controlli{form.panAvvio,   form.lblAttendere, form.lblConta,
                                      form.lblTrovate, form.btnCerca,     form.btnAnnulla};
    Ui::TCorniceElenco& cornice = form;
    archivio_ = archivio;
    campi_ = std::move(campi);
    std::vector<TCriterioRicerca> criteri;
    criteri.reserve(campi_.size());
    for (const auto& c : campi_) criteri.push_back({c.edit, c.evidenziatore});
    ImpostaRicerca(cornice, criteri, controlli);
    connect(controlli.btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
    Eventi::OnDblClick(cornice.lstRecords->viewport(), [this] { lstRecordsDblClick(); });
  }

  // Every showing: the resets, and the focus on the first criterion.
  void FormShow() override {
    AzzeraElenco();
    PortaFuoco(campi_.front().edit);
  }

 private:
  TArchivioRicerca archivio_{};
  std::vector<TCampoRicerca<S>> campi_;
};
