/*
 * Keeps a grid's cells in packed rows inside large malloc'd blocks rather than one QString per
 * cell, and serves them to a QTableView as a table model. Each row is one record: per column, the
 * end offset of its text (16-bit, or 32-bit under kFini32), then all the text as CP1252 bytes or,
 * under kUtf16, as UTF-16 units. Rows come from Scrivi, which takes room from the current block
 * through Spazio, or from RiempiDaRecord, which reads an archive in runs, each run into a block of
 * its own. Replaced rows leave their old room behind until Compatta copies the live rows into
 * fresh blocks. BeginUpdate and EndUpdate nest, and while any suspension is open the edit methods
 * send no row or data signals, leaving the final reset to tell the views.
 */
#include "common/ui/Griglia.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "common/core/Archivio.h"
#include "common/core/Cp1252.h"
#include "common/core/OrdineElenco.h"
#include "common/core/Testo.h"

TModelloGriglia::TModelloGriglia(QList<ColonnaGriglia> colonne, QObject* parent)
    : QAbstractTableModel(parent), colonne_(std::move(colonne)) {}

void TModelloGriglia::ImpostaColonne(QList<ColonnaGriglia> colonne) {
  // While updates are suspended, the reset that ends them tells the views.
  const bool avvisa = sospensioni_ == 0;
  if (avvisa) beginResetModel();
  colonne_ = std::move(colonne);
  righe_ = {};
  tipi_ = {};
  Libera();
  if (avvisa) endResetModel();
}

// Blocks come from malloc, or from realloc in RiempiDaRecord, so they are released with free
// rather than delete[].
void TModelloGriglia::Blocco::operator()(char* p) const { std::free(p); }

// Column c's text ends at Fine(c) and starts at Fine(c - 1); c = -1 gives 0, the start of column
// 0.
size_t TModelloGriglia::Fine(const char* riga, unsigned char tipo, int c) {
  if (c < 0) return 0;
  if (tipo & kFini32) {
    quint32 f;
    std::memcpy(&f, riga + size_t(c) * 4, 4);
    return f;
  }
  quint16 f;
  std::memcpy(&f, riga + size_t(c) * 2, 2);
  return f;
}

// The caller picks kFini32 whenever the row's text exceeds 0xFFFF units, so the 16-bit cast never
// drops bits.
void TModelloGriglia::SegnaFine(char* riga, unsigned char tipo, int c, size_t fine) {
  if (tipo & kFini32) {
    const quint32 f = quint32(fine);
    std::memcpy(riga + size_t(c) * 4, &f, 4);
  } else {
    const quint16 f = quint16(fine);
    std::memcpy(riga + size_t(c) * 2, &f, 2);
  }
}

// A negative count is treated as 0. New rows are null pointers, which read as empty cells and take
// no room.
void TModelloGriglia::SetRowCount(int n) {
  n = std::max(n, 0);
  const int prima = int(righe_.size());
  if (n == prima) return;
  const bool avvisa = sospensioni_ == 0;
  if (avvisa) {
    if (n > prima)
      beginInsertRows(QModelIndex(), prima, n - 1);
    else
      beginRemoveRows(QModelIndex(), n, prima - 1);
  }
  if (n == 0) {
    righe_ = {};
    tipi_ = {};
    Libera();
  } else {
    // Room of the dropped rows stays inside their blocks, so it is counted as wasted for
    // Compatta's threshold.
    for (int r = n; r < prima; ++r) sprecati_ += Ingombro(r);
    righe_.resize(size_t(n), nullptr);
    tipi_.resize(size_t(n), 0);
  }
  if (avvisa) {
    if (n > prima)
      endInsertRows();
    else
      endRemoveRows();
  }
}

void TModelloGriglia::Controlla(int col, int riga) const {
  if (col < 0 || col >= int(colonne_.size()) || riga < 0 || riga >= int(righe_.size()))
    throw std::out_of_range("grid cell out of range");
}

// Bytes a row needs: the offset table plus the text. For example, 3 CP1252 columns holding "ab",
// "" and "cde" need 3*2 + 5 = 11 bytes, which Spazio rounds up to 12.
size_t TModelloGriglia::Ingombro(unsigned char tipo, int colonne, size_t unita) {
  return size_t(colonne) * ((tipo & kFini32) ? 4 : 2) + unita * ((tipo & kUtf16) ? 2 : 1);
}

