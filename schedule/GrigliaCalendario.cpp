/*
 * Runs the day and month grids: the constructor keeps the fill, and each show runs it over Giorno
 * turned into text by DateToStr.
 */
#include "schedule/GrigliaCalendario.h"

#include "common/core/Date.h"
#include "common/core/Formati.h"

TGrigliaCalendario::TGrigliaCalendario(QWidget* owner, TipoGrigliaScadenze tipo, Riempimento riempi)
    : TFinestraGriglia(owner, ImpostazioniGrigliaScadenze(tipo)), riempi_(riempi) {}

void TGrigliaCalendario::ImpostaFinestra(QWidget* pannello) {
  ImpostaCornice(*this, pannello);
  ImpostaFormati();
}

void TGrigliaCalendario::FormShow() { FineRiempimento(riempi_(Griglia(), DateToStr(Giorno))); }
