#pragma once
// The list of a list window: its lines held as UTF-8 side by side in one
// buffer, each with its start, and shown by a list view with uniform item
// sizes. A line of 150 characters takes some 160 bytes here, where a widget
// item with its own text takes over 500, and filling or emptying the list is
// a few large copies instead of an object per line. Only the lines on screen
// are turned back into text, when painted.

#include <QAbstractListModel>
#include <QByteArray>
#include <QListView>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TModelloElenco : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& genitore = {}) const override;
  QVariant data(const QModelIndex& indice, int ruolo) const override;

  int Conta() const { return int(inizi_.size()) - 1; }
  QString Riga(int i) const;
  // The n lines riga(0) to riga(n - 1) after the last one.
  void Aggiungi(qsizetype n, const std::function<QStringView(qsizetype)>& riga);
  void Svuota();

 private:
  QByteArray testo_;
  std::vector<qsizetype> inizi_{0};  // where each line starts, then the end
};

class TListaElenco : public QListView {
  Q_OBJECT
 public:
  explicit TListaElenco(QWidget* genitore = nullptr);

  int count() const { return modello_.Conta(); }
  // Line i (from 0); empty out of the list.
  QString Riga(int i) const;
  // Every line, in list order.
  QStringList Righe() const;
  // The current line, -1 when none; setting it selects it alone.
  int currentRow() const;
  void setCurrentRow(int riga);
  // Where line i is drawn in the viewport.
  QRect RettangoloRiga(int i) const;

  void Aggiungi(qsizetype n, const std::function<QStringView(qsizetype)>& riga) {
    modello_.Aggiungi(n, riga);
  }
  void Svuota() { modello_.Svuota(); }

 private:
  TModelloElenco modello_;
};
