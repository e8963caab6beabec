#include "tests/harness/Disco.h"

#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

#if defined(__GLIBC__)
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

struct Stato {
  std::mutex m;
  // The unreadable record: the file's path, its records' size, its number (0: none).
  QByteArray illeggibile;
  qint64 dimensione = 0;
  qint64 numero = 0;
  // The action after the next size query of the file at `crescente`.
  QByteArray crescente;
  std::function<void()> azione;
};

Stato& S() {
  static Stato s;
  return s;
}

// Whether anything is asked: the one look of a call that passes through.
std::atomic<bool> gArmato{false};

void Riarma(Stato& s) { gArmato.store(s.numero > 0 || bool(s.azione), std::memory_order_relaxed); }

#if defined(__GLIBC__)
// Set while this thread is inside the fake disk: its own calls pass through.
thread_local bool tDentro = false;

// The next definition of a C library function after the test program's own.
template <class F>
F Reale(const char* nome) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
}

// Whether `fd` is the file standing at `percorso` now.
bool StessoFile(int fd, const QByteArray& percorso) {
  struct stat aperto {
  }, li{};
  return ::fstat(fd, &aperto) == 0 && ::stat(percorso.constData(), &li) == 0 &&
         aperto.st_dev == li.st_dev && aperto.st_ino == li.st_ino;
}

// Whether a read of `quanti` bytes at `posizione` of `fd` reaches the unreadable record.
bool Illeggibile(int fd, size_t quanti, qint64 posizione) {
  if (!gArmato.load(std::memory_order_relaxed) || tDentro) return false;
  QByteArray percorso;
  qint64 inizio = 0, fine = 0;
  {
    Stato& s = S();
    const std::lock_guard l(s.m);
    if (s.numero <= 0) return false;
    percorso = s.illeggibile;
    inizio = (s.numero - 1) * s.dimensione;
    fine = inizio + s.dimensione;
  }
  if (quanti == 0 || posizione >= fine || posizione + qint64(quanti) <= inizio) return false;
  tDentro = true;
  const bool stesso = StessoFile(fd, percorso);
  tDentro = false;
  return stesso;
}
#endif

}  // namespace

namespace {
// What the disk is asked to do, changed by `cambia`.
template <class Cambia>
void Chiedi(const Cambia& cambia) {
#if !defined(__GLIBC__)
  ADD_FAILURE() << "no fake disk on this system";
#endif
  Stato& s = S();
  const std::lock_guard l(s.m);
  cambia(s);
  Riarma(s);
}
}  // namespace

void Disco::RecordIlleggibile(const QString& percorso, int dimensione, int numero) {
  Chiedi([&](Stato& s) {
    s.illeggibile = QFile::encodeName(percorso);
    s.dimensione = dimensione;
    s.numero = numero;
  });
}

void Disco::DopoDimensione(const QString& percorso, std::function<void()> azione) {
  Chiedi([&](Stato& s) {
    s.crescente = QFile::encodeName(percorso);
    s.azione = std::move(azione);
  });
}

void Disco::Ripara() {
  Stato& s = S();
  bool rimasta = false;
  QByteArray file;
  {
    const std::lock_guard l(s.m);
    s.numero = 0;
    rimasta = bool(s.azione);
    file = s.crescente;
    s.azione = nullptr;
    Riarma(s);
  }
  if (rimasta) ADD_FAILURE() << "nobody asked the size of " << file.constData();
}

#if defined(__GLIBC__)
// The test program's own pread, pread64 and statx, each under its own
// symbol name: the C library's headers may turn a call of pread into one of
// pread64.
extern "C" {
ssize_t DiscoPread(int fd, void* dati, size_t quanti, off_t posizione) __asm__("pread");
ssize_t DiscoPread64(int fd, void* dati, size_t quanti, off64_t posizione) __asm__("pread64");
int DiscoStatx(int cartella, const char* percorso, int modo, unsigned maschera,
               struct statx* esito) __asm__("statx");
}

namespace {
// A read that reaches the unreadable record fails; any other is the C library's.
template <class Funzione, class Posizione>
ssize_t Leggi(Funzione reale, int fd, void* dati, size_t quanti, Posizione posizione) {
  if (Illeggibile(fd, quanti, posizione)) {
    errno = EIO;
    return -1;
  }
  return reale(fd, dati, quanti, posizione);
}
}  // namespace

ssize_t DiscoPread(int fd, void* dati, size_t quanti, off_t posizione) {
  static const auto reale = Reale<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  return Leggi(reale, fd, dati, quanti, posizione);
}

ssize_t DiscoPread64(int fd, void* dati, size_t quanti, off64_t posizione) {
  static const auto reale = Reale<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
  return Leggi(reale, fd, dati, quanti, posizione);
}

// Qt asks an open file's size with statx on its descriptor (AT_EMPTY_PATH).
int DiscoStatx(int cartella, const char* percorso, int modo, unsigned maschera,
               struct statx* esito) {
  static const auto reale = Reale<int (*)(int, const char*, int, unsigned, struct statx*)>("statx");
  const int r = reale(cartella, percorso, modo, maschera, esito);
  if (r != 0 || !(modo & AT_EMPTY_PATH) || !gArmato.load(std::memory_order_relaxed) || tDentro)
    return r;
  const int codice = errno;
  std::function<void()> azione;
  {
    Stato& s = S();
    tDentro = true;
    struct stat li {};
    const std::lock_guard l(s.m);
    if (s.azione && ::stat(s.crescente.constData(), &li) == 0 &&
        li.st_dev == makedev(esito->stx_dev_major, esito->stx_dev_minor) &&
        li.st_ino == esito->stx_ino) {
      azione = std::exchange(s.azione, nullptr);
      Riarma(s);
    }
    tDentro = false;
  }
  if (azione) azione();
  errno = codice;
  return r;
}
#endif
