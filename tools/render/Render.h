#pragma once
// quorvel_render: draws the program's windows to PNG files for looking at
// them. Each area adds its scenes in a file of its own with REGISTRA_SCENA.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct Scena {
  QString nome;
  // Builds and fills the window, shows it and returns it; the tool grabs it
  // and then closes and deletes it unless it is one of the global instances.
  std::function<QWidget*()> prepara;
};

std::vector<Scena>& Scene();

struct RegistraScena {
  RegistraScena(const QString& nome, std::function<QWidget*()> prepara) {
    Scene().push_back({nome, std::move(prepara)});
  }
};

#define REGISTRA_SCENA_CONCAT2(a, b) a##b
#define REGISTRA_SCENA_CONCAT(a, b) REGISTRA_SCENA_CONCAT2(a, b)
#define REGISTRA_SCENA(nome, ...) \
  static RegistraScena REGISTRA_SCENA_CONCAT(scena_, __LINE__)(nome, __VA_ARGS__)

// Shows a window as the user sees it (maximised windows at their designed size).
void Mostra(QWidget* w);
