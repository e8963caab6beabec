#include "common/core/Guasto.h"

#include <QFileInfo>
#include <new>

#include "common/core/ScritturaCondivisa.h"

QString DescrizioneGuasto(const QString& file, const QString& motivo) {
  const QString nome = QFileInfo(file).fileName();
  if (nome.isEmpty()) return QStringLiteral("Causa: %1.").arg(motivo);
  return QStringLiteral("File \"%1\": %2.").arg(nome, motivo);
}

QString DescrizioneGuasto(const std::exception_ptr& guasto) {
  if (!guasto) return {};
  try {
    std::rethrow_exception(guasto);
  } catch (const std::exception& e) {
    return DescrizioneGuasto(e);
  } catch (...) {
  }
  return DescrizioneGuasto(QString(), QStringLiteral("errore imprevisto"));
}

QString MotivoGuasto(const std::exception& e) {
  if (const auto* f = dynamic_cast<const EFileCondiviso*>(&e)) return f->motivo();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("memoria insufficiente");
  return QStringLiteral("errore imprevisto");
}

QString DescrizioneGuasto(const std::exception& e) {
  const auto* f = dynamic_cast<const EFileCondiviso*>(&e);
  return DescrizioneGuasto(f ? f->file() : QString(), MotivoGuasto(e));
}
