#pragma once
// For one test, the threads the runner may make, as on a system with no more
// to give; when it ends, as many as asked again.

#include "common/core/Parallelo.h"

struct FiliConcessi {
  explicit FiliConcessi(int n) { ImpostaFiliConcessi(n); }
  ~FiliConcessi() { ImpostaFiliConcessi(-1); }
  FiliConcessi(const FiliConcessi&) = delete;
  FiliConcessi& operator=(const FiliConcessi&) = delete;
};