// The last column's end offset equals the row's total text units, so the size can be rebuilt from
// the row alone.
size_t TModelloGriglia::Ingombro(int riga) const {
  const char* p = righe_[size_t(riga)];
  if (!p) return 0;
  const unsigned char t = tipi_[size_t(riga)];
  return Ingombro(t, int(colonne_.size()), Fine(p, t, int(colonne_.size()) - 1));
}

// Fills celle with views of columns da to da+quante-1 of one row. The views point into the block,
// so a later Compatta or Libera leaves them dangling.
void TModelloGriglia::Viste(int riga, int da, int quante, TTestoCella* celle) const {
  const char* p = righe_[size_t(riga)];
  if (!p) {
    std::fill(celle, celle + quante, TTestoCella());
    return;
  }
  const unsigned char t = tipi_[size_t(riga)];
  const char* testo = p + Ingombro(t, int(colonne_.size()), 0);
  size_t inizio = Fine(p, t, da - 1);
  for (int c = 0; c < quante; ++c) {
    const size_t f = Fine(p, t, da + c);
    celle[c] = (t & kUtf16)
                   ? TTestoCella(QStringView(reinterpret_cast<const char16_t*>(testo) + inizio,
                                             qsizetype(f - inizio)))
                   : TTestoCella::Cp1252(testo + inizio, qsizetype(f - inizio));
    inizio = f;
  }
}

TTestoCella TModelloGriglia::CellaVista(int col, int riga) const {
  Controlla(col, riga);
  TTestoCella c;
  Viste(riga, col, 1, &c);
  return c;
}

// Checking only the first and last column covers the whole range. When quante is 0, only da itself
// is checked.
void TModelloGriglia::VisteRiga(int riga, int da, int quante, TTestoCella* celle) const {
  Controlla(da, riga);
  if (quante > 0) Controlla(da + quante - 1, riga);
  Viste(riga, da, quante, celle);
}

// Sizes are rounded to a multiple of 4 so that every row, and so its offset table, starts 4-byte
// aligned. A request larger than 64 KiB gets a block of its own size, and any room left in the
// previous block is abandoned.
char* TModelloGriglia::Spazio(size_t byte) {
  byte = (byte + 3) & ~size_t(3);
  if (byte > liberi_) {
    static constexpr size_t kBlocco = size_t(1) << 16;
    const size_t dimensione = std::max(kBlocco, byte);
    char* nuovo = static_cast<char*>(std::malloc(dimensione));
    if (!nuovo) throw std::bad_alloc();
    blocchi_.emplace_back(nuovo);
    libero_ = nuovo;
    liberi_ = dimensione;
  }
  char* d = libero_;
  libero_ += byte;
  liberi_ -= byte;
  occupati_ += byte;
  return d;
}

// Cells beyond quante are stored as empty, and cells beyond the column count are ignored. The
// whole row is rewritten into fresh room, never in place.
void TModelloGriglia::Scrivi(int riga, const QStringView* celle, int quante) {
  const int colonne = int(colonne_.size());
  quante = std::min(quante, colonne);
  size_t unita = 0;
  bool byte = true;
  for (int c = 0; c < quante; ++c) {
    unita += size_t(celle[c].size());
    if (byte)
      for (QChar q : celle[c])
        if (!InCp1252(q)) {
          byte = false;
          break;
        }
  }
  // One character outside CP1252 makes the whole row UTF-16, so a single ASCII cell in that row
  // then costs 2 bytes per character.
  const unsigned char tipo = (byte ? 0 : kUtf16) | (unita > 0xFFFF ? kFini32 : 0);
  const size_t prima = Ingombro(riga);
  // With no columns the row stays null, which reads as empty.
  char* const d = colonne > 0 ? Spazio(Ingombro(tipo, colonne, unita)) : nullptr;
  if (d) {
    char* testo = d + Ingombro(tipo, colonne, 0);
    size_t fine = 0;
    for (int c = 0; c < colonne; ++c) {
      if (c < quante) {
        const QStringView s = celle[c];
        if (byte)
          CodificaCp1252(s, testo + fine);
        else
          std::copy_n(s.utf16(), s.size(), reinterpret_cast<char16_t*>(testo) + fine);
        fine += size_t(s.size());
      }
      SegnaFine(d, tipo, c, fine);
    }
  }
  righe_[size_t(riga)] = d;
  tipi_[size_t(riga)] = tipo;
  // Edited rows leave their old room behind: once it outweighs the rows, it goes.
  sprecati_ += prima;
  // Compatta runs only once more than 1 MiB is wasted and the waste also exceeds half the room
  // taken, so small edits never trigger a copy.
  if (sprecati_ > (size_t(1) << 20) && sprecati_ > occupati_ / 2) Compatta();
}

