#pragma once
// The start of every program of the project: Quorvel itself, the test
// programs, the render tool, the benchmarks and the guide tool. Create one
// first thing in main, in place of a QApplication.

#include <QApplication>
#include <QTranslator>

class TProgramma : public QApplication {
  Q_OBJECT
 public:
  enum class Schermo {
    Reale,        // the platform's own
    SenzaSchermo  // offscreen, unless QT_QPA_PLATFORM names another
  };

  // Font substitutes for the fonts the windows ask for, Qt's own texts in
  // the user's language, and no end of the program when the last window
  // hides (the long-lived windows hide and show each other; only the
  // program's own three exits end it). A save that waits for a lock held
  // elsewhere shows the busy cursor and takes no input meanwhile. A text
  // pasted or dropped into any one-line edit has its control characters
  // turned into blanks (SuUnaRigaOvunque).
  TProgramma(int& argc, char** argv, Schermo schermo = Schermo::Reale);
  ~TProgramma() override;

 private:
  QTranslator traduzioni_;
};
