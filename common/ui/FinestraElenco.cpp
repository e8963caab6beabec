/*
 * Sets up and drives the list windows. The free functions give a TListaElenco its fixed look and
 * switch it between the filled and the emptied state through a private item delegate.
 * TFinestraElenco binds the shared frame's find, print and close controls and runs the guarded
 * fill, and TFinestraRicerca adds the criteria panel that a search swaps for the list panel.
 * ImpostaElenco, which ImpostaCornice calls, must run before anything else, since it stores the
 * list and find edit that the later methods dereference. The outcome of a fill goes from
 * RiempiElenco into letturaIncompleta_, which the print-out reads, and into CercaRighe's count
 * line.
 */
#include "common/ui/FinestraElenco.h"
#include "common/ui/Controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "common/core/TrovaElenco.h"
#include "common/ui/ListaElenco.h"
#include "common/ui/StampaElenco.h"
#include "ui_CorniceElenco.h"

namespace {

// The width every item takes after a complete fill (CompletaListaElenco), in the delegate's
// size-hint units; SvuotaListaElenco sets the delegate back to 0.
constexpr int kLarghezzaVoci = 1600;

// Gives every item the same width once the fill is complete (0: the text's own).
class TDelegatoElenco : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // An equal width returns at once, so repeated fills of the same kind cause no extra relayout;
  // otherwise sizeHintChanged tells the view that its items' sizes changed, so it lays them out
  // again.
  void ImpostaLarghezza(int larghezza) {
    if (larghezza == larghezza_) return;
    larghezza_ = larghezza;
    emit sizeHintChanged(QModelIndex());
  }

  // Keeps the style's height and replaces only the width, so row height still follows the font;
  // while larghezza_ is 0 the text's own width stands.
  QSize sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override {
    QSize s = QStyledItemDelegate::sizeHint(opzioni, indice);
    if (larghezza_ > 0) s.setWidth(larghezza_);
    return s;
  }

 private:
  int larghezza_ = 0;
};

// Gives null when the list's delegate is not a TDelegatoElenco, as before PreparaListaElenco
// installs one; the callers then skip the width change.
TDelegatoElenco* Delegato(TListaElenco* lista) {
  return dynamic_cast<TDelegatoElenco*>(lista->itemDelegate());
}

}  // namespace

void PreparaListaElenco(TListaElenco* lista) {
  // A fixed-pitch font at a fixed pixel size keeps the fixed-width lines in columns.
  QFont carattere(QStringLiteral("Courier New"));
  carattere.setPixelSize(12);
  lista->setFont(carattere);
  QPalette tavolozza = lista->palette();
  tavolozza.setColor(QPalette::Text, Qt::black);
  lista->setPalette(tavolozza);
  lista->setUniformItemSizes(true);
  lista->setSelectionMode(QAbstractItemView::SingleSelection);
  lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista->setWordWrap(false);
  lista->setTextElideMode(Qt::ElideNone);
  lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Installs the delegate only once, so a second call keeps the existing delegate and its current
  // width.
  if (!Delegato(lista)) lista->setItemDelegate(new TDelegatoElenco(lista));
}

