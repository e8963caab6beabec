/*
 * Settings and fills for the schedule grids. ImpostazioniGrigliaScadenze builds each grid type's
 * banner, columns, export titles and help page. The archive fill copies records through
 * RiempiDaArchivio. The day, month and imminent fills append qualifying records through
 * TRigheScadenze, numbered as they are listed, and then sort them by CodiceUnivoco; for the
 * imminent grid the code is prefixed by the year.
 */
#include "schedule/RiempimentoGriglie.h"

#include <algorithm>
#include <array>

#include "common/core/GriglieScadenze.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/SchedaScadenza.h"
#include "common/core/Testo.h"
#include "common/ui/Griglia.h"

namespace {

// Cells of a dated row: N. at 0, the record fields at 1 to 19 and CodiceUnivoco at 20, which is
// also the sort column.
constexpr int kColonneDatate = 21;
constexpr int kColonnaCodice = 20;

// The archive grid has 20 columns and uses the name colCodice for its Tipologia column. The other
// grids name that column colCodArt and add colCodice for CodiceUnivoco at index 20.
QList<ColonnaGriglia> Colonne(TipoGrigliaScadenze tipo) {
  const bool archivio = tipo == TipoGrigliaScadenze::Archivio;
  const bool imminenti = tipo == TipoGrigliaScadenze::Imminenti;
  QList<ColonnaGriglia> c = {
      {"colNum", "N.", 60, true},
      {"colData", "Data scadenza", 150, true},
      {"colOraApp", "Ora scadenza", 150, true},
      {"colPagatore", "Codice articolo", 200, true},
      {"colCodFisc", "Nome prodotto", 250, true},
      {"colRecapito", "Produttore", 250, true},
      {archivio ? "colCodice" : "colCodArt", "Tipologia", 250, true},
      {"colTipologia", "Fornitore", 250, true},
      {"colMarca", "Recapito preferenziale", 200, true},
      {"colDescrizione", "Estremi documento di acquisto", archivio ? 250 : 300, true},
      {"colAccessori", "Data acquisto", archivio ? 120 : 150, true},
      {"colFornitore", "Costo", 180, true},
      {"colBeneficiario", "Collocazione in magazzino", 300, true},
      {"colDettagli", "Causale scadenza", 300, true},
      {"colOfficina", "Descrizione prodotto", 300, false},
      {"colCosto", "Prezzo IVA inclusa", 180, false},
      {"colContatto", "Giacenza", archivio || imminenti ? 120 : 150, false},
      {"colDaConfermare", "Merce da smaltire", archivio ? 180 : 150, false},
      {"colEffettuata", "Pagamento effettuato", archivio ? 180 : 150, false},
      {"colNote", "Note", imminenti ? 300 : 350, true},
  };
  if (!archivio) c.append({"colCodice", "Codice univoco", 150, false});
  return c;
}

// The title cells of the export: the headers of grid columns 1 to N with
// widths of their own; the cost, the price with VAT and the stock are
// numbers, the other columns texts (dates, times, codes keep their text).
QList<ColonnaExcel> Titoli(const QList<ColonnaGriglia>& colonne, bool archivio) {
  // Grid column numbers, compared with k + 1: k = 10 is column 11, Costo; 15 and 16 are Prezzo IVA
  // inclusa and Giacenza.
  static constexpr std::array<int, 3> kNumeri = {11, 15, 16};
  // Export widths for grid columns 1 to 20, or 1 to 19 for the archive, which has no code column;
  // column 0, N., gets no title.
  static constexpr std::array<int, 20> kDatate = {150, 150, 200, 250, 250, 250, 250, 200, 300, 150,
                                                  180, 300, 300, 300, 180, 150, 150, 150, 350, 150};
  static constexpr std::array<int, 19> kArchivio = {150, 150, 200, 250, 250, 250, 250,
                                                    250, 300, 180, 180, 300, 300, 300,
                                                    180, 150, 180, 180, 350};
  QList<ColonnaExcel> t;
  const int n = archivio ? int(kArchivio.size()) : int(kDatate.size());
  for (int k = 0; k < n; ++k) {
    const bool numero = std::find(kNumeri.begin(), kNumeri.end(), k + 1) != kNumeri.end();
    t.append({colonne[k + 1].intestazione, archivio ? kArchivio[size_t(k)] : kDatate[size_t(k)],
              numero ? TipoColonnaExcel::Numero : TipoColonnaExcel::Testo});
  }
  return t;
}

// Writes records into the grid's rows: "N.", the fields of columns 1 to 19
// and, where the grid has it, CodiceUnivoco.
class TRigheScadenze {
 public:
  // An archive grid has 20 columns, so celle_ is 20 and the code cell is never written; dated
  // grids give 21.
  explicit TRigheScadenze(TModelloGriglia& griglia)
      : griglia_(griglia), celle_(std::min(griglia.columnCount(), kColonneDatate)) {}

  // From a decoded record.
  void Imposta(int riga, const TSchedaScadenza& s, int numero) {
    // Ten UTF-16 units hold the decimal digits of any positive int; CifreDecimali's result is used
    // as the length.
    char16_t cifre[10];
    std::array<QStringView, kColonneDatate> celle;
    celle[0] = QStringView(cifre, CifreDecimali(numero, cifre));
    for (size_t k = 0; k < kCampiGrigliaScadenze.size(); ++k)
      celle[k + 1] = s.*(CampiScadenza[size_t(kCampiGrigliaScadenze[k])].Membro);
    // The code is kept in the member codice_ because celle holds only views: a local QString would
    // be gone at the end of this block, before ImpostaRiga reads the cell.
    if (celle_ > kColonnaCodice) {
      codice_ = CodiceUnivoco(s);
      celle[kColonnaCodice] = codice_;
    }
    griglia_.ImpostaRiga(riga, celle.data(), celle_);
  }

