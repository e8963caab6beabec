#include "app/Finestre.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "common/ui/Guida.h"
#include "inventory/MenuRiepilogo.h"
#include "inventory/Riepilogo.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/InserisciSca.h"
#include "schedule/NonConfermati.h"
#include "schedule/Scadenzario.h"
#include "schedule/TrovaScadenzario.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "warehouse/AllegaCartella.h"
#include "warehouse/Calendario.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace {
std::vector<TForm*> finestre;

template <class T>
void Crea(T*& istanza) {
  istanza = new T(nullptr);
  finestre.push_back(istanza);
}

// Who shows whom: the start menu opens the three applications, and each of
// them, closing, shows the start menu again before it hides.
void Collega() {
  // A window that is gone is not shown (as a connection to it would end).
  const auto mostra = [](TForm* finestra) {
    return [finestra = QPointer<TForm>(finestra)] {
      if (finestra) finestra->Show();
    };
  };
  frmAvvio->ApriMagazzino = mostra(frmMagazzino);
  frmAvvio->ApriInventario = mostra(frmMenuRiepilogo);
  frmAvvio->ApriScadenzario = mostra(frmScadenzario);
  for (TForm* applicazione :
       {static_cast<TForm*>(frmMagazzino), static_cast<TForm*>(frmMenuRiepilogo),
        static_cast<TForm*>(frmScadenzario)})
    applicazione->InChiusura = mostra(frmAvvio);
  TfrmMagazzino::InserisciInScadenzario = [](TfrmMagazzino& scheda) {
    TfrmInserisciSca::Inserisci(&scheda, scheda.ComponiScheda());
  };
}
}  // namespace

std::vector<TForm*> CreaFinestre() {
  finestre.clear();
  Crea(frmPassword);
  Crea(frmAvvio);
  Crea(frmCambiaPassword);
  Crea(frmGuida);
  Crea(frmInfo);
  Crea(frmSplash);
  Crea(frmMagazzino);
  Crea(frmAllegaCartella);
  Crea(frmDatiPneumatici);
  Crea(frmExpMagazzino);
  Crea(frmGiacenza);
  Crea(frmSottoscorta);
  Crea(frmTrovaMagazzino);
  Crea(frmCalendario);
  Crea(frmMenuRiepilogo);
  Crea(frmRiepilogo);
  Crea(frmScadenzario);
  Crea(frmTrovaScadenzario);
  Crea(frmExpScadenzario);
  Crea(frmDaConfermare);
  Crea(frmConfermati);
  Crea(frmNonConfermati);
  Crea(frmExpImminenti);
  Crea(frmExpGiornaliere);
  Crea(frmExpMensili);
  Crea(frmInserisciSca);
  Collega();
  // Every control asks to be polished at the next turn of the event loop, a
  // few thousand of them before the gate could appear. A window polishes
  // itself and its controls when it is first shown, which most never are.
  QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
  return finestre;
}

void DistruggiFinestre() {
  // Owned windows (dialogs) went with their callers; the 26 go in reverse order.
  for (auto it = finestre.rbegin(); it != finestre.rend(); ++it) delete *it;
  finestre.clear();
  frmPassword = nullptr;
  frmAvvio = nullptr;
  frmCambiaPassword = nullptr;
  frmGuida = nullptr;
  frmInfo = nullptr;
  frmSplash = nullptr;
  frmMagazzino = nullptr;
  frmAllegaCartella = nullptr;
  frmDatiPneumatici = nullptr;
  frmExpMagazzino = nullptr;
  frmGiacenza = nullptr;
  frmSottoscorta = nullptr;
  frmTrovaMagazzino = nullptr;
  frmCalendario = nullptr;
  frmMenuRiepilogo = nullptr;
  frmRiepilogo = nullptr;
  frmScadenzario = nullptr;
  frmTrovaScadenzario = nullptr;
  frmExpScadenzario = nullptr;
  frmDaConfermare = nullptr;
  frmConfermati = nullptr;
  frmNonConfermati = nullptr;
  frmExpImminenti = nullptr;
  frmExpGiornaliere = nullptr;
  frmExpMensili = nullptr;
  frmInserisciSca = nullptr;
}
