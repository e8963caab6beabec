#pragma once
// The list of a list window: its lines held as the fill gathered them, UTF-8
// side by side in large blocks, each with the number of its record
// (TRigheElenco), and shown by a list view with uniform item sizes. A line of
// 150 characters takes some 170 bytes here, where a widget item with its own
// text takes over 500, and filling or emptying the list moves a few blocks
// instead of an object per line. Only the lines on screen are turned back
// into text, when painted.

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <QStringList>

#include "common/core/OrdineElenco.h"

class TModelloElenco : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& genitore = {}) const override;
  QVariant data(const QModelIndex& indice, int ruolo) const override;

  int Conta() const { return int(righe_.Conta()); }
  QString Riga(int i) const;
  // The number of the record line i came from; 0 out of the list.
  int Numero(int i) const;
  // The lines as they stand (in list order) after the last one.
  void Aggiungi(TRigheElenco&& righe);
  void Svuota();

 private:
  TRigheElenco righe_;
};

class TListaElenco : public QListView {
  Q_OBJECT
 public:
  explicit TListaElenco(QWidget* genitore = nullptr);

  int count() const { return modello_.Conta(); }
  // Line i (from 0); empty out of the list.
  QString Riga(int i) const;
  // The number of the record line i came from; 0 out of the list.
  int Numero(int i) const { return modello_.Numero(i); }
  // Every line, in list order.
  QStringList Righe() const;
  // The current line, -1 when none; setting it selects it alone.
  int currentRow() const;
  void setCurrentRow(int riga);

  void Aggiungi(TRigheElenco&& righe) { modello_.Aggiungi(std::move(righe)); }
  void Svuota() { modello_.Svuota(); }

 private:
  TModelloElenco modello_;
};
