/*
 * Sends the open-file request to the chooser set by ImpostaSceltaFile, or to the system dialog
 * when none is set; a cancelled system dialog returns an empty path, which becomes no value.
 */
#include "common/ui/Dialoghi.h"

#include <QFileDialog>

namespace {

class SceltaReale : public ISceltaFile {
 public:
  std::optional<QString> Scegli(QWidget* parent, const QString& titolo,
                                const QString& filtro) override {
    const QString f = QFileDialog::getOpenFileName(parent, titolo, QString(), filtro);
    if (f.isEmpty()) return std::nullopt;
    return f;
  }
};

// A function-local static holding the chooser; nullptr, its starting value, means the real dialog.
ISceltaFile*& attuale() {
  static ISceltaFile* s = nullptr;
  return s;
}

}  // namespace

void ImpostaSceltaFile(ISceltaFile* s) { attuale() = s; }

std::optional<QString> ScegliFileDaAprire(QWidget* parent, const QString& titolo,
                                          const QString& filtro) {
  static SceltaReale reale;
  return (attuale() ? attuale() : &reale)->Scegli(parent, titolo, filtro);
}
