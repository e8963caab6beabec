#pragma once
// The yardsticks the fills are measured against: scans of a data file that
// read every record and decode every field into one reused record, on the
// same runs and the same threads as the fills (InTratti and PerOgniRecord),
// or held to one core, where the calling thread works on every run alone; the
// reads alone, with no decoding; and dropping a file from the page cache for
// the cold-cache figures.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <vector>

#include "common/core/Archivio.h"
#include "tools/generatori/Processori.h"

namespace Scansioni {

// The calling thread, and every thread it starts, held to one core while
// this lives: a fill, its sort, a scan in runs and the export make no thread
// and work on every part on this thread alone, as on a machine of one core.
struct UnNucleo : TProcessoriTenuti {
  UnNucleo() : TProcessoriTenuti(1) {}
};

// Every record of the open file, in the fills' runs on the fills' threads,
// decoded into one record per run that is reused; gives the records seen.
template <class S>
int InTrattiDecodificando(TArchivio& a) {
  int contati = 0;
  struct Stato {
    int n = 0;
  };
  InTratti<Stato>(
      a,
      [](const TArchivio& lettura, TTratto tratto, Stato& mio) {
        S s;
        std::vector<char> blocco;
        PerOgniRecord(lettura, tratto, blocco, [&](const char* record, int) {
          S::Decodifica(QByteArrayView(record, S::Dimensione), s);
          benchmark::DoNotOptimize(s);
          ++mio.n;
        });
      },
      [&contati](Stato& mio) { contati += mio.n; });
  return contati;
}

// The same reads with no decoding: what the file alone costs.
inline int InTrattiLeggendo(TArchivio& a) {
  int contati = 0;
  struct Stato {
    int n = 0;
  };
  InTratti<Stato>(
      a,
      [](const TArchivio& lettura, TTratto tratto, Stato& mio) {
        std::vector<char> blocco;
        PerOgniRecord(lettura, tratto, blocco, [&](const char* record, int) {
          benchmark::DoNotOptimize(*record);
          ++mio.n;
        });
      },
      [&contati](Stato& mio) { contati += mio.n; });
  return contati;
}

// Drops the file's pages from the page cache, for a cold-cache run: any
// dirty ones written back, then the kernel asked to forget its clean ones
// (posix_fadvise). Only this file: the rest of the cache, the other data
// files the runs read among them, stays as it was. Gives how it was done, or
// null when it could not be.
inline const char* Raffredda(const QString& percorso) {
  const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY);
  if (fd < 0) return nullptr;
  const bool fatto = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  ::close(fd);
  return fatto ? "only the data file's pages dropped (fdatasync, posix_fadvise POSIX_FADV_DONTNEED)"
               : nullptr;
}

// Pages of the file still in the page cache, out of all its pages (mincore),
// to show that a cold run really started cold.
inline double FrazioneInCache(const QString& percorso) {
  QFile f(percorso);
  if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return -1;
  uchar* p = f.map(0, f.size());
  if (!p) return -1;
  const long pagina = ::sysconf(_SC_PAGESIZE);
  const size_t pagine = size_t((f.size() + pagina - 1) / pagina);
  std::vector<unsigned char> v(pagine);
  double presenti = -1;
  if (::mincore(p, size_t(f.size()), v.data()) == 0) {
    size_t n = 0;
    for (unsigned char c : v) n += c & 1;
    presenti = double(n) / double(pagine);
  }
  f.unmap(p);
  return presenti;
}

}  // namespace Scansioni
