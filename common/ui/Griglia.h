#pragma once
// The string grid of the export windows: text columns, each with a name, a
// header, a width and a read-only flag, and data rows of texts (the headers
// are not a row). TModelloGriglia holds the texts; TGriglia is the view that
// the forms place (promoted from QTableView as grdRecords).
//
// A row's cells are kept in one string with the end of each cell, so that
// 100,000 rows of 24 cells cost one allocation per row rather than per cell.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTableView>
#include <initializer_list>
#include <vector>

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
  int ColCount() const { return int(colonne_.size()); }

  // Data rows. New rows are empty; lowering the count drops the last rows.
  int RowCount() const { return int(righe_.size()); }
  void SetRowCount(int n);

  // Cells by column and row, both from 0.
  QString Cella(int col, int riga) const { return CellaVista(col, riga).toString(); }
  QStringView CellaVista(int col, int riga) const;
  // The cells of a row from column `da` on, `quante` of them.
  void VisteRiga(int riga, int da, int quante, QStringView* celle) const;
  void ImpostaCella(int col, int riga, QStringView testo);
  // All the cells of a row at once, from column 0; missing cells are empty.
  void ImpostaRiga(int riga, std::initializer_list<QStringView> celle);
  void ImpostaRiga(int riga, const QStringView* celle, int quante);
  // The same from the cells laid one after another in `testo`, cell c ending
  // at fini[c] (the cheap way to fill many rows).
  void ImpostaRiga(int riga, QStringView testo, const quint32* fini, int quante);

  // Moves whole rows: row r takes the cells that row ordine[r] had. `ordine`
  // holds every row number once.
  void RiordinaRighe(const std::vector<qsizetype>& ordine);

  // Suspends the views' updates while many cells change; pairs nest.
  void BeginUpdate();
  void EndUpdate();

  // QAbstractTableModel
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void Controlla(int col, int riga) const;
  quint32* Fini(int riga) { return fini_.data() + size_t(riga) * size_t(colonne_.size()); }
  const quint32* Fini(int riga) const {
    return fini_.data() + size_t(riga) * size_t(colonne_.size());
  }

  QList<ColonnaGriglia> colonne_;
  std::vector<QString> righe_;  // the cells of a row, one after another
  std::vector<quint32> fini_;   // per row and column: where the cell ends in its row's string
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

  // Gives the grid its columns (and a new, empty model holding them).
  void ImpostaColonne(QList<ColonnaGriglia> colonne);
  TModelloGriglia* Modello() const { return modello_; }

  static constexpr int kAltezzaRiga = 21;

 protected:
  // Typing in a read-only cell does nothing: the view's own search by the
  // typed letters would move the selection to another row, and the text
  // typed next would land there.
  void keyboardSearch(const QString&) override {}

 private:
  TModelloGriglia* modello_ = nullptr;
};
