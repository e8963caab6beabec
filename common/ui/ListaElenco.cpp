#include "common/ui/ListaElenco.h"

#include <QItemSelectionModel>
#include <QStringEncoder>

int TModelloElenco::rowCount(const QModelIndex& genitore) const {
  return genitore.isValid() ? 0 : Conta();
}

QVariant TModelloElenco::data(const QModelIndex& indice, int ruolo) const {
  if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.row() >= Conta()) return {};
  return Riga(indice.row());
}

QString TModelloElenco::Riga(int i) const {
  if (i < 0 || i >= Conta()) return {};
  const size_t k = size_t(i);
  return QString::fromUtf8(testo_.constData() + inizi_[k], inizi_[k + 1] - inizi_[k]);
}

void TModelloElenco::Aggiungi(qsizetype n, const std::function<QStringView(qsizetype)>& riga) {
  if (n <= 0) return;
  QStringEncoder utf8(QStringEncoder::Utf8);
  qsizetype spazio = 0;
  for (qsizetype i = 0; i < n; ++i) spazio += utf8.requiredSpace(riga(i).size());
  const qsizetype usati = testo_.size();
  testo_.resize(usati + spazio);
  char* const base = testo_.data();
  char* d = base + usati;
  beginInsertRows({}, Conta(), Conta() + int(n) - 1);
  inizi_.reserve(inizi_.size() + size_t(n));
  for (qsizetype i = 0; i < n; ++i) {
    d = utf8.appendToBuffer(d, riga(i));
    inizi_.push_back(d - base);
  }
  testo_.resize(d - base);
  testo_.squeeze();
  endInsertRows();
}

void TModelloElenco::Svuota() {
  beginResetModel();
  testo_ = QByteArray();
  inizi_ = {0};
  endResetModel();
}

TListaElenco::TListaElenco(QWidget* genitore) : QListView(genitore) { setModel(&modello_); }

QString TListaElenco::Riga(int i) const { return modello_.Riga(i); }

QStringList TListaElenco::Righe() const {
  QStringList righe;
  righe.reserve(count());
  for (int i = 0; i < count(); ++i) righe.append(modello_.Riga(i));
  return righe;
}

int TListaElenco::currentRow() const { return currentIndex().row(); }

void TListaElenco::setCurrentRow(int riga) {
  selectionModel()->setCurrentIndex(modello_.index(riga), QItemSelectionModel::ClearAndSelect);
}

QRect TListaElenco::RettangoloRiga(int i) const { return visualRect(modello_.index(i)); }
