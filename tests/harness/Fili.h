#pragma once
// For one test, the threads the runner may make, as on a system with no more
// to give; when it ends, as many as asked again.

#include "common/seams/Prove.h"

struct FiliConcessi {
  explicit FiliConcessi(int n) { Prove::ImpostaFiliConcessi(n); }
  ~FiliConcessi() { Prove::ImpostaFiliConcessi(-1); }
  FiliConcessi(const FiliConcessi&) = delete;
  FiliConcessi& operator=(const FiliConcessi&) = delete;
};
