#pragma once
// Scans in runs of a given length for one test; when it ends, the usual runs
// again and no read failure left set (TArchivio::GuastoLetturaProva).

#include "common/core/Archivio.h"

struct Tratti {
  explicit Tratti(int record) { ImpostaRecordPerTratto(record); }
  ~Tratti() {
    ImpostaRecordPerTratto(0);
    TArchivio::GuastoLetturaProva(0);
  }
  Tratti(const Tratti&) = delete;
  Tratti& operator=(const Tratti&) = delete;
};
