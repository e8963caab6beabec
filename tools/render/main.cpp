// Usage: quorvel_render <output folder> [name filter]
// Runs in a scratch program folder, so no real data is touched.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Finestre.h"
#include "common/core/Ambiente.h"
#include "common/core/Formati.h"
#include "common/ui/Form.h"
#include "common/ui/Programma.h"
#include "tools/render/Render.h"

// The list is a function-local static, so static RegistraScena objects in other files can add to
// it whatever order they are initialised in.
std::vector<Scena>& Scene() {
  static std::vector<Scena> s;
  return s;
}

// A TForm is shown through MostraComeProgettata; any other widget is shown with show().
void Mostra(QWidget* w) {
  if (auto* f = qobject_cast<TForm*>(w))
    f->MostraComeProgettata();
  else
    w->show();
}

int main(int argc, char** argv) {
  TProgramma programma(argc, argv, TProgramma::Schermo::SenzaSchermo);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [name filter]\n", argv[0]);
    return 2;
  }
  const QString uscita = QString::fromLocal8Bit(argv[1]);
  const QString filtro = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  QDir().mkpath(uscita);
  // The temporary folder is removed when main returns, and the program folder points into it, so
  // every file that scenes write lands there.
  QTemporaryDir cartella;
  Ambiente::ImpostaCartellaProgramma(cartella.path());
  // The global windows are created after the program folder is set.
  CreaFinestre();
  for (const Scena& s : Scene()) {
    // The filter matches any part of a scene name, and an empty filter runs every scene.
    if (!filtro.isEmpty() && !s.nome.contains(filtro)) continue;
    QWidget* w = s.prepara();
    // Pending events are processed so layout and painting are done before the grab.
    QApplication::processEvents();
    const QString file = uscita + QLatin1Char('/') + s.nome + QStringLiteral(".png");
    w->grab().save(file);
    std::printf("%s\n", qPrintable(file));
    w->hide();
    // Only widgets with a parent are deleted. The rest, the global windows and the bare label of a
    // report page among them, are only hidden.
    if (w->parent()) delete w;
  }
  DistruggiFinestre();
  return 0;
}
