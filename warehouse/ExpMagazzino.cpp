#include "warehouse/ExpMagazzino.h"

#include <array>
#include <vector>

#include "common/core/SchedaProdotto.h"
#include "common/core/Testo.h"
#include "common/ui/Griglia.h"

TfrmExpMagazzino* frmExpMagazzino = nullptr;

namespace {

const QList<ColonnaGriglia> kColonne = {
    {"colNum", "N.", 60, true},
    {"colCodice", "Codice articolo", 150, true},
    {"colTipologia", "Tipologia", 180, true},
    {"colMarca", "Nome prodotto", 200, true},
    {"colModello", "Produttore", 200, true},
    {"colDescrizione", "Descrizione", 350, true},
    {"colAccessori", "Data scadenza", 120, false},
    {"colFornitore", "Fornitore", 200, true},
    {"colRecapiti", "Recapito preferenziale", 250, true},
    {"colData", "Data acquisto", 120, true},
    {"colDocumento", "Estremi documento di acquisto", 350, true},
    {"colOrdine", "Modalità ordine merce", 250, true},
    {"colGiacenza", "Giacenza", 100, true},
    {"colCosto", "Costo", 100, true},
    {"colValore", "Valore", 100, true},
    {"colPrezzo", "Prezzo senza IVA", 100, true},
    {"colPercIva", "Perc. IVA", 100, true},
    {"colPrezzo_con_Iva", "Prezzo con IVA", 100, true},
    {"colCollocazione", "Collocazione in magazzino", 300, true},
    {"colConsumo", "Altezza", 200, false},
    {"colAderenza", "Larghezza", 200, false},
    {"colRumore", "Lunghezza", 200, false},
    {"colOnde", "Confezione", 200, false},
    {"colNote", "Note", 350, true},
};

// The title cells of the file, for grid columns 1 to 23.
const QList<ColonnaExcel> kTitoli = {
    {"Codice articolo", 250},
    {"Tipologia", 250},
    {"Nome prodotto", 250},
    {"Produttore", 250},
    {"Descrizione", 400},
    {"Data scadenza", 200},
    {"Fornitore", 250},
    {"Recapito preferenziale", 250},
    {"Data acquisto", 200},
    {"Estremi documento acquisto", 350},
    {"Modalità ordine merce", 350},
    {"Giacenza", 200},
    {"Costo", 220},
    {"Valore", 220},
    {"Prezzo senza IVA", 220},
    {"Perc. IVA", 150},
    {"Prezzo con IVA", 220},
    {"Collocazione in magazzino", 350},
    {"Altezza", 220},
    {"Larghezza", 220},
    {"Lunghezza", 220},
    {"Confezione", 250},
    {"Note", 400},
};

// The record fields of columns 1 to 23, by their place in the record. The
// description comes before the expiry date and the stock before the cost;
// the minimum stock and the attachments are not shown.
constexpr std::array<int, 23> kCampiMostrati = {0,  1,  2,  3,  5,  4,  6,  7,  8,  11, 12, 17,
                                                9,  10, 13, 14, 15, 16, 19, 20, 21, 22, 23};

constexpr size_t kSpazioRiga = [] {
  size_t n = 12;  // the record number
  for (int campo : kCampiMostrati) n += size_t(CampiProdotto[campo].Larghezza);
  return n;
}();

}  // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner)
    : TFinestraGriglia(
          owner,
          {QStringLiteral(":/img/warehouse/banner-esporta.svg"), kColonne,
           QStringLiteral("Magazzino.xls"), QStringLiteral("Magazzino Prodotti"), kTitoli,
           QStringLiteral("esportazione")}) {
  Ui::TfrmExpMagazzino::setupUi(this);
  ImpostaCornice(*this, panContainer);
}

void TfrmExpMagazzino::FormShow() {
  TModelloGriglia& griglia = Griglia();
  SospensioneGriglia sospesa(griglia);
  griglia.SetRowCount(0);
  try {
    TArchivio archivio = ApriArchivioProdottiLettura();
    const int quanti = archivio.Conta();
    if (quanti == 0) return;
    griglia.SetRowCount(quanti);
    // Each row is decoded straight into one buffer, its cells side by side.
    std::vector<char16_t> testo(kSpazioRiga);
    std::array<quint32, kCampiMostrati.size() + 1> fini;
    for (int n = 1; n <= quanti; ++n) {
      const char* record = archivio.LeggiVista(n).data();
      quint32 fine = quint32(CifreDecimali(n, testo.data()));
      fini[0] = fine;
      for (size_t k = 0; k < kCampiMostrati.size(); ++k) {
        const auto& campo = CampiProdotto[kCampiMostrati[k]];
        fine += quint32(LeggiCampoIn(record + campo.Offset, campo.Larghezza, testo.data() + fine));
        fini[k + 1] = fine;
      }
      griglia.ImpostaRiga(n - 1, QStringView(testo.data(), fine), fini.data(), int(fini.size()));
    }
    archivio.Chiudi();
  } catch (const std::exception&) {
    // The rows filled so far stay, the others stay empty, and no message.
  }
}
