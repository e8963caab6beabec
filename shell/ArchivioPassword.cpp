#include "shell/ArchivioPassword.h"

#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "common/core/Ambiente.h"
#include "common/core/Ini.h"
#include "common/core/ScritturaCondivisa.h"
#include "common/core/Testo.h"
#include "shell/Crypt.h"

namespace ArchivioPassword {
namespace {

const QByteArray kSezione = "Accesso";
const QByteArray kChiave = "Valore";

// The store holds no password to check against: `motivo` says why.
[[noreturn]] void Inservibile(const QString& percorso, const QString& motivo) {
  throw Guasto(percorso, Causa::Altro, motivo,
               QStringLiteral("Archivio delle password %1: %2").arg(percorso, motivo));
}

// The most a store may hold: a few lines, and whatever other sections
// another program keeps there. A read stops beyond it, so a link to a
// device that never ends (/dev/zero) could not fill the memory anyway.
constexpr qint64 kMassimoArchivio = 1 << 20;

QByteArray LeggiFile(const QString& percorso) {
  const QFileInfo info(percorso);
  if (!info.exists() && !info.isSymLink()) Inservibile(percorso, QStringLiteral("file mancante"));
  // A pipe, a device or a link to one is refused before it is opened.
  std::optional<QByteArray> contenuto = LeggiFileRegolare(percorso, kMassimoArchivio + 1);
  if (!contenuto) Inservibile(percorso, MotivoErrno(errno));
  if (contenuto->size() > kMassimoArchivio)
    Inservibile(percorso, QStringLiteral("file troppo grande per un archivio delle password"));
  return *std::move(contenuto);
}

// A store left aside by a password change stopped half way. Written in one
// go and a few hundred bytes long, it is whole once written (a change is
// mostly stopped while the system flushes it), so its end cannot tell it
// from a copy: the name, the age and the section do.
bool AvanzoArchivio(QByteArrayView inizio, QByteArrayView) {
  return Ini::HaSezione(inizio.toByteArray(), kSezione);
}

}  // namespace

QString Percorso() { return Ambiente::PercorsoProgramma(QStringLiteral("unins000.dll")); }

QString Leggi() {
  const QString percorso = Percorso();
  const QByteArray contenuto = LeggiFile(percorso);
  if (contenuto.isEmpty()) Inservibile(percorso, QStringLiteral("file vuoto"));
  // A file of other bytes than text (a binary file, one saved as UTF-16, one
  // filled with zeros by a crash) shows no section either.
  if (!Ini::HaSezione(contenuto, kSezione))
    Inservibile(percorso, QStringLiteral("manca la sezione [Accesso]"));
  if (!Ini::HaChiave(contenuto, kSezione, kChiave))
    Inservibile(percorso, QStringLiteral("manca la chiave Valore"));
  const QByteArray valore = Ini::LeggiValore(contenuto, kSezione, kChiave);
  if (valore.isEmpty()) Inservibile(percorso, QStringLiteral("la chiave Valore è vuota"));
  return QString::fromLatin1(valore);
}

QString Decifra(const QString& valore) {
  // Two digits a character: an odd count is a value cut short, whose
  // deciphering would be a password nobody chose.
  if (valore.size() % 2 != 0)
    Inservibile(
        Percorso(),
        QStringLiteral(
            "la password memorizzata è danneggiata: il valore ha un numero dispari di cifre "
            "(%1)")
            .arg(valore.size()));
  QString password;
  try {
    password = TCrypt::Desencripta(valore);
  } catch (const std::exception&) {
    Inservibile(Percorso(), QStringLiteral("la password memorizzata è danneggiata"));
  }
  if (Trim(password).isEmpty())
    Inservibile(Percorso(), QStringLiteral("la password memorizzata è vuota"));
  return password;
}

void Scrivi(const QString& valore) {
  const QString percorso = Percorso();
  // The data files' convention: "<file>.lock", held for the write only.
  TBloccoScrittura blocco(percorso);
  blocco.Prendi();
  // Read again under the lock: what another workstation wrote meanwhile stays.
  const QByteArray contenuto = LeggiFile(percorso);
  const QByteArray nuovo = Ini::ScriviValore(contenuto, kSezione, kChiave, valore.toLatin1());
  // A value that would not read back (a line end in it, a character beyond
  // 8 bits) would lock everybody out: the store is not touched.
  if (Ini::LeggiValore(nuovo, kSezione, kChiave) != valore.toLatin1() || !Memorizzabile(valore))
    Inservibile(percorso, QStringLiteral("la nuova password non si potrebbe rileggere"));
  ScriviFileAtomico(percorso, nuovo, AvanzoArchivio);
  // And what reached the file is read back.
  if (Ini::LeggiValore(LeggiFile(percorso), kSezione, kChiave) != valore.toLatin1())
    Inservibile(percorso, QStringLiteral("la password scritta non si rilegge"));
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