void TModelloGriglia::Compatta() {
  // The old blocks are held in vecchi until the function returns, so each memcpy still reads from
  // live memory. The row pointers change, and any cell views handed out earlier become invalid.
  std::vector<std::unique_ptr<char[], Blocco>> vecchi = std::move(blocchi_);
  Libera();
  for (int r = 0; r < int(righe_.size()); ++r) {
    const char* p = righe_[size_t(r)];
    if (!p) continue;
    const size_t n = Ingombro(r);
    char* d = Spazio(n);
    std::memcpy(d, p, n);
    righe_[size_t(r)] = d;
  }
}

// The blocks are freed here, so every non-null pointer in righe_ must be cleared or replaced
// before the rows are read again.
void TModelloGriglia::Libera() {
  blocchi_.clear();
  libero_ = nullptr;
  liberi_ = 0;
  occupati_ = 0;
  sprecati_ = 0;
}

// Changing one cell rebuilds its whole row through Scrivi.
void TModelloGriglia::ImpostaCella(int col, int riga, QStringView testo) {
  Controlla(col, riga);
  std::vector<TTestoCella> viste(colonne_.size());
  Viste(riga, 0, int(colonne_.size()), viste.data());
  // Scrivi takes UTF-16 views, and a CP1252 row holds bytes rather than UTF-16, so the untouched
  // cells are first copied into QStrings.
  std::vector<QString> testi(viste.size());
  std::vector<QStringView> celle(viste.size());
  for (size_t c = 0; c < viste.size(); ++c) {
    if (int(c) != col) testi[c] = viste[c].toString();
    celle[c] = int(c) == col ? testo : QStringView(testi[c]);
  }
  Scrivi(riga, celle.data(), int(colonne_.size()));
  if (sospensioni_ == 0) {
    const QModelIndex i = index(riga, col);
    emit dataChanged(i, i);
  }
}

void TModelloGriglia::ImpostaRiga(int riga, std::initializer_list<QStringView> celle) {
  ImpostaRiga(riga, celle.begin(), int(celle.size()));
}

// Checking column 0 also fails when the grid has no columns.
void TModelloGriglia::ImpostaRiga(int riga, const QStringView* celle, int quante) {
  Controlla(0, riga);
  Scrivi(riga, celle, quante);
  if (sospensioni_ == 0) emit dataChanged(index(riga, 0), index(riga, int(colonne_.size()) - 1));
}

// The rows are cleared before the archive is opened, so even a failed open leaves an empty grid.
// Tenta's result is returned as is.
std::optional<Guasto> RiempiDaArchivio(TModelloGriglia& griglia,
                                       const std::function<TArchivio()>& apri,
                                       const std::vector<TModelloGriglia::CampoRecord>& campi) {
  SospensioneGriglia sospesa(griglia);
  griglia.SetRowCount(0);
  return Tenta([&] {
    TArchivio archivio = apri();
    griglia.RiempiDaRecord(archivio, campi);
    archivio.Chiudi();
  });
}

