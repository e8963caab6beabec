#include "common/ui/Griglia.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>

#include "common/core/Elenchi.h"

TModelloGriglia::TModelloGriglia(QList<ColonnaGriglia> colonne, QObject* parent)
    : QAbstractTableModel(parent), colonne_(std::move(colonne)) {}

void TModelloGriglia::SetRowCount(int n) {
  n = std::max(n, 0);
  const int prima = RowCount();
  if (n == prima) return;
  const bool avvisa = sospensioni_ == 0;
  if (avvisa) {
    if (n > prima)
      beginInsertRows(QModelIndex(), prima, n - 1);
    else
      beginRemoveRows(QModelIndex(), n, prima - 1);
  }
  righe_.resize(size_t(n));
  fini_.resize(size_t(n) * size_t(colonne_.size()), 0);
  if (avvisa) {
    if (n > prima)
      endInsertRows();
    else
      endRemoveRows();
  }
}

void TModelloGriglia::Controlla(int col, int riga) const {
  if (col < 0 || col >= ColCount() || riga < 0 || riga >= RowCount())
    throw std::out_of_range("grid cell out of range");
}

QStringView TModelloGriglia::CellaVista(int col, int riga) const {
  Controlla(col, riga);
  const quint32* f = Fini(riga);
  const quint32 inizio = col == 0 ? 0 : f[col - 1];
  return QStringView(righe_[size_t(riga)]).sliced(inizio, f[col] - inizio);
}

void TModelloGriglia::VisteRiga(int riga, int da, int quante, QStringView* celle) const {
  Controlla(da, riga);
  if (quante > 0) Controlla(da + quante - 1, riga);
  const quint32* f = Fini(riga);
  const QStringView testo = righe_[size_t(riga)];
  quint32 inizio = da == 0 ? 0 : f[da - 1];
  for (int c = 0; c < quante; ++c) {
    celle[c] = testo.sliced(inizio, f[da + c] - inizio);
    inizio = f[da + c];
  }
}

void TModelloGriglia::ImpostaCella(int col, int riga, QStringView testo) {
  Controlla(col, riga);
  quint32* f = Fini(riga);
  const quint32 inizio = col == 0 ? 0 : f[col - 1];
  const quint32 lunghezza = f[col] - inizio;
  righe_[size_t(riga)].replace(inizio, lunghezza, testo.data(), testo.size());
  const qint64 differenza = qint64(testo.size()) - qint64(lunghezza);
  for (int c = col; c < ColCount(); ++c) f[c] = quint32(qint64(f[c]) + differenza);
  if (sospensioni_ == 0) {
    const QModelIndex i = index(riga, col);
    emit dataChanged(i, i);
  }
}

void TModelloGriglia::ImpostaRiga(int riga, std::initializer_list<QStringView> celle) {
  ImpostaRiga(riga, celle.begin(), int(celle.size()));
}

void TModelloGriglia::ImpostaRiga(int riga, const QStringView* celle, int quante) {
  Controlla(0, riga);
  quante = std::min(quante, ColCount());
  qsizetype totale = 0;
  for (int c = 0; c < quante; ++c) totale += celle[c].size();
  QString testo(totale, Qt::Uninitialized);
  QChar* d = testo.data();
  quint32* f = Fini(riga);
  quint32 fine = 0;
  for (int c = 0; c < quante; ++c) {
    std::copy(celle[c].begin(), celle[c].end(), d + fine);
    fine += quint32(celle[c].size());
    f[c] = fine;
  }
  for (int c = quante; c < ColCount(); ++c) f[c] = fine;
  righe_[size_t(riga)] = std::move(testo);
  if (sospensioni_ == 0) emit dataChanged(index(riga, 0), index(riga, ColCount() - 1));
}

void TModelloGriglia::ImpostaRiga(int riga, QStringView testo, const quint32* fini, int quante) {
  Controlla(0, riga);
  quante = std::min(quante, ColCount());
  const quint32 fine = quante > 0 ? fini[quante - 1] : 0;
  if (fine > testo.size()) throw std::out_of_range("grid row shorter than its cells");
  quint32* f = Fini(riga);
  std::copy(fini, fini + quante, f);
  std::fill(f + quante, f + ColCount(), fine);
  righe_[size_t(riga)] = testo.first(fine).toString();
  if (sospensioni_ == 0) emit dataChanged(index(riga, 0), index(riga, ColCount() - 1));
}