void CompletaListaElenco(TListaElenco* lista) {
  if (TDelegatoElenco* d = Delegato(lista)) d->ImpostaLarghezza(kLarghezzaVoci);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Empties first and resets the width after, so the relayout that ImpostaLarghezza(0) asks for runs
// over no items.
void SvuotaListaElenco(TListaElenco* lista) {
  lista->Svuota();
  if (TDelegatoElenco* d = Delegato(lista)) d->ImpostaLarghezza(0);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// ultimaChiave_ binds to the caller's string, which must outlive the window; btnTrovaClick writes
// to it in place, so every window built on the same string shares the key.
TFinestraElenco::TFinestraElenco(QWidget* owner, QString& ultimaChiave)
    : TForm(owner), ultimaChiave_(ultimaChiave) {}

void TFinestraElenco::ImpostaElenco(TListaElenco* lista, QLineEdit* trova,
                                    QPushButton* pulsanteTrova) {
  lista_ = lista;
  trova_ = trova;
  pulsanteTrova_ = pulsanteTrova;
  PreparaListaElenco(lista_);
  connect(pulsanteTrova_, &QPushButton::clicked, this, &TFinestraElenco::btnTrovaClick);
}

void TFinestraElenco::ImpostaCornice(Ui::TCorniceElenco& cornice, QWidget* pannello,
                                     const QString& banner) {
  cornice.setupUi(pannello);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#000000"), QColor("#FFFFFF"));
  MantieniCentrati({pannello});
  cornice.imgLogo->setSorgente(banner);
  // Hands the frame's own list, edit and button to ImpostaElenco, so the shared find and list code
  // works on them.
  ImpostaElenco(cornice.lstRecords, cornice.txtTrova, cornice.btnTrova);
  Eventi::OnKeyDown(cornice.txtTrova, Metodo(&TFinestraElenco::txtTrovaKeyDown));
  connect(cornice.btnStampa, &QPushButton::clicked, this, &TFinestraElenco::btnStampaClick);
  connect(cornice.btnChiudi, &QPushButton::clicked, this, &TFinestraElenco::btnChiudiClick);
  QWidget::setTabOrder(cornice.txtTrova, cornice.lstRecords);
  QWidget::setTabOrder(cornice.lstRecords, cornice.btnStampa);
  QWidget::setTabOrder(cornice.btnStampa, cornice.btnTrova);
  QWidget::setTabOrder(cornice.btnTrova, cornice.btnChiudi);
}

// On an empty list, selecting row 0 leaves no current row, so RigaScelta then gives nothing.
void TFinestraElenco::AzzeraElenco() {
  ultimaChiave_.clear();
  lista_->setCurrentRow(0);
  trova_->clear();
}

std::optional<TFinestraElenco::TRigaScelta> TFinestraElenco::RigaScelta() const {
  const int i = lista_->currentRow();
  // currentRow() is -1 when nothing is selected, which this check also turns into nullopt.
  if (i < 0 || i >= lista_->count()) return std::nullopt;
  return TRigaScelta{lista_->Riga(i), lista_->Numero(i)};
}

int TFinestraElenco::ContaRighe() const { return lista_->count(); }

void TFinestraElenco::PreparaTrova() {
  trova_->clear();
  PortaFuoco(trova_);
}

void TFinestraElenco::SvuotaElenco() { SvuotaListaElenco(lista_); }

std::optional<Guasto> TFinestraElenco::RiempiElenco(
    const std::function<void(TRigheElenco&)>& raccogli) {
  TRigheElenco righe;
  // Tenta catches the failure, so the lines gathered before it are still sorted and added below;
  // for example, a read that fails after 300 lines leaves those 300 in the list, at their natural
  // width.
  const std::optional<Guasto> guasto = Tenta([&] { raccogli(righe); });
  righe.Ordina();
  lista_->Aggiungi(std::move(righe));
  if (!guasto) CompletaListaElenco(lista_);
  // Read by btnStampaClick; it is cleared on a complete fill, so a later print-out carries no
  // stale warning.
  letturaIncompleta_ = guasto ? DescrizioneGuasto(*guasto) : QString();
  return guasto;
}

QStringList TFinestraElenco::Righe() const { return lista_->Righe(); }

void TFinestraElenco::btnTrovaClick() {
  // TrovaInElenco gets the row count, a reader for row i, the current row, the typed text and the
  // last key, and returns the row to select and the key to keep.
  const TEsitoTrova esito = TrovaInElenco(
      lista_->count(), [this](int i) { return lista_->Riga(i); }, lista_->currentRow(),
      trova_->text(), ultimaChiave_);
  // On an empty list only the message is shown: the selection and the last key stay as they were.
  if (esito.listaVuota) {
    MessageDlg(kListaVuota, TipoListaVuota(), PulsantiListaVuota());
    return;
  }
  lista_->setCurrentRow(esito.selezione);
  ultimaChiave_ = esito.chiave;
}

void TFinestraElenco::txtTrovaKeyDown(TTasto& tasto) {
  if (tasto.Key == vk::Return) pulsanteTrova_->setFocus();
}

void TFinestraElenco::btnStampaClick() {
  StampaElenco(this, TitoloStampa(), Righe(), RigheExtraStampa(), letturaIncompleta_);
}

void TFinestraElenco::btnChiudiClick() { Close(); }

void TFinestraElenco::FormClose() { SvuotaElenco(); }

TFinestraRicerca::TFinestraRicerca(QWidget* owner, QString& ultimaChiave)
    : TFinestraElenco(owner, ultimaChiave) {}

void TFinestraRicerca::ImpostaRicerca(Ui::TCorniceElenco& cornice,
                                      const std::vector<TCriterioRicerca>& criteri,
                                      const TControlliRicerca& controlli) {
  controlli_ = controlli;
  // The list's parent is the list panel, which CercaRighe shows in place of the criteria panel
  // once a search has read something.
  panContainer_ = cornice.lstRecords->parentWidget();
  MantieniCentrati({controlli_.panAvvio});
  QWidget::setTabOrder(controlli_.btnCerca, cornice.txtTrova);
  QWidget::setTabOrder(cornice.txtTrova, cornice.btnTrova);
  QWidget::setTabOrder(cornice.btnTrova, cornice.lstRecords);
  QWidget::setTabOrder(cornice.lstRecords, cornice.btnStampa);
  QWidget::setTabOrder(cornice.btnStampa, cornice.btnChiudi);
  for (size_t i = 0; i < criteri.size(); ++i) {
    // The modulo wraps Return from the last criterion to the first: with three criteria, i = 2
    // gives (2 + 1) % 3 = 0. With no criteria the loop never runs, so there is no modulo by zero.
    QLineEdit* prossimo = criteri[(i + 1) % criteri.size()].edit;
    Eventi::Evidenzia(criteri[i].edit, criteri[i].evidenziatore);
    Eventi::OnKeyDown(criteri[i].edit, [prossimo](TTasto& t) {
      if (t.Key == vk::Return) PortaFuoco(prossimo);
    });
  }
  controlli_.lblTrovate->raise();
  // Bound to the press rather than the click, so the wait label is up before the release fires
  // clicked and the search starts.
  Eventi::OnMouseDown(controlli_.btnCerca, Metodo(&TFinestraRicerca::btnCercaMouseDown));
  connect(controlli_.btnAnnulla, &QPushButton::clicked, this, &TFinestraRicerca::btnAnnullaClick);
}

void TFinestraRicerca::btnCercaMouseDown() { controlli_.lblAttendere->show(); }

void TFinestraRicerca::btnAnnullaClick() { Close(); }

void TFinestraRicerca::CercaRighe(int criteriAttivi,
                                  const std::function<void(TRigheElenco&, bool&)>& raccogli) {
  controlli_.lblConta->setText(QString::number(criteriAttivi));
  // Stays false unless raccogli got past opening the file; this is what separates a failed open
  // from a failed read below.
  bool aperto = false;
  const std::optional<Guasto> guasto =
      RiempiElenco([&](TRigheElenco& righe) { raccogli(righe, aperto); });
  if (guasto && !aperto) {
    // Nothing was read: nothing to show, and the search can be tried again.
    ShowMessage(AccessoNegato(*guasto));
    return;
  }
  // After a failure the count says the list is only what was read before it,
  // so a short or empty list does not pass for all the cards that match.
  controlli_.lblTrovate->setText(
      guasto ? QStringLiteral("Elenco incompleto: %1 schede trovate prima dell'errore di lettura.")
                   .arg(ContaRighe())
             : QStringLiteral("Il presente elenco contiene %1 schede.").arg(ContaRighe()));
  panContainer_->show();
  controlli_.panAvvio->hide();
  PreparaTrova();
  AvvisaLetturaIncompleta(guasto);
}

void TFinestraRicerca::FormClose() {
  // The base call empties the list first; then the wait label that btnCercaMouseDown showed is
  // hidden.
  TFinestraElenco::FormClose();
  controlli_.lblAttendere->hide();
}
