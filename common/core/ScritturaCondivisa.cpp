#include "common/core/ScritturaCondivisa.h"

#include <QSaveFile>

#include "common/core/Archivio.h"

namespace {
constexpr int kLockScaduto = 10000;
constexpr int kAttesaLock = 15000;
}  // namespace

TBloccoScrittura::TBloccoScrittura(const QString& file) : lock_(file + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(kLockScaduto);
  if (!lock_.tryLock(kAttesaLock))
    throw EArchivio(QStringLiteral("Archivio occupato da un'altra postazione: %1").arg(file));
}

bool ScriviFileAtomico(const QString& percorso, const QByteArray& dati, QString* errore) {
  QSaveFile file(percorso);
  // Flushed and checked before the commit: a commit does not always notice
  // that the last write failed, and would put a cut-off file in place.
  const bool ok = file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size() &&
                  file.flush() && file.error() == QFileDevice::NoError && file.commit();
  if (!ok) {
    if (errore) *errore = file.errorString();
    file.cancelWriting();
  }
  return ok;
}
