#pragma once
// A save that waits for a lock held by another workstation: the busy cursor
// while it waits, the windows keep painting, and what the user clicks or
// types meanwhile is dropped, so that it never runs as a command after the
// wait.

#include <QObject>

#include "common/core/ScritturaCondivisa.h"

class TAttesaBlocco : public QObject, public IAttesaBlocco {
 public:
  TAttesaBlocco();
  ~TAttesaBlocco() override;
  TAttesaBlocco(const TAttesaBlocco&) = delete;
  TAttesaBlocco& operator=(const TAttesaBlocco&) = delete;

  // Lets the windows paint; the user's input that arrived is dropped.
  void Ancora() override;

 protected:
  bool eventFilter(QObject* destinatario, QEvent* evento) override;

 private:
  // The event loop of the waiting command: a window that opens during the
  // wait and runs a loop of its own takes input as usual.
  int livello_;
};

// Every wait of the user-interface thread shows as above; the waits of other
// threads show nothing. Undone by MostraAttesaBlocchi(false).
void MostraAttesaBlocchi(bool mostra = true);
