#include <gtest/gtest.h>

#include "common/ui/Programma.h"
#include "tests/harness/Harness.h"

int main(int argc, char** argv) {
  // gtest discovery and direct runs have no ctest environment.
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  if (auto esito = EseguiFiglio(argc, argv)) return *esito;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
