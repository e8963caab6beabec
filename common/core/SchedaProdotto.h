#pragma once
// The product record: 32 fixed-width text fields, 4,874 bytes, in the product
// file "Magazzino.pro" of the program folder.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

#include "common/core/Archivio.h"
#include "common/core/Campi.h"

struct TSchedaProdotto {
  static constexpr int Dimensione = 4874;

  QString Codice, Tipologia, NomeProdotto, Produttore, DataScadenza, Descrizione, Fornitore,
      Recapito, DataAcquisto, Costo, Valore, Documento, ModalitaOrdine, Prezzo, PercIva,
      PrezzoConIva, Collocazione, Giacenza, Sottoscorta, Altezza, Larghezza, Lunghezza, Confezione,
      Note, File01, File02, File03, DescFile01, DescFile02, DescFile03, Cartella, CartellaDesc;

  // The 4,874 bytes of the record.
  QByteArray Codifica() const;
  // Every field read and trimmed; throws std::invalid_argument when `dati` is
  // shorter than a record.
  static TSchedaProdotto Decodifica(const QByteArray& dati);
  static TSchedaProdotto Decodifica(QByteArrayView dati);
  // The same into an existing record, reusing its memory: the cheap way to
  // scan a file record after record.
  static void Decodifica(QByteArrayView dati, TSchedaProdotto& destinazione);

  bool operator==(const TSchedaProdotto&) const = default;
};

// The fields in record order, for loading and saving the card's controls.
inline constexpr std::array<TCampo<TSchedaProdotto>, 32> CampiProdotto{{
    {"Codice", 0, 30, &TSchedaProdotto::Codice},
    {"Tipologia", 31, 250, &TSchedaProdotto::Tipologia},
    {"NomeProdotto", 282, 250, &TSchedaProdotto::NomeProdotto},
    {"Produttore", 533, 250, &TSchedaProdotto::Produttore},
    {"DataScadenza", 784, 250, &TSchedaProdotto::DataScadenza},
    {"Descrizione", 1035, 250, &TSchedaProdotto::Descrizione},
    {"Fornitore", 1286, 250, &TSchedaProdotto::Fornitore},
    {"Recapito", 1537, 50, &TSchedaProdotto::Recapito},
    {"DataAcquisto", 1588, 50, &TSchedaProdotto::DataAcquisto},
    {"Costo", 1639, 15, &TSchedaProdotto::Costo},
    {"Valore", 1655, 15, &TSchedaProdotto::Valore},
    {"Documento", 1671, 250, &TSchedaProdotto::Documento},
    {"ModalitaOrdine", 1922, 250, &TSchedaProdotto::ModalitaOrdine},
    {"Prezzo", 2173, 15, &TSchedaProdotto::Prezzo},
    {"PercIva", 2189, 2, &TSchedaProdotto::PercIva},
    {"PrezzoConIva", 2192, 15, &TSchedaProdotto::PrezzoConIva},
    {"Collocazione", 2208, 250, &TSchedaProdotto::Collocazione},
    {"Giacenza", 2459, 15, &TSchedaProdotto::Giacenza},
    {"Sottoscorta", 2475, 15, &TSchedaProdotto::Sottoscorta},
    {"Altezza", 2491, 30, &TSchedaProdotto::Altezza},
    {"Larghezza", 2522, 30, &TSchedaProdotto::Larghezza},
    {"Lunghezza", 2553, 30, &TSchedaProdotto::Lunghezza},
    {"Confezione", 2584, 30, &TSchedaProdotto::Confezione},
    {"Note", 2615, 250, &TSchedaProdotto::Note},
    {"File01", 2866, 250, &TSchedaProdotto::File01},
    {"File02", 3117, 250, &TSchedaProdotto::File02},
    {"File03", 3368, 250, &TSchedaProdotto::File03},
    {"DescFile01", 3619, 250, &TSchedaProdotto::DescFile01},
    {"DescFile02", 3870, 250, &TSchedaProdotto::DescFile02},
    {"DescFile03", 4121, 250, &TSchedaProdotto::DescFile03},
    {"Cartella", 4372, 250, &TSchedaProdotto::Cartella},
    {"CartellaDesc", 4623, 250, &TSchedaProdotto::CartellaDesc},
}};
static_assert(CampiContigui(CampiProdotto, TSchedaProdotto::Dimensione));

// "Magazzino.pro" in the program folder.
QString NomeArchivioProdotti();

// Opens the product file (created empty when missing).
inline TArchivio ApriArchivioProdotti() {
  return TArchivio::ApriArchivio(NomeArchivioProdotti(), TSchedaProdotto::Dimensione);
}
// For a command that only reads the file.
inline TArchivio ApriArchivioProdottiLettura() {
  return TArchivio::ApriArchivioLettura(NomeArchivioProdotti(), TSchedaProdotto::Dimensione);
}
