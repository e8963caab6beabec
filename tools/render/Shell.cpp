#include "shell/Avvio.h"
#include "shell/Password.h"
#include "tools/render/Render.h"

REGISTRA_SCENA("shell-password", [] {
  Mostra(frmPassword);
  return frmPassword;
});
