#pragma once
// The one failure of the core: a file that could not be opened, read or
// written, which file it was and why. A call that cannot do what it was asked
// throws a Guasto; a call that goes on past failures and hands back what it
// could do (a fill keeping the rows it read, the scan of the year files)
// returns the ones it met in its result, as values. The windows turn it into
// a message in one place (common/ui/Messaggi.h).

#include <QString>
#include <optional>
#include <stdexcept>
#include <utility>

// Why a file could not be used.
enum class Causa {
  Occupato,     // another workstation held the lock for the whole wait
  SolaLettura,  // the folder or the file may be read but not written
  DiscoPieno,   // no space left (or no more room allowed to this program)
  Altro,
};

class Guasto : public std::runtime_error {
 public:
  // `file` the path of the file met (empty where no one file is at fault: the
  // program folder, the memory); `motivo` the reason in plain Italian (empty:
  // the words of the cause); `messaggio` the technical message, what() (empty:
  // the file and the reason).
  Guasto(const QString& file, Causa causa, const QString& motivo = {},
         const QString& messaggio = {});

  const QString& file() const { return file_; }
  Causa causa() const { return causa_; }
  // For the user: "spazio esaurito sul disco", "al posto del file c'è una cartella".
  QString motivo() const;

 private:
  QString file_;
  Causa causa_;
  QString motivo_;
};

// Any failure as a Guasto: a Guasto as it is; another names no file, with its
// reason ("memoria insufficiente", or "errore imprevisto" for a fault of the
// program), for a call that keeps what it met as a value.
Guasto ComeGuasto(const std::exception& e);

// Runs `f`: what it throws comes back as a value (ComeGuasto), none when it
// ran to the end. What `f` made before it failed stays made.
template <class F>
std::optional<Guasto> Tenta(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    return ComeGuasto(e);
  }
  return std::nullopt;
}

// The cause of a failed system call, from its errno.
Causa CausaErrno(int codice);
// A few words naming the cause.
QString TestoCausa(Causa causa);
// The reason of a failed system call in plain Italian, for the user: the
// common ones in words of ours, any other with the system's own words.
QString MotivoErrno(int codice);
// Throws the failure of a system call on the file at `percorso`: `azione`
// says what could not be done ("Scrittura non riuscita su"), `codice` is the
// call's errno.
[[noreturn]] void GuastoErrno(const QString& azione, const QString& percorso, int codice);
// A failure that no errno names, in the words Qt gave for it.
QString MotivoSistema(const QString& paroleQt);
// The errno of a failed Qt file call, read from the words Qt gave for it
// (QFileDevice::errorString()): for a failure of the system Qt gives the
// system's words for the call's own errno. 0 for words of Qt's own.
int CodiceParoleQt(const QString& paroleQt);
