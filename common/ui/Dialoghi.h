#pragma once
// The system's open-file dialog, behind a seam so tests can answer it.

#include <QString>
#include <optional>

class QWidget;

class ISceltaFile {
 public:
  virtual ~ISceltaFile() = default;
  // The chosen file's full path, or nothing when the user cancels. May throw
  // std::exception when the dialog cannot run.
  virtual std::optional<QString> Scegli(QWidget* parent, const QString& titolo,
                                        const QString& filtro) = 0;
};

std::optional<QString> ScegliFileDaAprire(QWidget* parent, const QString& titolo,
                                          const QString& filtro);

// nullptr restores the real dialog.
void ImpostaSceltaFile(ISceltaFile* s);
