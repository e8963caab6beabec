/*
 * Runs the stock change dialog. The current stock, the quantity and the total start filled in by
 * the caller. The total button reads the stock and the quantity, adds or subtracts them according
 * to the text of lblAggiunta, and writes the result into txtTotale. The apply button recomputes
 * the total first, then hands it to Destinazione and closes. The key filter keeps both edits
 * numeric and moves the focus forward on Return.
 */
#include "warehouse/Giacenza.h"

#include <exception>

#include "common/core/Numeri.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/SchedaBase.h"
#include "common/ui/TastiNumero.h"

TfrmGiacenza* frmGiacenza = nullptr;

namespace {
// An edit holds at most 16 characters: a key typed into a longer text starts it anew.
constexpr int kLunghezzaMassima = 15;
}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
  connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
  Eventi::OnKeyDown(txtGiacenza, Metodo(&TfrmGiacenza::txtGiacenzaKeyDown));
  Eventi::OnKeyDown(txtAggiunta, Metodo(&TfrmGiacenza::txtAggiuntaKeyDown));
  Eventi::OnExit(txtGiacenza, Metodo(&TfrmGiacenza::txtGiacenzaExit));
  Eventi::OnExit(txtAggiunta, Metodo(&TfrmGiacenza::txtAggiuntaExit));
  for (QLineEdit* e : {txtGiacenza, txtAggiunta}) SoloNumero(e, false);
}

// The quantity is what the user came to type.
void TfrmGiacenza::FormShow() {
  PortaFuoco(txtAggiunta);
  txtAggiunta->selectAll();
}

void TfrmGiacenza::btnTotaleClick() {
  // Puts kZero back into all three edits; this is the single outcome for an unreadable number, a
  // total that cannot be written, or any exception.
  const auto azzera = [this] {
    for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale}) ScriviTesto(e, kZero);
  };
  try {
    // Empty edits count as zero, so an empty stock plus 5 gives 5 rather than a reset.
    for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
      if (Vuoto(e)) ScriviTesto(e, kZero);
    const auto giacenza = LeggiNumero(txtGiacenza->text());
    const auto quantita = LeggiNumero(txtAggiunta->text());
    if (!giacenza || !quantita) {
      azzera();
      return;
    }
    const QString modo = Trim(lblAggiunta->text());
    // A label that is neither mode leaves the total as the caller prefilled it.
    if (modo != kAggiungere && modo != kSottrarre) return;
    // A total beyond the range of a double has no text: as an input that is
    // no number.
    const auto totale =
        ScriviNumero(modo == kAggiungere ? *giacenza + *quantita : *giacenza - *quantita);
    if (!totale) {
      azzera();
      return;
    }
    ScriviTesto(txtTotale, *totale);
  } catch (const std::exception&) {
    azzera();
  }
}

void TfrmGiacenza::btnAggiornaClick() {
  try {
    btnTotaleClick();
    // btnTotaleClick catches its own exceptions, so the caller always gets the current total text,
    // which is kZero after a reset.
    if (Destinazione) Destinazione(Trim(txtTotale->text()));
  } catch (const std::exception&) {
    // The dialog closes and the card keeps its stock.
  }
  // The dialog closes whatever the outcome.
  Close();
}

void TfrmGiacenza::btnChiudiClick() { Close(); }

void TfrmGiacenza::txtGiacenzaExit() { LasciaIntero(txtGiacenza); }
void TfrmGiacenza::txtAggiuntaExit() { LasciaIntero(txtAggiunta); }

void TfrmGiacenza::Filtro(QLineEdit* edit, QWidget* prossimo, TTasto& t) {
  // The callback passes the focus to prossimo.
  TastoNumeroORitorno(t, false, [prossimo] { PortaFuoco(prossimo); });
  if (t.Key == vk::Return) return;
  const bool modifica =
      t.Key != vk::Back && t.Key != vk::Delete && t.Key != vk::Left && t.Key != vk::Right;
  // Any editing key other than Back, Delete or the arrows, pressed on a non-blank text of 16 or
  // more characters, empties the edit first.
  if (modifica && !Trim(edit->text()).isEmpty() && edit->text().size() > kLunghezzaMassima)
    edit->clear();
}

// The focus goes from the stock to the quantity, and from there to the total button.
void TfrmGiacenza::txtGiacenzaKeyDown(TTasto& t) { Filtro(txtGiacenza, txtAggiunta, t); }
void TfrmGiacenza::txtAggiuntaKeyDown(TTasto& t) { Filtro(txtAggiunta, btnTotale, t); }
