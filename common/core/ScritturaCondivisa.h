#pragma once
// Writing files that several workstations share through the program's folder.

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// Why a file could not be written.
enum class Causa {
  Occupato,     // another workstation held the lock for the whole wait
  SolaLettura,  // the folder or the file may be read but not written
  DiscoPieno,   // no space left (or no more room allowed to this program)
  Altro,
};

// The cause of a failed system call, from its errno.
Causa CausaErrno(int codice);
// A few words naming the cause, for the messages of the errors.
QString TestoCausa(Causa causa);
// The reason of a failed system call in plain Italian, for the user: the
// common ones in words of ours, any other with the system's own words.
QString MotivoErrno(int codice);
// A failure that no errno names, in the words Qt gave for it.
QString MotivoSistema(const QString& paroleQt);

// The base of the errors of the data files and of the password store: each
// knows why the file could not be used, and which file.
class EFileCondiviso : public std::runtime_error {
 public:
  // `file` the path of the file met; `motivo` the reason in plain Italian
  // (empty: the words of the cause).
  EFileCondiviso(const QString& messaggio, Causa causa, const QString& file = {},
                 const QString& motivo = {});
  Causa causa() const { return causa_; }
  const QString& file() const { return file_; }
  QString motivo() const;

 private:
  Causa causa_;
  QString file_;
  QString motivo_;
};

struct GuastoScrittura {
  Causa causa;
  QString messaggio;
  QString motivo;  // plain Italian, for the user
};

// The exclusive lock "<file>.lock", held for one write only. It is a file
// beside the data file, so it works across hosts on a shared folder. A write
// lasts milliseconds, so a lock older than a few seconds was left by a
// workstation that stopped in the middle and is taken over.
//
// Waiters poll at a short fixed interval with a little jitter, so a long
// waiter checks as often as a new one; and a workstation that has just
// released the lock lets one interval pass before taking it again, so the
// others get their turn instead of finding it taken again at once.
class TBloccoScrittura {
 public:
  explicit TBloccoScrittura(const QString& file);
  ~TBloccoScrittura();
  TBloccoScrittura(const TBloccoScrittura&) = delete;
  TBloccoScrittura& operator=(const TBloccoScrittura&) = delete;

  // Takes the lock, waiting while another workstation holds it. Nothing on
  // success; otherwise why not: busy after the whole wait, or at once a
  // folder that cannot take the lock file (read-only, full).
  std::optional<GuastoScrittura> Prendi();

 private:
  QString file_;
  QLockFile lock_;
};

// How long a writer waits for a busy lock: 15 s; tests make it shorter.
void ImpostaAttesaBlocco(int millisecondi);

// What a writer shows while it waits for a lock that another workstation
// holds: made when the wait begins (not for a lock taken at once), told at
// each poll, a few milliseconds apart, and destroyed when the wait ends,
// however it ends.
class IAttesaBlocco {
 public:
  virtual ~IAttesaBlocco() = default;
  virtual void Ancora() = 0;
};
// Makes the waiter for a wait of the calling thread; it may give none.
using TInizioAttesa = std::function<std::unique_ptr<IAttesaBlocco>()>;
// Set once by the program before its first write (empty: waits show nothing).
void ImpostaInizioAttesa(TInizioAttesa inizio);

// Replaces a file whole: the new content is written aside, flushed and
// checked, then put in place, so a failure leaves the old one as it was.
// Returns false on failure, with the cause and a message in `guasto`; a
// folder or a file that may not be written at the path is refused with its
// own reason ("al posto del file c'è una cartella", read-only).
bool ScriviFileAtomico(const QString& percorso, const QByteArray& dati,
                       GuastoScrittura* guasto = nullptr);