// Column 0 gets the record number and column c gets field c-1, copied as raw bytes. The type is
// therefore never UTF-16, and extra fields or extra columns are ignored.
void TModelloGriglia::RiempiDaRecord(TArchivio& archivio, const std::vector<CampoRecord>& campi) {
  SetRowCount(0);
  // The one count of this fill: the rows and every run keep to it.
  const int n = archivio.Conta();
  SetRowCount(n);
  const int colonne = int(colonne_.size());
  if (righe_.empty() || colonne == 0) return;
  const int celle = std::min(colonne, int(campi.size()) + 1);
  // The widest row: the number's digits and every field full.
  size_t massimo = 10;
  for (int c = 1; c < celle; ++c) massimo += size_t(campi[size_t(c - 1)].larghezza);
  // For example, fields 30 and 8 wide with 3 columns give massimo = 48 and a 16-bit table, so each
  // row may need 6 + 48 = 54 bytes, rounded to 56.
  const unsigned char tipo = massimo > 0xFFFF ? kFini32 : 0;
  const size_t rigaMassima = (Ingombro(tipo, colonne, massimo) + 3) & ~size_t(3);

  // Each run of records goes into a block of its own, first as large as its
  // rows may need, then cut to what they took (in place: it only shrinks).
  struct Tratto {
    std::unique_ptr<char[], Blocco> blocco;
    size_t occupati = 0;
    int primo = 0;
    // Offsets rather than pointers, because stringi's realloc may move the block.
    std::vector<size_t> inizi;  // where each row read starts in the block
  };
  // The size is kept at least 1 so realloc is never asked for 0 bytes. If realloc fails, the
  // larger block is kept as it is, and release-then-reset avoids freeing the moved block twice.
  auto stringi = [](Tratto& t) {
    if (char* stretto =
            static_cast<char*>(std::realloc(t.blocco.get(), std::max<size_t>(t.occupati, 1)))) {
      (void)t.blocco.release();
      t.blocco.reset(stretto);
    }
  };
  // Rows filled from the first on: after a failure the grid keeps these alone.
  int lette = 0;
  try {
    InTratti<Tratto>(
        archivio, n,
        [&](const TArchivio& lettura, TTratto tratto, Tratto& mio) {
          mio.primo = tratto.primo;
          const size_t quanti = size_t(tratto.ultimo - tratto.primo + 1);
          // Room for every row of the run at the widest size, so PerOgniRecord never has to grow
          // the block. For example, 100 rows of 56 bytes take 5600 bytes.
          char* const base = static_cast<char*>(std::malloc(rigaMassima * quanti));
          if (!base) throw std::bad_alloc();
          mio.blocco.reset(base);
          mio.inizi.reserve(quanti);
          std::vector<char> blocco;
          try {
            PerOgniRecord(lettura, tratto, blocco, [&](const char* record, int numero) {
              char* const d = base + mio.occupati;
              char* const testo = d + Ingombro(tipo, colonne, 0);
              // The buffer holds 10 characters, which is room for any non-negative int.
              size_t fine = size_t(std::to_chars(testo, testo + 10, numero).ptr - testo);
              SegnaFine(d, tipo, 0, fine);
              for (int c = 1; c < colonne; ++c) {
                if (c < celle) {
                  const CampoRecord& campo = campi[size_t(c - 1)];
                  const QByteArrayView t = TestoCampo(record + campo.offset, campo.larghezza);
                  std::memcpy(testo + fine, t.data(), size_t(t.size()));
                  fine += size_t(t.size());
                }
                SegnaFine(d, tipo, c, fine);
              }
              mio.inizi.push_back(mio.occupati);
              // Each row takes only its real size, rounded to 4, so the shrink in stringi gives
              // back what the full-width estimate reserved.
              mio.occupati += (Ingombro(tipo, colonne, fine) + 3) & ~size_t(3);
            });
          } catch (...) {
            stringi(mio);  // the rows read before the failure stay
            throw;
          }
          stringi(mio);
        },
        [&](Tratto& mio) {
          if (!mio.blocco) return;
          const char* base = mio.blocco.get();
          for (size_t i = 0; i < mio.inizi.size(); ++i) {
            righe_[size_t(mio.primo - 1) + i] = base + mio.inizi[i];
            tipi_[size_t(mio.primo - 1) + i] = tipo;
          }
          occupati_ += mio.occupati;
          blocchi_.push_back(std::move(mio.blocco));
          lette = mio.primo - 1 + int(mio.inizi.size());
        });
  } catch (...) {
    // Rows past the last stored run are dropped, so no null row stands for a record that was never
    // read.
    SetRowCount(lette);
    throw;
  }
}