  void Aggiungi(const TSchedaScadenza& s, int numero) {
    const int riga = griglia_.rowCount();
    griglia_.SetRowCount(riga + 1);
    Imposta(riga, s, numero);
  }

 private:
  TModelloGriglia& griglia_;
  const int celle_;
  QString codice_;
};

// The dated grids' fill: the records of the year's file that `elenca`
// lists, in file order, numbered as they are listed, then sorted.
template <class Regola>
std::optional<Guasto> RiempiDatata(TModelloGriglia& griglia, const QString& anno, Regola elenca) {
  SospensioneGriglia sospesa(griglia);
  // Emptied first, so a failed read leaves only the rows read before the fault.
  griglia.SetRowCount(0);
  const std::optional<Guasto> guasto = Tenta([&] {
    TArchivio archivio = ApriArchivioScadenzeLettura(PercorsoAnno(anno));
    TRigheScadenze righe(griglia);
    int elencate = 0;
    // The file's record number is ignored: N. counts listed records, so if only the 3rd and 7th
    // records qualify, they show 1 and 2.
    PerOgniScheda<TSchedaScadenza>(archivio, [&](const TSchedaScadenza& s, int) {
      if (elenca(s)) righe.Aggiungi(s, ++elencate);
    });
    archivio.Chiudi();
  });
  // Sorted even after a fault, so partial rows are sorted as well.
  StringGridSort(griglia, kColonnaCodice);
  return guasto;
}

}  // namespace

TImpostazioniGriglia ImpostazioniGrigliaScadenze(TipoGrigliaScadenze tipo) {
  struct Propri {
    const char *banner, *file, *foglio;
  };
  // Indexed by the enum's value, so these rows must follow the order of TipoGrigliaScadenze.
  static constexpr Propri kPropri[] = {
      {"banner-imminenti", "Scadenze_Imminenti.xls", "Scadenze imminenti"},
      {"banner-giorno", "Scadenze_Giornaliere.xls", "Scadenze del giorno"},
      {"banner-mese", "Scadenze_Mensili.xls", "Scadenze del mese"},
      {"banner-esporta", "Scadenze_Articoli.xls", "Scadenze Articoli"},
  };
  const Propri& p = kPropri[int(tipo)];
  const bool archivio = tipo == TipoGrigliaScadenze::Archivio;
  TImpostazioniGriglia g;
  g.banner = QStringLiteral(":/img/schedule/%1.svg").arg(QLatin1String(p.banner));
  g.colonne = Colonne(tipo);
  g.fileEsportazione = QString::fromUtf8(p.file);
  g.foglio = QString::fromUtf8(p.foglio);
  g.titoli = Titoli(g.colonne, archivio);
  g.guida = archivio ? QStringLiteral("scadenze-esportazione") : QStringLiteral("scadenze-griglie");
  return g;
}

std::optional<Guasto> RiempiScadenzario(TModelloGriglia& griglia, const QString& percorso) {
  // The record's bytes straight into the grid (no key column).
  static const auto kCampi = TModelloGriglia::CampiRecord(CampiScadenza, kCampiGrigliaScadenze);
  return RiempiDaArchivio(
      griglia, [&percorso] { return ApriArchivioScadenzeLettura(Trim(percorso)); }, kCampi);
}

std::optional<Guasto> RiempiGiornaliere(TModelloGriglia& griglia, const QString& testoData) {
  // The file is that of the chosen date's year; a record qualifies when ScadenzaDelGiorno accepts
  // it for that date.
  return RiempiDatata(griglia, AnnoData(testoData), [&testoData](const TSchedaScadenza& s) {
    return ScadenzaDelGiorno(s, testoData);
  });
}

std::optional<Guasto> RiempiMensili(TModelloGriglia& griglia, const QString& testoData) {
  const TRegolaMese regola(testoData);
  // The same TRegolaMese names the year's file and, as the callable, decides each record.
  return RiempiDatata(griglia, regola.Anno(), regola);
}

TEsitoImminenti RiempiImminenti(TModelloGriglia& griglia, const QDate& oggi) {
  SospensioneGriglia sospesa(griglia);
  griglia.SetRowCount(0);
  TRigheScadenze righe(griglia);
  // One key per appended row, in the same order: the year padded to four digits, then
  // CodiceUnivoco. Year 2025 gives "2025" followed by the code, so rows sort by year and then by
  // code.
  QStringList chiavi;
  int elencate = 0;
  const TEsitoImminenti esito =
      ScansioneImminenti(oggi, [&](const TSchedaScadenza& s, int anno, int) {
        righe.Aggiungi(s, ++elencate);
        chiavi.append(QStringLiteral("%1").arg(anno, 4, 10, QLatin1Char('0')) + CodiceUnivoco(s));
      });
  // Sorted after the scan with the keys, whatever the scan found; esito carries its faults back to
  // the caller.
  OrdinaGriglia(griglia, chiavi);
  return esito;
}
