/*
 * Builds Guasto failures and their texts. The constructor composes what() from the file and the
 * reason unless a message is given. ComeGuasto turns any other exception into one. The errno
 * helpers map a code to a Causa, a short cause text and a reason for the user, and GuastoErrno
 * combines them and throws. CodiceParoleQt goes back from Qt's words to an errno.
 */
#include "common/core/Guasto.h"

#include <cerrno>
#include <new>

// With no message, what() is "file: reason", for example "a.dat: spazio esaurito sul disco" for
// DiscoPieno with no reason; motivo_ stays empty so motivo() falls back to the cause text.
Guasto::Guasto(const QString& file, Causa causa, const QString& motivo, const QString& messaggio)
    : std::runtime_error(
          (messaggio.isEmpty()
               ? QStringLiteral("%1: %2").arg(file, motivo.isEmpty() ? TestoCausa(causa) : motivo)
               : messaggio)
              .toStdString()),
      file_(file),
      causa_(causa),
      motivo_(motivo) {}

QString Guasto::motivo() const { return motivo_.isEmpty() ? TestoCausa(causa_) : motivo_; }

Guasto ComeGuasto(const std::exception& e) {
  // A Guasto is returned as a copy, keeping its file and cause.
  if (const auto* g = dynamic_cast<const Guasto*>(&e)) return *g;
  const bool memoria = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
  // Any other exception keeps its what() as the technical message, with no file and cause Altro.
  return Guasto(
      QString(), Causa::Altro,
      memoria ? QStringLiteral("memoria insufficiente") : QStringLiteral("errore imprevisto"),
      QString::fromLocal8Bit(e.what()));
}

Causa CausaErrno(int codice) {
  switch (codice) {
    case EACCES:
    case EPERM:
    case EROFS: return Causa::SolaLettura;
    case ENOSPC:
    case EFBIG:
#if defined(EDQUOT)
    // EDQUOT is handled only where the platform defines it.
    case EDQUOT:
#endif
      return Causa::DiscoPieno;
    default: return Causa::Altro;
  }
}

QString TestoCausa(Causa causa) {
  switch (causa) {
    case Causa::Occupato: return QStringLiteral("occupato da un'altra postazione");
    case Causa::SolaLettura: return QStringLiteral("cartella o file in sola lettura");
    case Causa::DiscoPieno: return QStringLiteral("spazio esaurito sul disco");
    case Causa::Altro: break;
  }
  // Altro, and any value outside the listed causes, falls through to here.
  return QStringLiteral("errore di sistema");
}

QString MotivoErrno(int codice) {
  switch (codice) {
    case EACCES:
    case EPERM: return QStringLiteral("permessi insufficienti sulla cartella o sul file");
    case EROFS: return QStringLiteral("disco o cartella in sola lettura");
    case ENOSPC: return TestoCausa(Causa::DiscoPieno);
    case EFBIG: return QStringLiteral("spazio esaurito sul disco o file troppo grande");
#if defined(EDQUOT)
    case EDQUOT: return QStringLiteral("spazio concesso sul disco esaurito");
#endif
    case EIO: return QStringLiteral("errore di lettura o scrittura sul disco");
    case EISDIR: return QStringLiteral("al posto del file c'è una cartella");
    case ENOENT: return QStringLiteral("file o cartella inesistente");
    case ENOTDIR: return QStringLiteral("percorso non valido");
    case EINVAL: return QStringLiteral("non è un file di dati");
    case EMFILE:
    case ENFILE: return QStringLiteral("troppi file aperti");
    case ENAMETOOLONG: return QStringLiteral("percorso troppo lungo");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("file in uso");
#if defined(ESTALE)
    case ESTALE:
#endif
#if defined(ENOTCONN)
    case ENOTCONN:
#endif
#if defined(EHOSTDOWN)
    case EHOSTDOWN:
#endif
    case ETIMEDOUT: return QStringLiteral("collegamento con la cartella di rete interrotto");
    case ENXIO:
    case ENODEV: return QStringLiteral("disco non disponibile");
    default: break;
  }
  // Codes not listed get the system's words, wrapped by MotivoSistema.
  return MotivoSistema(qt_error_string(codice));
}

void GuastoErrno(const QString& azione, const QString& percorso, int codice) {
  // The technical message: the cause and the system's own words.
  const Causa causa = CausaErrno(codice);
  // For cause Altro the technical message carries only the system's words; otherwise it is "cause
  // (system words)". ENOSPC with action "Scrittura non riuscita su" on path p gives "Scrittura non
  // riuscita su p: spazio esaurito sul disco (...)".
  const QString parole = causa == Causa::Altro ? qt_error_string(codice)
                                               : QStringLiteral("%1 (%2)").arg(
                                                     TestoCausa(causa), qt_error_string(codice));
  throw Guasto(percorso, causa, MotivoErrno(codice),
               QStringLiteral("%1 %2: %3").arg(azione, percorso, parole));
}

QString MotivoSistema(const QString& paroleQt) {
  return QStringLiteral("errore di sistema (%1)").arg(paroleQt);
}

int CodiceParoleQt(const QString& paroleQt) {
#if defined(Q_OS_UNIX)
  // The codes the system has words for; a failure is rare, so they are
  // looked through one by one.
  for (int codice = 1; codice < 256; ++codice)
    if (qt_error_string(codice) == paroleQt) return codice;
#else
  // Elsewhere the answer is always 0.
  Q_UNUSED(paroleQt);  // Qt's words there are for the system's own codes, not errno
#endif
  return 0;
}