void TModelloGriglia::RiordinaRighe(const std::vector<qsizetype>& ordine) {
  const size_t righe = righe_.size(), colonne = size_t(colonne_.size());
  if (ordine.size() != righe) throw std::invalid_argument("one position per row needed");
  std::vector<bool> prese(righe, false);
  for (qsizetype i : ordine) {
    if (i < 0 || size_t(i) >= righe || prese[size_t(i)])
      throw std::invalid_argument("not an order of the rows");
    prese[size_t(i)] = true;
  }
  std::vector<QString> testi(righe);
  std::vector<quint32> fini(fini_.size());
  for (size_t r = 0; r < righe; ++r) {
    const size_t da = size_t(ordine[r]);
    testi[r] = std::move(righe_[da]);
    std::copy_n(fini_.begin() + qsizetype(da * colonne), colonne, fini.begin() + qsizetype(r * colonne));
  }
  righe_ = std::move(testi);
  fini_ = std::move(fini);
  if (sospensioni_ == 0 && righe > 0)
    emit dataChanged(index(0, 0), index(int(righe) - 1, ColCount() - 1));
}

void TModelloGriglia::BeginUpdate() {
  if (sospensioni_++ == 0) beginResetModel();
}

void TModelloGriglia::EndUpdate() {
  if (sospensioni_ > 0 && --sospensioni_ == 0) endResetModel();
}

int TModelloGriglia::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : RowCount();
}

int TModelloGriglia::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColCount();
}

QVariant TModelloGriglia::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cella(index.column(), index.row());
}

bool TModelloGriglia::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || colonne_[index.column()].solaLettura)
    return false;
  ImpostaCella(index.column(), index.row(), value.toString());
  return true;
}

Qt::ItemFlags TModelloGriglia::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!colonne_[index.column()].solaLettura) f |= Qt::ItemIsEditable;
  return f;
}

QVariant TModelloGriglia::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColCount()) return {};
  if (role == Qt::DisplayRole) return colonne_[section].intestazione;
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

void StringGridSort(TModelloGriglia& griglia, int col) {
  QStringList chiavi;
  chiavi.reserve(griglia.RowCount());
  for (int r = 0; r < griglia.RowCount(); ++r) chiavi.append(griglia.Cella(col, r));
  OrdinaGriglia(griglia, chiavi);
}

void OrdinaGriglia(TModelloGriglia& griglia, const QStringList& chiavi) {
  if (griglia.RowCount() == 0) return;
  SospensioneGriglia sospesa(griglia);
  griglia.RiordinaRighe(OrdineElenco(chiavi));
}

namespace {

// Typed text reaches the cell at every keystroke, so a command given while
// the cell is still being edited (the export) finds it there.
class DelegatoGriglia : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* riga = qobject_cast<QLineEdit*>(editor)) {
      auto* self = const_cast<DelegatoGriglia*>(this);
      connect(riga, &QLineEdit::textEdited, self, [self, riga] { emit self->commitData(riga); });
    }
    return editor;
  }
};

}  // namespace

TGriglia::TGriglia(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new DelegatoGriglia(this));
  setAlternatingRowColors(true);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF2, 0xF2));
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  // Fixed heights: a view of 100,000 rows never measures them.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kAltezzaRiga);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setStretchLastSection(false);
  ImpostaColonne({});
}

void TGriglia::ImpostaColonne(QList<ColonnaGriglia> colonne) {
  auto* nuovo = new TModelloGriglia(std::move(colonne), this);
  TModelloGriglia* vecchio = modello_;
  modello_ = nuovo;
  setModel(nuovo);
  delete vecchio;
  for (int c = 0; c < nuovo->ColCount(); ++c) setColumnWidth(c, nuovo->Colonne()[c].larghezza);
}
