/*
 * Registers the shell scenes: the password window empty and typed, the password change, the start
 * window, help with its start page and with its link pressed, info and splash. The password,
 * password change and start windows are global instances and are shown as they stand. Help, info
 * and splash are made new with frmAvvio as owner.
 */
#include <QLineEdit>

#include "common/ui/Guida.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "tools/render/Render.h"

REGISTRA_SCENA("shell-password", [] {
  Mostra(frmPassword);
  return frmPassword;
});

// Typing: the highlight behind the edit and OK enabled.
REGISTRA_SCENA("shell-password-digitata", [] {
  Mostra(frmPassword);
  frmPassword->txtPassword->setText(QStringLiteral("pralinedoroste"));
  frmPassword->effPassword->show();  // offscreen windows are not always active
  return frmPassword;
});

REGISTRA_SCENA("shell-cambiapassword", [] {
  Mostra(frmCambiaPassword);
  frmCambiaPassword->txtPasswordOld->setText(QStringLiteral("vecchia"));
  frmCambiaPassword->txtPasswordNew->setText(QStringLiteral("nuova"));
  // The focus goes to the new password, so that edit's state is the one drawn.
  frmCambiaPassword->txtPasswordNew->setFocus();
  return frmCambiaPassword;
});

REGISTRA_SCENA("shell-avvio", [] {
  Mostra(frmAvvio);
  return frmAvvio;
});

REGISTRA_SCENA("shell-guida", [] {
  auto* w = new TfrmGuida(frmAvvio);
  const TPaginaGuida pagina = LeggiGuida(QStringLiteral("avvio"));
  w->lblTitolo->setText(pagina.titolo);
  // Paragraphs are joined by two CR-LF pairs, which leaves a blank line between them.
  w->txtGuida->SetText(pagina.paragrafi.join(QStringLiteral("\r\n\r\n")));
  Mostra(w);
  return w;
});

// The link while the mouse button is held on it.
REGISTRA_SCENA("shell-guida-link-premuto", [] {
  auto* w = new TfrmGuida(frmAvvio);
  w->lblTitolo->setText(QStringLiteral("Applicazione Inventario Merce."));
  w->txtGuida->SetText(QStringLiteral("Testo della guida."));
  Mostra(w);
  // The press comes after Mostra and is never released, so the link is grabbed in its pressed
  // look.
  w->lnkWebMouseDown();
  return w;
});

REGISTRA_SCENA("shell-info", [] {
  auto* w = new TfrmInfo(frmAvvio);
  Mostra(w);
  return w;
});

REGISTRA_SCENA("shell-splash", [] {
  auto* w = new TfrmSplash(frmAvvio);
  Mostra(w);
  return w;
});
