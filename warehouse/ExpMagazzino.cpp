#include "warehouse/ExpMagazzino.h"

#include <array>

#include "common/core/SchedaProdotto.h"
#include "common/ui/Griglia.h"

TfrmExpMagazzino* frmExpMagazzino = nullptr;

namespace {

// The grid's columns after "N.": name, header, width and read-only in the
// grid; title, width and kind in the file (the amounts and quantities are
// numbers, the rest texts: codes, dates and sizes keep their text); the
// record field shown, by its place in the record. The description comes
// before the expiry date and the stock before the cost; the minimum stock and
// the attachments are not shown.
constexpr auto T = TipoColonnaExcel::Testo;
constexpr auto N = TipoColonnaExcel::Numero;
struct Colonna {
  const char* nome;
  const char* intestazione;
  int larghezza;
  bool solaLettura;
  const char* titolo;
  int larghezzaFile;
  TipoColonnaExcel tipo;
  int campo;
};
constexpr std::array<Colonna, 23> kColonne = {{
    {"colCodice", "Codice articolo", 150, true, "Codice articolo", 250, T, 0},
    {"colTipologia", "Tipologia", 180, true, "Tipologia", 250, T, 1},
    {"colMarca", "Nome prodotto", 200, true, "Nome prodotto", 250, T, 2},
    {"colModello", "Produttore", 200, true, "Produttore", 250, T, 3},
    {"colDescrizione", "Descrizione", 350, true, "Descrizione", 400, T, 5},
    {"colAccessori", "Data scadenza", 120, false, "Data scadenza", 200, T, 4},
    {"colFornitore", "Fornitore", 200, true, "Fornitore", 250, T, 6},
    {"colRecapiti", "Recapito preferenziale", 250, true, "Recapito preferenziale", 250, T, 7},
    {"colData", "Data acquisto", 120, true, "Data acquisto", 200, T, 8},
    {"colDocumento", "Estremi documento di acquisto", 350, true, "Estremi documento acquisto", 350,
     T, 11},
    {"colOrdine", "Modalità ordine merce", 250, true, "Modalità ordine merce", 350, T, 12},
    {"colGiacenza", "Giacenza", 100, true, "Giacenza", 200, N, 17},
    {"colCosto", "Costo", 100, true, "Costo", 220, N, 9},
    {"colValore", "Valore", 100, true, "Valore", 220, N, 10},
    {"colPrezzo", "Prezzo senza IVA", 100, true, "Prezzo senza IVA", 220, N, 13},
    {"colPercIva", "Perc. IVA", 100, true, "Perc. IVA", 150, N, 14},
    {"colPrezzo_con_Iva", "Prezzo con IVA", 100, true, "Prezzo con IVA", 220, N, 15},
    {"colCollocazione", "Collocazione in magazzino", 300, true, "Collocazione in magazzino", 350, T,
     16},
    {"colConsumo", "Altezza", 200, false, "Altezza", 220, T, 19},
    {"colAderenza", "Larghezza", 200, false, "Larghezza", 220, T, 20},
    {"colRumore", "Lunghezza", 200, false, "Lunghezza", 220, T, 21},
    {"colOnde", "Confezione", 200, false, "Confezione", 250, T, 22},
    {"colNote", "Note", 350, true, "Note", 400, T, 23},
}};

QList<ColonnaGriglia> ColonneGriglia() {
  QList<ColonnaGriglia> c = {{"colNum", "N.", 60, true}};
  for (const Colonna& k : kColonne)
    c.append(
        {QString::fromUtf8(k.nome), QString::fromUtf8(k.intestazione), k.larghezza, k.solaLettura});
  return c;
}

QList<ColonnaExcel> TitoliFile() {
  QList<ColonnaExcel> t;
  for (const Colonna& k : kColonne)
    t.append({QString::fromUtf8(k.titolo), k.larghezzaFile, k.tipo});
  return t;
}

constexpr std::array<int, kColonne.size()> kCampiMostrati = [] {
  std::array<int, kColonne.size()> c{};
  for (std::size_t k = 0; k < kColonne.size(); ++k) c[k] = kColonne[k].campo;
  return c;
}();

}  // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner)
    : TFinestraGriglia(owner,
                       {QStringLiteral(":/img/warehouse/banner-esporta.svg"), ColonneGriglia(),
                        QStringLiteral("Magazzino.xls"), QStringLiteral("Magazzino Prodotti"),
                        TitoliFile(), QStringLiteral("esportazione")}) {
  Ui::TfrmExpMagazzino::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpMagazzino::FormShow() {
  static const auto kCampi = TModelloGriglia::CampiRecord(CampiProdotto, kCampiMostrati);
  // The grid keeps the rows read before a failure.
  FineRiempimento(RiempiDaArchivio(Griglia(), ApriArchivioProdottiLettura, kCampi));
}
