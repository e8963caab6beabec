#pragma once
// Opening a secondary window: created by the command that needs it, owned by
// the calling window, run with ShowModal() and freed when it closes.

#include <QWidget>
#include <memory>
#include <utility>

// A modal window owned by `proprietario`, shown and freed; with a
// `destinazione`, the window hands its result to it.
template <class F>
void ApriModale(QWidget* proprietario) {
  auto finestra = std::make_unique<F>(proprietario);
  finestra->ShowModal();
}
template <class F, class D>
void ApriModale(QWidget* proprietario, D destinazione) {
  auto finestra = std::make_unique<F>(proprietario);
  finestra->Destinazione = std::move(destinazione);
  finestra->ShowModal();
}
// The same, `prepara` giving the window what it works on (its data, its
// Destinazione) before it is shown.
template <class F, class P>
void ApriModaleCon(QWidget* proprietario, P prepara) {
  auto finestra = std::make_unique<F>(proprietario);
  prepara(*finestra);
  finestra->ShowModal();
}
