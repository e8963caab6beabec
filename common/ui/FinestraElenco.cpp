#include "common/ui/FinestraElenco.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <exception>

#include "common/core/Elenchi.h"
#include "common/ui/StampaElenco.h"
#include "ui_CorniceElenco.h"

namespace {

constexpr int kLarghezzaVoci = 1600;

// Gives every item the same width once the fill is complete (0: the text's own).
class TDelegatoElenco : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void ImpostaLarghezza(int larghezza) {
    if (larghezza == larghezza_) return;
    larghezza_ = larghezza;
    emit sizeHintChanged(QModelIndex());
  }

  QSize sizeHint(const QStyleOptionViewItem& opzioni, const QModelIndex& indice) const override {
    QSize s = QStyledItemDelegate::sizeHint(opzioni, indice);
    if (larghezza_ > 0) s.setWidth(larghezza_);
    return s;
  }

 private:
  int larghezza_ = 0;
};

TDelegatoElenco* Delegato(QListWidget* lista) {
  return dynamic_cast<TDelegatoElenco*>(lista->itemDelegate());
}

}  // namespace

void PreparaListaElenco(QListWidget* lista) {
  QFont carattere(QStringLiteral("Courier New"));
  carattere.setPixelSize(12);
  lista->setFont(carattere);
  QPalette tavolozza = lista->palette();
  tavolozza.setColor(QPalette::Text, Qt::black);
  lista->setPalette(tavolozza);
  lista->setSortingEnabled(false);
  lista->setUniformItemSizes(true);
  lista->setSelectionMode(QAbstractItemView::SingleSelection);
  lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista->setWordWrap(false);
  lista->setTextElideMode(Qt::ElideNone);
  lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  if (!Delegato(lista)) lista->setItemDelegate(new TDelegatoElenco(lista));
}

void AggiungiRigheElenco(QListWidget* lista, QStringList righe) {
  OrdinaElenco(righe);
  lista->addItems(righe);
}

void CompletaListaElenco(QListWidget* lista) {
  if (TDelegatoElenco* d = Delegato(lista)) d->ImpostaLarghezza(kLarghezzaVoci);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SvuotaListaElenco(QListWidget* lista) {
  lista->clear();
  if (TDelegatoElenco* d = Delegato(lista)) d->ImpostaLarghezza(0);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lista->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QStringList RigheElenco(const QListWidget* lista) {
  QStringList righe;
  righe.reserve(lista->count());
  for (int i = 0; i < lista->count(); ++i) righe.append(lista->item(i)->text());
  return righe;
}

TFinestraElenco::TFinestraElenco(QWidget* owner, QString& ultimaChiave)
    : TForm(owner), ultimaChiave_(ultimaChiave) {}

void TFinestraElenco::ImpostaElenco(QListWidget* lista, QLineEdit* trova, QPushButton* pulsanteTrova) {
  lista_ = lista;
  trova_ = trova;
  pulsanteTrova_ = pulsanteTrova;
  PreparaListaElenco(lista_);
  connect(pulsanteTrova_, &QPushButton::clicked, this, &TFinestraElenco::btnTrovaClick);
}

void TFinestraElenco::ImpostaCornice(Ui::TCorniceElenco& cornice) {
  ImpostaElenco(cornice.lstRecords, cornice.txtTrova, cornice.btnTrova);
  Eventi::OnKeyDown(cornice.txtTrova, this, &TFinestraElenco::txtTrovaKeyDown);
  connect(cornice.btnStampa, &QPushButton::clicked, this, &TFinestraElenco::btnStampaClick);
  connect(cornice.btnChiudi, &QPushButton::clicked, this, &TFinestraElenco::btnChiudiClick);
}

void TFinestraElenco::AzzeraElenco() {
  ultimaChiave_.clear();
  lista_->setCurrentRow(0);
  trova_->clear();
}

std::optional<QString> TFinestraElenco::RigaScelta() const {
  const int i = lista_->currentRow();
  if (i < 0 || i >= lista_->count()) return std::nullopt;
  return lista_->item(i)->text();
}

bool TFinestraElenco::RiempiElenco(const std::function<void(QStringList&)>& raccogli) {
  QStringList righe;
  bool completo = true;
  try {
    raccogli(righe);
  } catch (const std::exception&) {
    completo = false;
  }
  AggiungiRigheElenco(lista_, std::move(righe));
  if (completo) CompletaListaElenco(lista_);
  return completo;
}

QStringList TFinestraElenco::Righe() const { return RigheElenco(lista_); }

void TFinestraElenco::btnTrovaClick() {
  const TEsitoTrova esito = TrovaInElenco(
      lista_->count(), [this](int i) { return lista_->item(i)->text(); }, lista_->currentRow(),
      trova_->text(), ultimaChiave_);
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
  StampaElenco(this, TitoloStampa(), Righe(), RigheExtraStampa());
}

void TFinestraElenco::btnChiudiClick() { Close(); }

void TFinestraElenco::FormClose() { SvuotaListaElenco(lista_); }
