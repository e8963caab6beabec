#pragma once
// Writing files that several workstations share through the program's folder.

#include <QByteArray>
#include <QLockFile>
#include <QString>

// The exclusive lock "<file>.lock", held for one write only. A write lasts
// milliseconds, so an older lock was left by a workstation that stopped in
// the middle and is taken over. Throws EArchivio when the file stays busy.
class TBloccoScrittura {
 public:
  explicit TBloccoScrittura(const QString& file);

 private:
  QLockFile lock_;
};

// Replaces a file whole: the new content is written aside, flushed and
// checked, then put in place, so a failure leaves the old file as it was.
// Returns false (with the reason in errore) on failure.
bool ScriviFileAtomico(const QString& percorso, const QByteArray& dati, QString* errore = nullptr);
