/*
 * Gives every record card its shared wiring and commands. PreparaScheda stores the card's
 * controls, rules and field table, then sets typing limits, number filters, highlights, key and
 * leave handlers, command clicks and hints. A field's key press, unless the row brings its own
 * handler, goes to TastoCampo, which finds the row by its control and moves the focus on Return
 * through Fuoco. Archivia, Duplica and the arrow commands reach the file only through the rules
 * PreparaScheda stored, so it must run before any of them. TestoControllo and
 * ImpostaTestoControllo read and write a control's text by its kind.
 */
#include "common/ui/SchedaBase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "common/core/SchedaScadenza.h"
#include "common/ui/Controlli.h"
#include "common/ui/Messaggi.h"
#include "common/ui/TastiNumero.h"

namespace {

// Shown by Duplica when lblPosizione is blank, that is, when the card has no record number yet.
const QString kDuplicaNonSalvata = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
const QString kDuplicaPronta =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
    kLfCrLfCr + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");

// Both buttons are offered, but the answer is ignored: the message only informs.
void Informazione(const QString& testo) {
  MessageDlg(testo, TipoMessaggio::Informazione, Pulsanti::OkAnnulla);
}

// A drop-down is reached through its line edit, so the filters and limits act on the typed text;
// any other widget that is not a QLineEdit gives nullptr.
QLineEdit* EditDi(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

// The drop-downs take their values from the list: only Backspace, Delete,
// Left and Right reach them.
void FiltraTastoElenco(TTasto& t) {
  if (t.Key == vk::Back || t.Key == vk::Delete || t.Key == vk::Left || t.Key == vk::Right) return;
  // Clearing both the code and the character is how a key is refused, the same convention as the
  // number filter.
  t.Key = 0;
  t.KeyChar = QChar();
}

}  // namespace

// The drop-down is checked first, so it reads as its current text. Anything that is not a
// drop-down, check box or edit is read as a QLabel without a check, so the control must be one of
// these four kinds.
QString TestoControllo(const QWidget* w) {
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* b = qobject_cast<const QCheckBox*>(w)) return TestoFlag(b->isChecked());
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  return static_cast<const QLabel*>(w)->text();
}

void ImpostaTestoControllo(QWidget* w, const QString& testo) {
  if (auto* b = qobject_cast<QCheckBox*>(w)) {
    // An empty result from LeggiFlag leaves the box as it was, so only the two flag texts change
    // it.
    if (const auto flag = LeggiFlag(testo)) b->setChecked(*flag);
    return;
  }
  if (QLineEdit* e = EditDi(w))
    ScriviTesto(e, testo);
  else
    static_cast<QLabel*>(w)->setText(testo);
}

