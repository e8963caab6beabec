#pragma once
// Test harness: every test gets its own program folder, a fixed clock and
// doubles for every seam (message boxes, opener, open-file dialog, printer,
// media player). FinestreTest also creates the program's 26 windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "common/ui/Dialoghi.h"
#include "common/ui/Form.h"
#include "common/ui/Messaggi.h"
#include "common/ui/Stampante.h"
#include "common/ui/Suono.h"

class TListaElenco;
class QLineEdit;
class QWidget;

struct MessaggioMostrato {
  QString testo;
  TipoMessaggio tipo;
  Pulsanti pulsanti;
  Risposta risposta;
};

// Records every message box and answers from a script; without a scripted
// answer it presses OK (or Yes for a question).
class MessaggiRegistrati : public IMessaggi {
 public:
  Risposta Mostra(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) override;
  void Rispondi(Risposta r) { risposte.push_back(r); }
  // The texts shown, in order.
  QStringList Testi() const;
  std::vector<MessaggioMostrato> mostrati;
  std::deque<Risposta> risposte;
  std::function<void(const MessaggioMostrato&)> alMostrare;  // runs while the box is "open"
  // From now on every box is a window on top while it is open, as on the
  // user's screen: the window below is not active then, nor when the box has
  // just closed, so a focus move by the program reaches an inactive window
  // (reactivate it with QApplication::setActiveWindow). `durante` runs while
  // the box is open.
  void ComeFinestre(std::function<void()> durante = {});
};

struct Apertura {
  QString target;  // as the caller passed it to TMisc::Open
  QUrl indirizzo;  // what the system is given
};

// Answers the open-file dialog from a script: a path, a cancel (nullopt) or a failure.
class SceltaFileRegistrata : public ISceltaFile {
 public:
  std::optional<QString> Scegli(QWidget* parent, const QString& titolo,
                                const QString& filtro) override;
  std::deque<std::optional<QString>> risposte;
  bool fallisci = false;
  QStringList titoli, filtri;
};

// The print dialog: confirms unless told to cancel; the pages go to a PDF file
// in the program folder (stampa-1.pdf, stampa-2.pdf, ...).
class StampaRegistrata : public IStampa {
 public:
  bool DialogoStampa(QWidget* parent, QPrinter& stampante) override;
  bool conferma = true;
  int dialoghi = 0;
  QStringList fileProdotti;
  QString cartella;
};

class RiproduttoreRegistrato : public IRiproduttore {
 public:
  void ImpostaFile(const QString& percorso) override;
  bool HaMedia() const override { return media; }
  void Riproduci() override;
  void Ferma() override;
  bool InRiproduzione() const override { return inRiproduzione; }
  QString file;
  bool media = false;
  bool inRiproduzione = false;
  int riproduzioni = 0;
  int fermate = 0;
};

class QuorvelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a file in the test's program folder.
  QString Percorso(const QString& nome) const;
  void ImpostaAdesso(const QDateTime& adesso) { adesso_ = adesso; }

  QTemporaryDir cartella;
  MessaggiRegistrati messaggi;
  std::vector<Apertura> aperture;
  SceltaFileRegistrata sceltaFile;
  StampaRegistrata stampa;
  RiproduttoreRegistrato riproduttore;
  int terminazioni = 0;  // the program's end, asked for

 private:
  QDateTime adesso_;
};

// With the 26 windows of the program created as at start-up.
class FinestreTest : public QuorvelTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The user's hand.
namespace Mano {
// A left click on the control.
void Clic(QWidget* w);
// Clicks into the edit, selects what it holds and types over it.
void Scrivi(QLineEdit* e, const QString& t);
}  // namespace Mano
// The edit as drawn shows its text from the first character (not scrolled
// to the cursor at the end of a longer text). Fails too when the text fits
// the edit, where it would show nothing.
::testing::AssertionResult MostraInizio(QLineEdit* e);

// Offscreen windows are active only when told; focus events need it.
void AttivaFinestra(QWidget* w);

// Double-clicks a line of a list as the user does: a click selects it, the
// double click follows.
void DoppioClic(TListaElenco* lista, int riga);

// Runs `azione` on the next modal window of type T as soon as it is running
// its modal loop (call it before the command that opens the window). Fails
// the test if no such window opens within a few seconds.
void QuandoSiApre(const char* classe, std::function<void(QWidget*)> azione);

template <class T>
void QuandoSiApre(std::function<void(T*)> azione) {
  QuandoSiApre(T::staticMetaObject.className(),
               [azione](QWidget* w) { azione(static_cast<T*>(w)); });
}

// A test that needs a second process starts its own test program with the
// argument --figlio=<name>; the function registered under that name then runs
// instead of the tests, and its result is the process's exit code.
struct RegistraFiglio {
  RegistraFiglio(const char* nome, std::function<int()> corpo);
};
// Runs the registered child named in the arguments, if any.
std::optional<int> EseguiFiglio(int argc, char** argv);
// Starts this test program as the child `nome` with `argomenti` and waits for
// it: gives its exit code, or -1 (and the test fails) when it could not start
// or did not end by itself. What it writes goes to this program's output.
int AttendiFiglio(const char* nome, const QStringList& argomenti = {});
// In the child: the arguments it was started with.
QStringList ArgomentiFiglio();

// Readable texts in the failure messages.
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QUrl& u, std::ostream* os);

// A whole file as bytes ("(missing)" when it cannot be read, so it never
// equals an expected content), and a whole file written from bytes.
QByteArray LeggiFile(const QString& percorso);
void ScriviFile(const QString& percorso, const QByteArray& dati);

// The file's modification time put back by `secondi` (a link's own, not its
// target's): a file left there that long ago.
void Invecchia(const QString& percorso, int secondi);

// A file a write aside may have left beside the file it was replacing, with
// its content, how long ago it was last modified and whether the next write
// must leave it there.
struct TAvanzo {
  const char* nome;
  QByteArray contenuto;
  int eta;  // seconds
  bool resta;
};
// Each of them written beside the file at `percorso`, made `eta` seconds old.
void LasciaAvanzi(const QString& percorso, const std::vector<TAvanzo>& avanzi);
// What that folder must hold once a write has removed what it should: the
// file itself and the leftovers that stay, in name order.
QStringList AvanziAttesi(const QString& percorso, const std::vector<TAvanzo>& avanzi);
// What stands in the folder of `percorso` (files, folders, links; hidden
// ones too), in name order.
QStringList FileAccanto(const QString& percorso);

// Saves a picture of the window when QUORVEL_PNG_DIR is set (for looking at it).
void SalvaPng(QWidget* w, const QString& nome);
