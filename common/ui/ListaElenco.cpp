/*
 * Keeps the lines of a list window in a model and shows them in a list view that owns that model.
 * Lines come in whole batches at the end and go all at once. An index outside the list reads as an
 * empty line or record number 0, never as a failure.
 */
#include "common/ui/ListaElenco.h"

#include <QItemSelectionModel>

#include "common/core/Memoria.h"
#include "common/core/Testo.h"

int TModelloElenco::rowCount(const QModelIndex& genitore) const {
  return genitore.isValid() ? 0 : Conta();
}

QVariant TModelloElenco::data(const QModelIndex& indice, int ruolo) const {
  // Only the display role has a value; any other role, and a row past the end, gives an empty
  // variant.
  if (ruolo != Qt::DisplayRole || !indice.isValid() || indice.row() >= Conta()) return {};
  // A stored CR or LF would wrap the line (and, the sizes being uniform, make
  // every line as tall), a tab would push the rest out of its columns.
  return ControlliInBianco(Riga(indice.row()));
}

QString TModelloElenco::Riga(int i) const {
  if (i < 0 || i >= Conta()) return {};
  return righe_.Riga(i);
}

int TModelloElenco::Numero(int i) const {
  if (i < 0 || i >= Conta()) return 0;
  return righe_.Numero(i);
}

void TModelloElenco::Aggiungi(TRigheElenco&& righe) {
  // An empty batch is skipped, since there would be no valid row range to announce.
  if (righe.Conta() <= 0) return;
  // The views learn of the new rows from this pair. With 10 lines and 3 added, rows 10 to 12 are
  // announced.
  beginInsertRows({}, Conta(), Conta() + int(righe.Conta()) - 1);
  righe_.Accoda(std::move(righe));
  endInsertRows();
}

void TModelloElenco::Svuota() {
  // The count is read before the reset empties the lines. Memory is given back only after a large
  // list, and only once the views have let go of the old rows.
  const bool molte = righe_.Conta() >= kRigheDaRestituire;
  beginResetModel();
  righe_ = TRigheElenco();
  endResetModel();
  if (molte) RestituisciMemoria();
}

TListaElenco::TListaElenco(QWidget* genitore) : QListView(genitore) { setModel(&modello_); }

QString TListaElenco::Riga(int i) const { return modello_.Riga(i); }

QStringList TListaElenco::Righe() const {
  QStringList righe;
  righe.reserve(count());
  for (int i = 0; i < count(); ++i) righe.append(modello_.Riga(i));
  return righe;
}

// With no current index the row is -1.
int TListaElenco::currentRow() const { return currentIndex().row(); }

void TListaElenco::setCurrentRow(int riga) {
  selectionModel()->setCurrentIndex(modello_.index(riga), QItemSelectionModel::ClearAndSelect);
}
