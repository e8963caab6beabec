#pragma once
// Writing files that several workstations share through the program's folder.

#include <QByteArray>
#include <QByteArrayView>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/core/Guasto.h"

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

  // Takes the lock, waiting while another workstation holds it. Throws a
  // Guasto naming the data file when it cannot: busy after the whole wait,
  // or at once a folder that cannot take the lock file (read-only, full) or
  // something that is not a file in its place.
  void Prendi();

 private:
  QString file_;
  QLockFile lock_;
};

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

// --- Files that are not what they seem -------------------------------------
//
// A data file, the password store and an export are plain files. What stands
// at such a path may be something else (a pipe, a device, a socket, or a link
// to one), which an open would wait on for ever or a read read without end:
// it is refused with EINVAL ("non è un file di dati"), a folder with EISDIR,
// before anything is read from it.

#if defined(Q_OS_UNIX)
// Opens the plain file at `nome` (following links) with the flags `modo`
// (O_RDONLY, O_RDWR, O_WRONLY, O_RDWR | O_CREAT | O_EXCL, ...). What stands
// there is looked at before the open, the open itself never waits (it is
// non-blocking, which a plain file ignores; the flag is cleared again), and
// what was opened is looked at again, so a pipe swapped in meanwhile is
// refused too. Gives the descriptor (close-on-exec), or -1 with errno set.
int ApriFileRegolare(const QByteArray& nome, int modo);

// Opens what stands at `nome` with the flags `modo` without ever waiting on
// it (a pipe that nobody reads refuses a write open with ENXIO), and makes
// the descriptor blocking again. The descriptor (close-on-exec), or -1 with
// errno set.
int ApriSenzaAttesa(const QByteArray& nome, int modo);

// Sends a file's data to the disk; -1 with errno on failure.
int SuDisco(int fd);
#endif

// 0 when what stands at `percorso` takes a write, or nothing stands there;
// else the reason as an errno: a folder, a file that may not be written or
// what is not a plain file (looked at without waiting on it).
int ProvaScrittura(const QString& percorso);

// Up to `massimo` bytes from the start of the plain file at `percorso`,
// opened as above; nothing on failure, with errno set (EINVAL, EISDIR, the
// system's own).
std::optional<QByteArray> LeggiFileRegolare(const QString& percorso, qint64 massimo);

// --- What a write aside leaves when it is stopped ----------------------------
//
// A file replaced whole is written aside and put in place when complete. On
// file systems without unnamed temporary files (FAT sticks, SMB and NFS
// shares) the aside file has a name, "<file>.XXXXXX" (six letters or digits,
// chosen by the system), and a write stopped half way (the program killed,
// the machine switched off) leaves it behind, as large as what it had
// written. A later write of the same file removes such leftovers.
//
// Never one that another workstation may still be writing: the name cannot
// tell (it is random), and a lock would have to be renewed through a long
// export or be taken over by the others as stale; the age tells. A write
// aside writes from its start to its end without pausing, so an aside file
// left unmodified for kAvanzoAbbandonato (minutes, where a write pauses for
// milliseconds) has been given up. The age is read on the folder's own clock,
// against the modification time of the file this write has just made there,
// so workstations whose clocks differ agree on it. And only a plain file that
// the caller recognises as a write of its own stopped half way (or an empty
// one) is removed: one that begins as the caller's files do but also ends as
// a finished one does may be the user's copy ("Magazzino.xls.backup" is a
// name the system could give too), and stays.
inline constexpr int kAvanzoAbbandonato = 10 * 60;  // seconds

// Given the first and the last bytes of a leftover (at most kInizioAvanzo
// each, the whole of a shorter file in both): whether a write of the
// caller's, stopped half way, left it.
using TRiconosciAvanzo = std::function<bool(QByteArrayView inizio, QByteArrayView fine)>;
inline constexpr qint64 kInizioAvanzo = 4096;

// Removes the leftovers beside `percorso` (beside the file a link there leads
// to) that `nostro` recognises and that were last modified kAvanzoAbbandonato
// or more before `nuovo`, the descriptor of the file just made aside there.
// Best effort: a leftover that cannot be removed stays, and nothing fails.
void RimuoviAvanzi(const QString& percorso, int nuovo, const TRiconosciAvanzo& nostro);

// Replaces a file whole: the new content is written aside, flushed and
// checked, then put in place, so a failure leaves the old one as it was.
// Throws a Guasto naming the file and the cause when it cannot; a folder, a
// file that may not be written or what is not a plain file (a pipe, a
// device) at the path is refused with its own reason ("al posto del file c'è
// una cartella", read-only, "non è un file di dati"). With `nostro`,
// the leftovers of earlier writes stopped half way are removed first
// (RimuoviAvanzi).
void ScriviFileAtomico(const QString& percorso, const QByteArray& dati,
                       const TRiconosciAvanzo& nostro = {});
