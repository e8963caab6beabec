#pragma once
// Schedule records for the grid tests: every field has a text of its own,
// so a column showing the wrong field cannot go unnoticed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/core/SchedaScadenza.h"
#include "common/ui/Griglia.h"
#include "tests/harness/Harness.h"

// A record expiring on `data` ("dd/mm/yyyy") at `ora` ("hh:mm").
inline TSchedaScadenza Scheda(const QString& data, const QString& ora, const QString& codice,
                              const QString& preavviso = QStringLiteral("0")) {
  TSchedaScadenza s;
  s.Giorno = data.left(2);
  s.Mese = NomeMese(data.mid(3, 2));
  s.Anno = data.right(4);
  s.DataScadenza = data;
  s.Ore = ora.left(2);
  s.Minuti = ora.right(2);
  s.OraScadenza = ora;
  s.GiorniPreavviso = preavviso;
  s.Codice = codice;
  s.NomeProdotto = "Nome " + codice;
  s.Produttore = "Produttore " + codice;
  s.Tipologia = "Tipo " + codice;
  s.Fornitore = "Fornitore " + codice;
  s.Recapito = "Recapito " + codice;
  s.Documento = "Fattura " + codice;
  s.DataAcquisto = "01/02/2026";
  s.Costo = "1,50";
  s.Collocazione = "Scaffale " + codice;
  s.Causale = "Causale " + codice;
  s.Descrizione = "Descrizione " + codice;
  s.PrezzoConIva = "2,44";
  s.Giacenza = "7";
  s.Note = "Note " + codice;
  s.DaSmaltire = kSi;
  s.Pagato = kNo;
  return s;
}

inline void ScriviSchede(const QString& percorso, const QList<TSchedaScadenza>& schede) {
  QByteArray dati;
  for (const TSchedaScadenza& s : schede) dati += s.Codifica();
  ScriviFile(percorso, dati);
}

// The row a grid should show for `s`, listed as number `n`; with the key
// column for the dated grids.
inline QStringList RigaAttesa(const TSchedaScadenza& s, int n, bool codice) {
  QStringList r{QString::number(n), s.DataScadenza, s.OraScadenza,  s.Codice,   s.NomeProdotto,
                s.Produttore,       s.Tipologia,    s.Fornitore,    s.Recapito, s.Documento,
                s.DataAcquisto,     s.Costo,        s.Collocazione, s.Causale,  s.Descrizione,
                s.PrezzoConIva,     s.Giacenza,     s.DaSmaltire,   s.Pagato,   s.Note};
  if (codice) r << s.DataScadenza.mid(3, 2) + s.Giorno + s.Ore + s.Minuti;
  return r;
}

inline QStringList Riga(const TModelloGriglia& g, int r) {
  QStringList celle;
  for (int c = 0; c < g.columnCount(); ++c) celle << g.Cella(c, r);
  return celle;
}

inline QStringList Colonna(const TModelloGriglia& g, int c) {
  QStringList celle;
  for (int r = 0; r < g.rowCount(); ++r) celle << g.Cella(c, r);
  return celle;
}