void TSchedaBase::PreparaScheda(const TControlliScheda& controlli, TRegoleScheda regole,
                                std::vector<TCampoScheda> campi,
                                std::span<const TComandoScheda> altri) {
  // Stored before any handler is bound, since the command lambdas, Archivia, Duplica and the
  // arrows all read controlli_ and regole_.
  controlli_ = controlli;
  regole_ = std::move(regole);
  // Riga hands out addresses into campi_, so the vector must not grow or shrink after this point.
  campi_ = std::move(campi);
  for (const TCampoScheda& c : campi_) {
    // The limit is set on every field. The number rule for pasted text is set only on Cifre and
    // Importo fields, and only Importo also takes the comma.
    ImpostaLimite(EditDi(c.controllo), c.limite);
    if (c.tasti == TastiCampo::Cifre || c.tasti == TastiCampo::Importo)
      SoloNumero(EditDi(c.controllo), c.tasti == TastiCampo::Importo);
  }
  // Highlight first, so that a field's leaving rule runs after its highlight is hidden.
  for (const TCampoScheda& c : campi_) Eventi::Evidenzia(c.controllo, c.eff);
  for (const TCampoScheda& c : campi_) {
    QWidget* campo = c.controllo;
    // A row's own key handler replaces the table's rule entirely; otherwise TastoCampo looks the
    // row up anew on each key by the captured control.
    if (c.tasto)
      Eventi::OnKeyDown(campo, c.tasto);
    else
      Eventi::OnKeyDown(campo, [this, campo](TTasto& t) { TastoCampo(campo, t); });
    if (c.lascia) Eventi::OnExit(campo, c.lascia);
  }

  const TControlliScheda& r = controlli_;
  // The twelve common commands, each calling the card's handler through this, so the pure virtual
  // ones reach the card's own override.
  std::vector<TComandoScheda> comandi = {
      {r.nuovo, [this] { cmdNuovoClick(); },
       QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
      {r.duplica, [this] { cmdDuplicaClick(); },
       QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i "
                      "dati correnti.")},
      {r.salva, [this] { cmdSalvaClick(); },
       QStringLiteral("Salva la scheda corrente in archivio.")},
      {r.trova, [this] { cmdTrovaClick(); }, QStringLiteral("Trova una scheda in archivio.")},
      {r.stampa, [this] { cmdStampaClick(); }, QStringLiteral("Stampa la scheda corrente.")},
      {r.esporta, [this] { cmdEsportaClick(); },
       QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
      {r.guida, [this] { cmdGuidaClick(); },
       QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
      {r.esci, [this] { cmdEsciClick(); }, QStringLiteral("Esci da questa schermata di lavoro.")},
      {r.primo, [this] { cmdPrimoClick(); },
       QStringLiteral("Visualizza la prima scheda in archivio.")},
      {r.indietro, [this] { cmdIndietroClick(); },
       QStringLiteral("Visualizza la scheda precedente in archivio.")},
      {r.avanti, [this] { cmdAvantiClick(); },
       QStringLiteral("Visualizza la scheda successiva in archivio.")},
      {r.ultimo, [this] { cmdUltimoClick(); },
       QStringLiteral("Visualizza l'ultima scheda in archivio.")},
  };
  // The card's own commands come after the common ones, so their hints follow them in the list
  // passed to the hint line.
  comandi.insert(comandi.end(), altri.begin(), altri.end());
  std::vector<std::pair<QWidget*, QString>> suggerimenti;
  for (const TComandoScheda& c : comandi) {
    // A TImmagine is connected through its own clicked signal, a button through QAbstractButton's;
    // a control that is neither, or has no handler, gets only its hint.
    if (auto* immagine = qobject_cast<TImmagine*>(c.comando); immagine && c.gestore)
      connect(immagine, &TImmagine::clicked, this, c.gestore);
    else if (auto* pulsante = qobject_cast<QAbstractButton*>(c.comando); pulsante && c.gestore)
      connect(pulsante, &QAbstractButton::clicked, this, c.gestore);
    // A command with an empty hint is left off the hint line.
    if (!c.suggerimento.isEmpty()) suggerimenti.emplace_back(c.comando, c.suggerimento);
  }
  Eventi::Suggerimenti(r.riga, suggerimenti);
  // Each control handles its own pointer moves only: a caption or an edit
  // never passes a move on to the band beneath it.
  for (QWidget* w : r.contenitore->findChildren<QWidget*>())
    w->setAttribute(Qt::WA_NoMousePropagation);
}

const TCampoScheda* TSchedaBase::Riga(const QWidget* controllo) const {
  // A linear search through the table; nullptr when the control has no row.
  for (const TCampoScheda& c : campi_)
    if (c.controllo == controllo) return &c;
  return nullptr;
}

QWidget* TSchedaBase::Ritorno(const QWidget* controllo) const {
  const TCampoScheda* c = Riga(controllo);
  // Null both when the control has no row and when its row has no Return target.
  return c ? c->ritorno : nullptr;
}

void TSchedaBase::Fuoco(QWidget* controllo) {
  // The loop after this sets every highlight by focusWidget(), so exactly the focused field's
  // highlight shows, or none when the focus is elsewhere.
  PortaFuoco(controllo);
  // A window that is not active gets no focus events: the highlight follows
  // the focus all the same.
  for (const TCampoScheda& c : campi_) c.eff->setVisible(c.controllo == focusWidget());
}

void TSchedaBase::TastoCampo(QWidget* controllo, TTasto& t) {
  const TCampoScheda* c = Riga(controllo);
  // A control outside the table leaves the key untouched.
  if (!c) return;
  const auto avanti = [this, c, &t] {
    // With no Return target, Return stays in the field as an ordinary key.
    if (!c->ritorno) return;
    Fuoco(c->ritorno);
    // The key is cleared only after the focus has moved, so the control that now has the focus
    // never receives the Return.
    if (regole_.consumaRitorno) {
      t.Key = 0;
      t.KeyChar = QChar();
    }
  };
  switch (c->tasti) {
    case TastiCampo::Cifre:
    case TastiCampo::Importo:
      // For example, a comma typed in an Importo field passes, while in a Cifre field it is
      // refused.
      TastoNumeroORitorno(t, c->tasti == TastiCampo::Importo, avanti);
      return;
    case TastiCampo::Elenco:
    case TastiCampo::Testo:
      if (t.Key == vk::Return) {
        avanti();
        return;
      }
      // Text fields keep every other key; list fields keep only Backspace, Delete, Left and Right.
      if (c->tasti == TastiCampo::Elenco) FiltraTastoElenco(t);
      return;
  }
}

void TSchedaBase::Archivia(const QByteArray& record) {
  // Opened for writing and closed before the label changes. Example: with lblPosizione blank,
  // SalvaScheda appends as record 7, the label becomes "7" and regole_.salvataNuova is shown; with
  // "3" the label stays "3" and kModificheSalvate is shown.
  TArchivio archivio = regole_.apri();
  const TEsitoSalvataggio esito = SalvaScheda(archivio, controlli_.posizione->text(), record);
  archivio.Chiudi();
  controlli_.posizione->setText(QString::number(esito.numero));
  Informazione(esito.aggiunta ? regole_.salvataNuova : kModificheSalvate);
}

void TSchedaBase::Duplica(const std::function<void()>& prima, const std::function<void()>& dopo,
                          QWidget* fuoco) {
  // A number made only of blanks counts as unsaved.
  if (Trim(controlli_.posizione->text()).isEmpty()) {
    Avviso(kDuplicaNonSalvata);
    return;
  }
  // Once the number is cleared the card stands as new, so the next Salva appends a copy instead of
  // overwriting the original.
  controlli_.posizione->clear();
  if (prima) prima();
  try {
    // A failure opening the file or inside `dopo` goes to regole_.errore; by then the number is
    // already cleared and `prima` has already run.
    TArchivio archivio = regole_.apriLettura();
    if (dopo) dopo();
    archivio.Chiudi();
    Fuoco(fuoco);
    Informazione(kDuplicaPronta);
  } catch (const std::exception& e) {
    regole_.errore(e);
  }
}

TRegoleFrecce TSchedaBase::Frecce() {
  // Each arrow gets its rules fresh: open for reading, read record n, close, then let the card
  // load it.
  TRegoleFrecce r{regole_.apriLettura,
                  [this](TArchivio& a, int n) {
                    // Read whole before any control changes: a failed read leaves the card as it
                    // was.
                    const QByteArray dati = a.Leggi(n);
                    // Closed before carica, so the card fills its controls with the file already
                    // shut.
                    a.Chiudi();
                    regole_.carica(dati, n);
                  },
                  regole_.errore};
  // successivaSvuota is not part of the braced initialiser, so it is copied from the card's rules
  // here.
  r.successivaSvuota = regole_.successivaSvuota;
  return r;
}

// Each arrow passes lblPosizione, the current record number, which EseguiFreccia moves from.
void TSchedaBase::cmdPrimoClick() { EseguiFreccia(Freccia::Prima, controlli_.posizione, Frecce()); }
void TSchedaBase::cmdIndietroClick() {
  EseguiFreccia(Freccia::Precedente, controlli_.posizione, Frecce());
}
void TSchedaBase::cmdAvantiClick() {
  EseguiFreccia(Freccia::Successiva, controlli_.posizione, Frecce());
}
void TSchedaBase::cmdUltimoClick() {
  EseguiFreccia(Freccia::Ultima, controlli_.posizione, Frecce());
}
void TSchedaBase::cmdEsciClick() { Close(); }
