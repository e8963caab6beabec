#pragma once
// The string grid of the export windows: text columns, each with a name, a
// header, a width and a read-only flag, and data rows of texts (the headers
// are not a row). TModelloGriglia holds the texts; TGriglia is the view that
// the forms place (promoted from QTableView as grdRecords).
//
// A row's cells lie one after another in large blocks the model owns, after
// the end of each cell: as Windows-1252 bytes where the row has nothing
// beyond them (every row read from a data file), else as UTF-16. So 100,000
// rows of 24 cells cost no allocation of their own and half the room; a
// QString is made only when a cell is shown, edited or read.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTableView>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "common/core/Campi.h"
#include "common/core/Guasto.h"
#include "common/core/TestoCella.h"

class TArchivio;

struct ColonnaGriglia {
  QString nome;          // colCodice, ...
  QString intestazione;  // the header shown
  int larghezza = 64;
  bool solaLettura = true;
};

class TModelloGriglia : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TModelloGriglia(QList<ColonnaGriglia> colonne, QObject* parent = nullptr);

  const QList<ColonnaGriglia>& Colonne() const { return colonne_; }
  // New columns; the rows go (a reset for the views).
  void ImpostaColonne(QList<ColonnaGriglia> colonne);

  // Data rows (rowCount()). New rows are empty; lowering the count drops the
  // last rows.
  void SetRowCount(int n);

  // Cells by column and row, both from 0.
  QString Cella(int col, int riga) const { return CellaVista(col, riga).toString(); }
  // The views are valid until the row changes or the rows are dropped.
  TTestoCella CellaVista(int col, int riga) const;
  // The cells of a row from column `da` on, `quante` of them. Safe from
  // several threads at once while nothing changes the model.
  void VisteRiga(int riga, int da, int quante, TTestoCella* celle) const;
  void ImpostaCella(int col, int riga, QStringView testo);
  // All the cells of a row at once, from column 0; missing cells are empty.
  void ImpostaRiga(int riga, std::initializer_list<QStringView> celle);
  void ImpostaRiga(int riga, const QStringView* celle, int quante);

  // A field of a record: where it starts and its width (TCampo).
  struct CampoRecord {
    int offset;
    int larghezza;
  };
  // The rows of every record of `archivio`, in file order: the record's
  // number, then the fields `campi` as stored, trimmed; the row count
  // becomes the record count, counted once (records appended meanwhile are
  // not in this fill). Runs of records are read on several threads
  // (InTratti). On a read failure the grid keeps the rows of the records
  // before the failing one, and no others, and the failure is thrown.
  void RiempiDaRecord(TArchivio& archivio, const std::vector<CampoRecord>& campi);
  template <class S, std::size_t N, std::size_t M>
  static std::vector<CampoRecord> CampiRecord(const std::array<TCampo<S>, N>& campi,
                                              const std::array<int, M>& scelti) {
    std::vector<CampoRecord> c;
    for (int k : scelti)
      c.push_back({campi[std::size_t(k)].Offset, campi[std::size_t(k)].Larghezza});
    return c;
  }

  // Moves whole rows: row r takes the cells that row ordine[r] had. `ordine`
  // holds every row number once.
  void RiordinaRighe(const std::vector<qsizetype>& ordine);

  // Suspends the views' updates while many cells change; pairs nest.
  void BeginUpdate();
  void EndUpdate();

  // QAbstractTableModel; the data rows and the columns are rowCount() and
  // columnCount().
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // How a row is kept: bit 0 set, UTF-16 units, else bytes; bit 1 set, the
  // ends of its cells as quint32, else as quint16 (rows of up to 65,535 units).
  enum : unsigned char { kUtf16 = 1, kFini32 = 2 };
  struct Blocco {
    void operator()(char* p) const;
  };

  void Controlla(int col, int riga) const;
  // Where cell c of a row kept at `riga` ends (c = -1: 0), and setting it.
  static size_t Fine(const char* riga, unsigned char tipo, int c);
  static void SegnaFine(char* riga, unsigned char tipo, int c, size_t fine);
  // The cells of row `riga` from `da` on.
  void Viste(int riga, int da, int quante, TTestoCella* celle) const;
  // Room for a row of `byte` bytes, aligned to 4.
  char* Spazio(size_t byte);
  // Row `riga` made of the `quante` cells given (the others empty).
  void Scrivi(int riga, const QStringView* celle, int quante);
  // The bytes a row's text and ends take.
  static size_t Ingombro(unsigned char tipo, int colonne, size_t unita);
  size_t Ingombro(int riga) const;
  // Puts every row into new blocks, leaving the room of the rows replaced.
  void Compatta();
  void Libera();

  QList<ColonnaGriglia> colonne_;
  std::vector<const char*> righe_;  // where a row starts (its ends, then its text); null: empty
  std::vector<unsigned char> tipi_;
  std::vector<std::unique_ptr<char[], Blocco>> blocchi_;
  char* libero_ = nullptr;  // the rest of the last block, for rows set one by one
  size_t liberi_ = 0;
  size_t occupati_ = 0;  // bytes of the rows in the blocks
  size_t sprecati_ = 0;  // bytes of rows since replaced
  int sospensioni_ = 0;
};

// Keeps a grid's updates suspended for a scope, also when it is left by an exception.
class SospensioneGriglia {
 public:
  explicit SospensioneGriglia(TModelloGriglia& m) : m_(m) { m_.BeginUpdate(); }
  ~SospensioneGriglia() { m_.EndUpdate(); }
  SospensioneGriglia(const SospensioneGriglia&) = delete;
  SospensioneGriglia& operator=(const SospensioneGriglia&) = delete;

 private:
  TModelloGriglia& m_;
};

// A grid of every record of a file: the grid emptied, the file `apri` opens
// read into it (RiempiDaRecord) and closed, the views' updates suspended
// throughout. A failure to open, read or close comes back, and the grid keeps
// the rows read before it.
std::optional<Guasto> RiempiDaArchivio(TModelloGriglia& griglia,
                                       const std::function<TArchivio()>& apri,
                                       const std::vector<TModelloGriglia::CampoRecord>& campi);

// Sorts the data rows by the texts of column `col` in list order (A-Z
// folded, ConfrontaElenco); whole rows move, rows of equal texts keep their
// order, and the row count and the headers stay.
void StringGridSort(TModelloGriglia& griglia, int col);
// The same by keys of their own, one per row, which no column shows.
void OrdinaGriglia(TModelloGriglia& griglia, const QStringList& chiavi);

// The view: row height 21, alternating row background, the columns' headers
// and widths, typing only in the columns that are not read-only; a text
// longer than its cell is cut at the cell's edge (no "...": a stored text
// may end so itself).
class TGriglia : public QTableView {
  Q_OBJECT
 public:
  explicit TGriglia(QWidget* parent = nullptr);

  // Gives the grid its columns; its model is emptied and holds them.
  void ImpostaColonne(QList<ColonnaGriglia> colonne);
  TModelloGriglia* Modello() const { return modello_; }

  static constexpr int kAltezzaRiga = 21;

 protected:
  // Typing in a read-only cell does nothing: the view's own search by the
  // typed letters would move the selection to another row, and the text
  // typed next would land there.
  void keyboardSearch(const QString&) override {}
  // A hidden grid lays out nothing: its header is measured and its scroll
  // bars set when it is shown. Five grids are built at start-up, few are
  // ever opened.
  void updateGeometries() override;
  void showEvent(QShowEvent* e) override;

 private:
  TModelloGriglia* modello_ = nullptr;
  bool geometrieInAttesa_ = false;
};
