#include <gtest/gtest.h>

#include <QApplication>

#include "app/Finestre.h"
#include "tests/harness/Harness.h"

int main(int argc, char** argv) {
  // gtest discovery and direct runs have no ctest environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  RegistraSostituzioniFont();
  if (auto esito = EseguiFiglio(argc, argv)) return *esito;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