// ordine must be a permutation: row r takes old row ordine[r]. For example, {2,0,1} moves old row
// 2 to the top. Only pointers and types move; no text is copied.
void TModelloGriglia::RiordinaRighe(const std::vector<qsizetype>& ordine) {
  const size_t righe = righe_.size();
  if (ordine.size() != righe) throw std::invalid_argument("one position per row needed");
  std::vector<bool> prese(righe, false);
  // A duplicate index is caught by prese, and with the size check this also rules out any missing
  // row.
  for (qsizetype i : ordine) {
    if (i < 0 || size_t(i) >= righe || prese[size_t(i)])
      throw std::invalid_argument("not an order of the rows");
    prese[size_t(i)] = true;
  }
  std::vector<const char*> posti(righe);
  std::vector<unsigned char> tipi(righe);
  for (size_t r = 0; r < righe; ++r) {
    posti[r] = righe_[size_t(ordine[r])];
    tipi[r] = tipi_[size_t(ordine[r])];
  }
  righe_ = std::move(posti);
  tipi_ = std::move(tipi);
  if (sospensioni_ == 0 && righe > 0)
    emit dataChanged(index(0, 0), index(int(righe) - 1, int(colonne_.size()) - 1));
}

// Only the outermost BeginUpdate starts a reset.
void TModelloGriglia::BeginUpdate() {
  if (sospensioni_++ == 0) beginResetModel();
}

// An EndUpdate without a matching BeginUpdate is ignored, and only the last open one ends the
// reset.
void TModelloGriglia::EndUpdate() {
  if (sospensioni_ > 0 && --sospensioni_ == 0) endResetModel();
}

int TModelloGriglia::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(righe_.size());
}

int TModelloGriglia::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(colonne_.size());
}

QVariant TModelloGriglia::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  // Drawn, a stored CR or LF would show the cell's first line and "...": the
  // cell shows one line, cut at its edge. Edited, the cell keeps its text.
  if (role == Qt::DisplayRole) return ControlliInBianco(Cella(index.column(), index.row()));
  return Cella(index.column(), index.row());
}

// A read-only column refuses edits here as well as in flags, so code calling setData directly
// cannot change it either.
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
  if (orientation != Qt::Horizontal || section < 0 || section >= int(colonne_.size())) return {};
  if (role == Qt::DisplayRole) return colonne_[section].intestazione;
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

// The sort key of each row is its full cell text in column col.
void StringGridSort(TModelloGriglia& griglia, int col) {
  QStringList chiavi;
  chiavi.reserve(griglia.rowCount());
  for (int r = 0; r < griglia.rowCount(); ++r) chiavi.append(griglia.Cella(col, r));
  OrdinaGriglia(griglia, chiavi);
}

// Reordering under a suspension gives the views one reset instead of a dataChanged covering the
// whole grid.
void OrdinaGriglia(TModelloGriglia& griglia, const QStringList& chiavi) {
  if (griglia.rowCount() == 0) return;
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
      // createEditor is const, but the commitData signal must be emitted from a non-const
      // delegate.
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
  // One model for the grid's life: a view given a model connects to it and
  // to its selection anew, which cost more than the rest of the grid.
  modello_ = new TModelloGriglia({}, this);
  setModel(modello_);
}

// While the grid is hidden, header and scroll bar layout is only marked as pending.
void TGriglia::updateGeometries() {
  geometrieInAttesa_ = !isVisible();
  if (!geometrieInAttesa_) QTableView::updateGeometries();
}

// A layout put off while the grid was hidden is done before the grid first paints.
void TGriglia::showEvent(QShowEvent* e) {
  if (geometrieInAttesa_) updateGeometries();
  QTableView::showEvent(e);
}

// Each column's larghezza becomes the view's column width. This runs after the model's reset,
// which has no widths to carry over.
void TGriglia::ImpostaColonne(QList<ColonnaGriglia> colonne) {
  modello_->ImpostaColonne(std::move(colonne));
  for (int c = 0; c < modello_->columnCount(); ++c)
    setColumnWidth(c, modello_->Colonne()[c].larghezza);
}
