/*
 * Builds product and schedule records whose every field is drawn from a Caso seeded only by the
 * record number, so Prodotto(i) and Scadenza(i) depend on nothing but i and the order of the
 * draws. The pickers below (NomeProdotto, Data, Frase) take the caller's Caso and use up draws
 * from it. Scadenza draws a product number and copies that product's fields. ScriviArchivio
 * concatenates the encoded records in order and writes them in large blocks, and the two
 * ScriviArchivio* wrappers bind it to one kind of record.
 */
#pragma once
// Realistic product and schedule records for the benchmarks and the window
// renders (never for the program): varied codes, names with accents,
// producers, types, prices with a decimal comma, stocks, dates, attachments
// now and then. Record i is always the same record.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "common/core/SchedaProdotto.h"
#include "common/core/SchedaScadenza.h"

namespace Generatori {

// A small deterministic generator (splitmix64), seeded by the record number.
class Caso {
 public:
  // The seed is mixed into the starting state by a multiply and an add; the same seed always gives
  // the same sequence of Prossimo values.
  explicit Caso(std::uint64_t seme)
      : stato_(seme * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  // Each call moves the state on by a fixed step and returns a scrambled copy z of it (two
  // xor-shift-and-multiply rounds, then a last xor-shift); the state itself is never scrambled.
  std::uint64_t Prossimo() {
    std::uint64_t z = (stato_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Inclusive at both ends: the range holds massimo - minimo + 1 values and the remainder picks
  // one. For Tra(1, 12), Prossimo() % 12 is 0..11, so the result is 1..12.
  int Tra(int minimo, int massimo) {
    return minimo + int(Prossimo() % std::uint64_t(massimo - minimo + 1));
  }
  // True when a draw from 1..100 is at most percento, so Probabile(70) holds for 70 of the 100
  // outcomes; it uses up one draw whatever the result.
  bool Probabile(int percento) { return Tra(1, 100) <= percento; }
  // l must not be empty. The result refers into l, so with a braced list it must be copied or used
  // within the same expression, as callers do with assignment or toInt().
  const QString& Uno(const QStringList& l) { return l[Tra(0, int(l.size()) - 1)]; }

 private:
  std::uint64_t stato_;
};

inline const QStringList& Tipologie() {
  static const QStringList l{"Alimentari",
                             "Alimentari - Pasta e riso",
                             "Bevande",
                             "Bevande alcoliche",
                             "Latticini",
                             "Surgelati",
                             "Conserve",
                             "Cosmetici",
                             "Farmaci da banco",
                             "Integratori",
                             "Detergenti",
                             "Prodotti chimici",
                             "Igiene personale",
                             "Prodotti per l'infanzia",
                             "Panetteria e pasticceria",
                             "Salumi e formaggi"};
  return l;
}

inline QString NomeProdotto(Caso& c) {
  static const QStringList nomi{"Caffè macinato",
                                "Parmigiano Reggiano 24 mesi",
                                "Olio extravergine d'oliva",
                                "Crema idratante viso",
                                "Acqua minerale naturale",
                                "Yogurt greco bianco",
                                "Tè verde in foglie",
                                "Birra artigianale ambrata",
                                "Sciroppo per la tosse",
                                "Candeggina profumata",
                                "Passata di pomodoro",
                                "Mozzarella di bufala",
                                "Prosciutto crudo stagionato",
                                "Latte intero a lunga conservazione",
                                "Biscotti al burro",
                                "Shampoo delicato",
                                "Gelato alla nocciola",
                                "Succo di mela",
                                "Pane carasau",
                                "Vino rosso riserva",
                                "Crème brûlée",
                                "Salsa di soia",
                                "Farina tipo 00",
                                "Riso Carnaroli",
                                "Detersivo per piatti",
                                "Acido citrico",
                                "Vitamina C effervescente",
                                "Omogeneizzato alla frutta",
                                "Cioccolato fondente 70%",
                                "Liquore alla liquirizia"};
  // Three of the twelve formats are empty, so about one name in four gets no size; the format draw
  // is taken either way.
  static const QStringList formati{"250 g",      "500 g", "1 kg",   "1 l",
                                   "0,75 l",     "33 cl", "100 ml", "confezione da 6",
                                   "10 bustine", "",      "",       ""};
  QString n = c.Uno(nomi);
  const QString& f = c.Uno(formati);
  if (!f.isEmpty()) n += QLatin1Char(' ') + f;
  return n;
}

inline const QStringList& Produttori() {
  static const QStringList l{"Fattorie Bianchi S.r.l.",    "Oleificio Rossi",
                             "Caseificio Valle Verde",     "Laboratori Ferretti S.p.A.",
                             "Distillerie Marini",         "Cosmetica Leone",
                             "Torrefazione Galli & Figli", "Pastificio dell'Aquila",
                             "Birrificio Monte Cervo",     "Chimica Ponente",
                             "Dolciaria Santoro",          "Acque della Sorgente Alta",
                             "Salumificio Bergamini",      "Farmaceutici Orsini",
                             "Conservificio Marè"};
  return l;
}

inline QString Data(Caso& c, int annoMinimo, int annoMassimo) {
  return QStringLiteral("%1/%2/%3")
      .arg(c.Tra(1, 28), 2, 10, QChar('0'))
      .arg(c.Tra(1, 12), 2, 10, QChar('0'))
      .arg(c.Tra(annoMinimo, annoMassimo));
}

// The sign is taken off first so the remainder is never negative: -12345 gives "-123,45" and 5
// gives "0,05".
inline QString Importo(std::int64_t centesimi) {
  const QString segno = centesimi < 0 ? QStringLiteral("-") : QString();
  if (centesimi < 0) centesimi = -centesimi;
  return segno + QString::number(centesimi / 100) + QLatin1Char(',') +
         QStringLiteral("%1").arg(int(centesimi % 100), 2, 10, QChar('0'));
}

// Appends words, one space apart, until the text reaches a length drawn from minimo..massimo, then
// cuts it to exactly that length, so the last word may end halfway. Upper-casing s[0] needs a
// length of at least 1; callers pass a minimo of 10 or 20.
inline QString Frase(Caso& c, int minimo, int massimo) {
  static const QStringList parole{
      "prodotto",   "conservare",    "in",        "luogo",        "fresco",
      "e",          "asciutto",      "lontano",   "da",           "fonti",
      "di",         "calore",        "consumare", "entro",        "tre",
      "giorni",     "dall'apertura", "lotto",     "confezionato", "atmosfera",
      "protettiva", "può",           "contenere", "tracce",       "frutta",
      "a",          "guscio",        "qualità",   "superiore",    "origine",
      "italiana",   "ingredienti",   "naturali",  "senza",        "glutine",
      "è",          "già",           "città"};
  QString s;
  const int lunghezza = c.Tra(minimo, massimo);
  while (s.size() < lunghezza) {
    if (!s.isEmpty()) s += QLatin1Char(' ');
    s += c.Uno(parole);
  }
  s[0] = s[0].toUpper();
  return s.left(lunghezza);
}

// The draws follow a fixed order, so adding, removing or moving one changes every later field of
// every record.
inline TSchedaProdotto Prodotto(int i) {
  Caso c(std::uint64_t(i) + 1);
  TSchedaProdotto p;
  // Seven codes in ten are ART- and i in six digits (i = 42 gives ART-000042), which no other
  // record shares; the PRD codes, from a random number and letter, may repeat.
  p.Codice =
      c.Probabile(70)
          ? QStringLiteral("ART-%1").arg(i, 6, 10, QChar('0'))
          : QStringLiteral("PRD%1-%2").arg(c.Tra(100, 99999)).arg(QChar(u'A' + c.Tra(0, 25)));
  p.Tipologia = c.Uno(Tipologie());
  p.NomeProdotto = NomeProdotto(c);
  p.Produttore = c.Uno(Produttori());
  p.DataScadenza = c.Probabile(85) ? Data(c, 2025, 2029) : QString();
  p.Descrizione = Frase(c, 20, 160);
  p.Fornitore = QStringLiteral("Ingrosso ") + c.Uno(Produttori());
  p.Recapito = c.Probabile(50)
                   ? QStringLiteral("tel. 0%1 %2").arg(c.Tra(10, 99)).arg(c.Tra(100000, 9999999))
                   : QStringLiteral("ordini%1@fornitore.it").arg(c.Tra(1, 300));
  p.DataAcquisto = Data(c, 2023, 2026);
  const std::int64_t costo = c.Tra(5, 25000);  // cents
  // One stock in twenty is negative, and Valore follows it: cost 250 and stock -3 give
  // Importo(-750) = "-7,50".
  const int giacenza = c.Probabile(5) ? -c.Tra(1, 20) : c.Tra(0, 600);
  p.Costo = Importo(costo);
  p.Giacenza = QString::number(giacenza);
  p.Valore = Importo(costo * giacenza);
  p.Documento = QStringLiteral("Fattura n. %1/%2").arg(c.Tra(1, 2000)).arg(c.Tra(2023, 2026));
  p.ModalitaOrdine =
      c.Uno({"Ordine telefonico", "E-mail", "Portale web del fornitore", "Agente di zona", ""});
  // The markup of 10..120 percent is truncated to whole cents: cost 1000 at 25 gives 1250.
  const std::int64_t prezzo = costo + costo * c.Tra(10, 120) / 100;
  const int iva = c.Uno({"4", "10", "22", "22", "22", "5", "0"}).toInt();
  p.Prezzo = Importo(prezzo);
  p.PercIva = QString::number(iva);
  // VAT is rounded half up to the cent by adding 50 before dividing: 999 at 22 gives (21978 + 50)
  // / 100 = 220, so PrezzoConIva is "12,19".
  p.PrezzoConIva = Importo(prezzo + (prezzo * iva + 50) / 100);
  p.Collocazione = QStringLiteral("Scaffale %1%2, ripiano %3")
                       .arg(QChar(u'A' + c.Tra(0, 11)))
                       .arg(c.Tra(1, 9))
                       .arg(c.Tra(1, 6));
  p.Sottoscorta = QString::number(c.Tra(0, 50));
  if (c.Probabile(40)) {
    p.Altezza = QStringLiteral("%1 cm").arg(c.Tra(2, 60));
    p.Larghezza = QStringLiteral("%1 cm").arg(c.Tra(2, 60));
    p.Lunghezza = QStringLiteral("%1 cm").arg(c.Tra(2, 60));
    p.Confezione = QStringLiteral("Scatola da %1").arg(c.Tra(1, 48));
  }
  if (c.Probabile(30)) p.Note = Frase(c, 10, 250);
  // File02 is drawn only inside File01's branch, so no record has the second attachment without
  // the first.
  if (c.Probabile(20)) {
    p.File01 = QStringLiteral("/Users/negozio/Documenti/Schede tecniche/%1.pdf").arg(p.Codice);
    p.DescFile01 = QStringLiteral("Scheda tecnica");
    if (c.Probabile(40)) {
      p.File02 =
          QStringLiteral("/Users/negozio/Documenti/Certificati/%1 - analisi.pdf").arg(p.Codice);
      p.DescFile02 = QStringLiteral("Certificato di analisi");
    }
  }
  if (c.Probabile(5)) {
    p.Cartella = QStringLiteral("/Users/negozio/Documenti/Fornitori/") + p.Produttore;
    p.CartellaDesc = QStringLiteral("Documenti del produttore");
  }
  return p;
}

// A seed offset keeps Scadenza(i) from replaying Prodotto(i)'s draws; the copied product is
// rebuilt by Prodotto from its own number.
inline TSchedaScadenza Scadenza(int i, int anno = 2026) {
  Caso c(std::uint64_t(i) + 0x5CADull);
  const TSchedaProdotto p = Prodotto(c.Tra(0, 99999));
  TSchedaScadenza s;
  const int mese = c.Tra(1, 12);
  // The day never passes 28, so the three parts name a real date in any month before
  // ComponiDataScadenza's result is dereferenced.
  s.Giorno = QStringLiteral("%1").arg(c.Tra(1, 28), 2, 10, QChar('0'));
  s.Mese = NomeMese(mese);
  s.Anno = QString::number(anno);
  s.DataScadenza = *ComponiDataScadenza(s.Giorno, s.Mese, s.Anno);
  s.Ore = QStringLiteral("%1").arg(c.Tra(0, 23), 2, 10, QChar('0'));
  s.Minuti = QStringLiteral("%1").arg(c.Tra(0, 11) * 5, 2, 10, QChar('0'));
  s.OraScadenza = ComponiOraScadenza(s.Ore, s.Minuti);
  s.GiorniPreavviso = QString::number(c.Uno({"0", "3", "7", "15", "30", "60"}).toInt());
  s.Codice = p.Codice;
  s.NomeProdotto = p.NomeProdotto;
  s.Produttore = p.Produttore;
  s.Tipologia = p.Tipologia;  // cut at 30 by the record
  s.Fornitore = p.Fornitore;
  s.Recapito = p.Recapito;
  s.Documento = p.Documento;
  s.DataAcquisto = p.DataAcquisto;
  s.Costo = p.Costo;
  s.Collocazione = p.Collocazione;
  s.Causale = c.Uno({"Scadenza lotto", "Fine validità del prodotto", "Richiamo del produttore",
                     "Confezione danneggiata", "Termine minimo di conservazione"});
  s.Descrizione = p.Descrizione;
  s.PrezzoConIva = p.PrezzoConIva;
  s.Giacenza = p.Giacenza;
  if (c.Probabile(25)) s.Note = Frase(c, 10, 200);
  s.DaSmaltire = TestoFlag(c.Probabile(20));
  s.Pagato = TestoFlag(c.Probabile(60));
  return s;
}

// Writes `quanti` records made by `record(i)`, i from 0, straight into a new
// file (no lock, no flush per record: this is set-up, not a save).
inline void ScriviArchivio(const QString& percorso, int quanti,
                           const std::function<QByteArray(int)>& record) {
  // Opening truncates, so quanti = 0 still leaves the file empty; a failed open or a short write
  // throws, and the file closes when f goes out of scope.
  QFile f(percorso);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("cannot write " + percorso.toStdString());
  QByteArray blocco;
  for (int i = 0; i < quanti; ++i) {
    blocco += record(i);
    // Records pile up until the block reaches 4 MB (4 << 20 bytes); the last, smaller block is
    // written after the final record.
    if (blocco.size() >= (4 << 20) || i + 1 == quanti) {
      if (f.write(blocco) != blocco.size())
        throw std::runtime_error("write failed: " + percorso.toStdString());
      blocco.clear();
    }
  }
}

inline void ScriviArchivioProdotti(const QString& percorso, int quanti) {
  ScriviArchivio(percorso, quanti, [](int i) { return Prodotto(i).Codifica(); });
}

inline void ScriviArchivioScadenze(const QString& percorso, int quanti, int anno = 2026) {
  ScriviArchivio(percorso, quanti, [anno](int i) { return Scadenza(i, anno).Codifica(); });
}

}  // namespace Generatori
