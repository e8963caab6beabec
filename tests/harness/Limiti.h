#pragma once
// Folders, disks and locks that refuse writes, made in ways that hold for root too
// (CI runs as root, which chmod alone does not stop).

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#endif

#include <gtest/gtest.h>

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "common/seams/Prove.h"

// While alive, no file of this process can grow beyond `massimo` bytes: a
// write past it fails (EFBIG) instead of raising SIGXFSZ. A full disk, as
// the program meets it.
class LimiteDimensioneFile {
 public:
  explicit LimiteDimensioneFile(rlim_t massimo) {
    segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &prima_);
    rlimit r = prima_;
    r.rlim_cur = massimo;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteDimensioneFile() {
    setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, segnale_);
  }
  LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
  LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

 private:
  rlimit prima_{};
  void (*segnale_)(int) = nullptr;
};

// While alive, the folder and its files can be read but not written by this
// process, as on a write-protected stick: they lose their write permission,
// and a root process acts as the user "nobody", whom permissions bind. Other
// modes for the folder and its files give the other mixes (a read-only file
// in a folder anyone may write: 0777 and 0444).
class CartellaSolaLettura {
 public:
  explicit CartellaSolaLettura(const QString& cartella, mode_t modoCartella = 0555,
                               mode_t modoFile = 0444)
      : cartella_(cartella) {
    for (const QString& f : QDir(cartella_).entryList(QDir::Files | QDir::Hidden))
      chmod(QFile::encodeName(QDir(cartella_).filePath(f)).constData(), modoFile);
    chmod(QFile::encodeName(cartella_).constData(), modoCartella);
    if (geteuid() == 0) {
      radice_ = true;
      if (setegid(65534) != 0 || seteuid(65534) != 0)
        ADD_FAILURE() << "cannot act as the user nobody";
    }
  }
  ~CartellaSolaLettura() {
    if (radice_) {
      seteuid(0);
      setegid(0);
    }
    chmod(QFile::encodeName(cartella_).constData(), 0700);
    for (const QString& f : QDir(cartella_).entryList(QDir::Files | QDir::Hidden))
      chmod(QFile::encodeName(QDir(cartella_).filePath(f)).constData(), 0644);
  }
  CartellaSolaLettura(const CartellaSolaLettura&) = delete;
  CartellaSolaLettura& operator=(const CartellaSolaLettura&) = delete;

 private:
  QString cartella_;
  bool radice_ = false;
};

// While alive, writers give up a busy lock after `ms` instead of the usual wait.
class AttesaBlocco {
 public:
  explicit AttesaBlocco(int ms) { Prove::ImpostaAttesaBlocco(ms); }
  ~AttesaBlocco() { Prove::ImpostaAttesaBlocco(0); }
  AttesaBlocco(const AttesaBlocco&) = delete;
  AttesaBlocco& operator=(const AttesaBlocco&) = delete;
};

// While alive, another writer holds the lock of `file`, and writers give up
// after a short wait instead of the usual one.
class FileOccupato {
 public:
  explicit FileOccupato(const QString& file) : lock_(file + QStringLiteral(".lock")) {
    preso_ = lock_.tryLock(0);
  }
  bool Preso() const { return preso_; }
  FileOccupato(const FileOccupato&) = delete;
  FileOccupato& operator=(const FileOccupato&) = delete;

 private:
  AttesaBlocco attesa_{300};
  QLockFile lock_;
  bool preso_ = false;
};

#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__))
// The kernel's system call filters, for the two functions below.
namespace filtro_chiamate {
#if defined(__x86_64__)
constexpr unsigned kArchitettura = AUDIT_ARCH_X86_64;
#else
constexpr unsigned kArchitettura = AUDIT_ARCH_AARCH64;
#endif

// Installs `regole`, which run on a call of this architecture with its
// number loaded; a call of another architecture is let through.
inline bool Installa(std::vector<sock_filter> regole) {
  regole.insert(regole.begin(), {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
                                 BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitettura, 1, 0),
                                 BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                                 BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))});
  sock_fprog programma{static_cast<unsigned short>(regole.size()), regole.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programma) == 0;
}
}  // namespace filtro_chiamate
#endif

// From now on this process cannot make unnamed temporary files, as on a FAT
// stick or an SMB or NFS share: an open asking for one (O_TMPFILE) fails with
// EOPNOTSUPP, as such file systems answer, and writes aside fall back to named
// files. The kernel's system call filter does it, so it holds whatever library
// makes the call. It cannot be undone: for a child process only. False when
// the filter could not be installed. Where the system has no unnamed
// temporary files at all (macOS), there is nothing to refuse.
inline bool SenzaFileTemporaneiAnonimi() {
#if !defined(__linux__)
  return true;
#elif !defined(O_TMPFILE) || !(defined(__x86_64__) || defined(__aarch64__))
  return false;
#else
  // The kernel's own bit: the C library's O_TMPFILE includes O_DIRECTORY.
  constexpr unsigned kTemporaneoAnonimo = O_TMPFILE & ~O_DIRECTORY;
  // The low half of argument k of the call (little-endian).
  constexpr unsigned kArgomento1 = offsetof(seccomp_data, args) + 8 * 1;
  constexpr unsigned kArgomento2 = offsetof(seccomp_data, args) + 8 * 2;
  // open (where there is one) has its flags in argument 1, openat in 2.
#if defined(__NR_open)
  constexpr unsigned kOpen = __NR_open;
#else
  constexpr unsigned kOpen = ~0u;
#endif
  return filtro_chiamate::Installa({
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kOpen, 0, 2),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArgomento1),
      BPF_STMT(BPF_JMP | BPF_JA | BPF_K, 2),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArgomento2),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTemporaneoAnonimo, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  });
#endif
}

// From now on the system calls numbered `chiamate` (SYS_fsync, ...) fail in
// this process with `codice`, as on a disk or a share that fails them. The
// kernel's system call filter does it, whatever library makes the call. It
// cannot be undone: for a child process only. False when the filter could not
// be installed.
inline bool ChiamateInErrore(const std::vector<long>& chiamate, int codice) {
#if !defined(__linux__) || !(defined(__x86_64__) || defined(__aarch64__))
  return false;
#else
  std::vector<sock_filter> regole;
  for (const long c : chiamate) {
    regole.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(c), 0, 1));
    regole.push_back(BPF_STMT(
        BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(codice) & SECCOMP_RET_DATA)));
  }
  regole.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return filtro_chiamate::Installa(std::move(regole));
#endif
}

// What may stand at a data file's path without being a file: an open waits
// on it for ever, or a read reads it without end. prepara() puts it at
// `percorso` (a link to a pipe leaves the pipe at `percorso` + ".tubo");
// the reason the program gives is "non è un file di dati".
struct TNonFile {
  const char* nome;
  std::function<void()> prepara;
};
inline std::vector<TNonFile> NonFile(const QString& percorso) {
  const QByteArray nome = QFile::encodeName(percorso);
  const QString tubo = percorso + QStringLiteral(".tubo");
  return {
      {"a pipe", [nome] { ASSERT_EQ(mkfifo(nome.constData(), 0600), 0); }},
      {"a link to a pipe",
       [percorso, tubo] {
         ASSERT_EQ(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
         ASSERT_TRUE(QFile::link(tubo, percorso));
       }},
      {"a link to /dev/zero", [percorso] { ASSERT_TRUE(QFile::link("/dev/zero", percorso)); }},
      {"a link to /dev/urandom",
       [percorso] { ASSERT_TRUE(QFile::link("/dev/urandom", percorso)); }},
  };
}
