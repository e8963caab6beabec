// The start-up benchmark's yardstick: a minimal Qt Widgets program, linked
// with QtWidgets alone, that shows a bare QWidget or, with --label-edit, a
// window holding a label and a line edit.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

#include "bench/PrimoFotogramma.h"

int main(int argc, char** argv) {
  bool etichetta = false;
  for (int i = 1; i < argc; ++i) etichetta = etichetta || std::strcmp(argv[i], "--label-edit") == 0;
  QApplication app(argc, argv);
  PrimoFotogramma::Installa(app);
  QWidget w;
  if (etichetta) {
    auto* l = new QVBoxLayout(&w);
    l->addWidget(new QLabel(QStringLiteral("Password:")));
    l->addWidget(new QLineEdit);
  }
  w.show();
  return app.exec();
}
