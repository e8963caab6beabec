#include "shell/ArchivioPassword.h"

#include <QFile>
#include <QFileInfo>

#include "common/core/Ambiente.h"
#include "common/core/Ini.h"
#include "common/core/ScritturaCondivisa.h"
#include "common/core/Testo.h"

EErroreArchivioPassword::EErroreArchivioPassword(const QString& messaggio, Causa causa)
    : EFileCondiviso(messaggio, causa) {}

namespace ArchivioPassword {
namespace {

const QByteArray kSezione = "Accesso";
const QByteArray kChiave = "Valore";

QByteArray LeggiFile(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly))
    throw EErroreArchivioPassword(QStringLiteral("Impossibile aprire %1: %2")
                                      .arg(percorso, f.errorString()));
  QByteArray contenuto = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw EErroreArchivioPassword(QStringLiteral("Impossibile leggere %1: %2")
                                      .arg(percorso, f.errorString()));
  return contenuto;
}

}  // namespace

QString Percorso() { return Ambiente::PercorsoProgramma(QStringLiteral("unins000.dll")); }

QString Leggi() {
  const QString percorso = Percorso();
  // A missing store reads as an empty value; anything else that is there
  // must be readable.
  if (!QFileInfo::exists(percorso)) return QString();
  return QString::fromLatin1(Ini::LeggiValore(LeggiFile(percorso), kSezione, kChiave));
}

void Scrivi(const QString& valore) {
  const QString percorso = Percorso();
  // The data files' convention: "<file>.lock", held for the write only.
  TBloccoScrittura blocco(percorso);
  if (const auto guasto = blocco.Prendi()) throw EErroreArchivioPassword(guasto->messaggio, guasto->causa);
  // Read again under the lock: what another workstation wrote meanwhile stays.
  const QByteArray contenuto = LeggiFile(percorso);
  const QByteArray nuovo = Ini::ScriviValore(contenuto, kSezione, kChiave, valore.toLatin1());
  // A value that would not read back (a line end in it, a character beyond
  // 8 bits) would lock everybody out: the store is not touched.
  if (Ini::LeggiValore(nuovo, kSezione, kChiave) != valore.toLatin1() || !Memorizzabile(valore))
    throw EErroreArchivioPassword(QStringLiteral("Il valore non si rilegge da %1").arg(percorso));
  GuastoScrittura guasto;
  if (!ScriviFileAtomico(percorso, nuovo, &guasto)) throw EErroreArchivioPassword(guasto.messaggio, guasto.causa);
  // And what reached the file is read back.
  if (Ini::LeggiValore(LeggiFile(percorso), kSezione, kChiave) != valore.toLatin1())
    throw EErroreArchivioPassword(QStringLiteral("Il valore scritto non si rilegge da %1").arg(percorso));
}

QString Normalizza(const QString& password) { return Trim(UpperCase(password)); }

bool Corrisponde(const QString& memorizzata, const QString& digitata) {
  return Trim(memorizzata) == Normalizza(digitata);
}

bool Memorizzabile(const QString& password) {
  for (QChar c : password)
    if (c.unicode() > 0xFF) return false;
  return true;
}

}  // namespace ArchivioPassword
