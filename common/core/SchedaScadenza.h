#pragma once
// The schedule record: 25 fixed-width text fields, 2,232 bytes, in the yearly
// files "<yyyy>.sca" of the program folder; the month names; the composed
// expiry date and time.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/core/Archivio.h"
#include "common/core/Campi.h"

struct TSchedaScadenza {
  static constexpr int Dimensione = 2232;

  QString Giorno, Mese, Anno, DataScadenza, Ore, Minuti, OraScadenza, GiorniPreavviso, Codice,
      NomeProdotto, Produttore, Tipologia, Fornitore, Recapito, Documento, DataAcquisto, Costo,
      Collocazione, Causale, Descrizione, PrezzoConIva, Giacenza, Note, DaSmaltire, Pagato;

  QByteArray Codifica() const;
  // Every field read and trimmed; throws std::invalid_argument when `dati` is
  // shorter than a record.
  static TSchedaScadenza Decodifica(const QByteArray& dati);
  static TSchedaScadenza Decodifica(QByteArrayView dati);
  // The same into an existing record, reusing its memory: the cheap way to
  // scan a file record after record.
  static void Decodifica(QByteArrayView dati, TSchedaScadenza& destinazione);

  bool operator==(const TSchedaScadenza&) const = default;
};

inline constexpr std::array<TCampo<TSchedaScadenza>, 25> CampiScadenza{{
    {"Giorno", 0, 2, &TSchedaScadenza::Giorno},
    {"Mese", 3, 10, &TSchedaScadenza::Mese},
    {"Anno", 14, 4, &TSchedaScadenza::Anno},
    {"DataScadenza", 19, 10, &TSchedaScadenza::DataScadenza},
    {"Ore", 30, 2, &TSchedaScadenza::Ore},
    {"Minuti", 33, 2, &TSchedaScadenza::Minuti},
    {"OraScadenza", 36, 5, &TSchedaScadenza::OraScadenza},
    {"GiorniPreavviso", 42, 3, &TSchedaScadenza::GiorniPreavviso},
    {"Codice", 46, 30, &TSchedaScadenza::Codice},
    {"NomeProdotto", 77, 250, &TSchedaScadenza::NomeProdotto},
    {"Produttore", 328, 250, &TSchedaScadenza::Produttore},
    {"Tipologia", 579, 30, &TSchedaScadenza::Tipologia},
    {"Fornitore", 610, 250, &TSchedaScadenza::Fornitore},
    {"Recapito", 861, 50, &TSchedaScadenza::Recapito},
    {"Documento", 912, 250, &TSchedaScadenza::Documento},
    {"DataAcquisto", 1163, 10, &TSchedaScadenza::DataAcquisto},
    {"Costo", 1174, 15, &TSchedaScadenza::Costo},
    {"Collocazione", 1190, 250, &TSchedaScadenza::Collocazione},
    {"Causale", 1441, 250, &TSchedaScadenza::Causale},
    {"Descrizione", 1692, 250, &TSchedaScadenza::Descrizione},
    {"PrezzoConIva", 1943, 15, &TSchedaScadenza::PrezzoConIva},
    {"Giacenza", 1959, 15, &TSchedaScadenza::Giacenza},
    {"Note", 1975, 250, &TSchedaScadenza::Note},
    {"DaSmaltire", 2226, 2, &TSchedaScadenza::DaSmaltire},
    {"Pagato", 2229, 2, &TSchedaScadenza::Pagato},
}};
static_assert(CampiContigui(CampiScadenza, TSchedaScadenza::Dimensione));

// The two texts of the flags DaSmaltire and Pagato.
inline const QString kSi = QStringLiteral("S\u00EC");
inline const QString kNo = QStringLiteral("No");
inline QString TestoFlag(bool attivo) { return attivo ? kSi : kNo; }
// The trimmed text compared exactly: "Sì" is true, "No" false, anything else neither.
std::optional<bool> LeggiFlag(const QString& testo);

// Program folder + the year, trimmed, + ".sca".
QString PercorsoAnno(const QString& anno);

inline TArchivio ApriArchivioScadenze(const QString& percorso) {
  return TArchivio::ApriArchivio(percorso, TSchedaScadenza::Dimensione);
}
// For a command that only reads the file.
inline TArchivio ApriArchivioScadenzeLettura(const QString& percorso) {
  return TArchivio::ApriArchivioLettura(percorso, TSchedaScadenza::Dimensione);
}

// The twelve month names as stored, "Gennaio" to "Dicembre".
const QStringList& NomiMesi();
// "01" to "12" for a name compared trimmed and in lower case; empty when not a month.
QString NumeroMese(const QString& nome);
// The stored name for "01" to "12" (the trimmed text); empty for anything else.
QString NomeMese(const QString& numero);
QString NomeMese(int numero);

// Trimmed day + "/" + month number + "/" + trimmed year; nothing when the
// month is not one of the names.
std::optional<QString> ComponiDataScadenza(const QString& giorno, const QString& mese,
                                           const QString& anno);
// Trimmed hours + ":" + trimmed minutes.
QString ComponiOraScadenza(const QString& ore, const QString& minuti);

// A product's expiry date "dd/mm/yyyy" read by position: characters 1-2, the
// month name of characters 4-5 (empty unless they are "01" to "12"), the last
// four characters.
struct TDataDivisa {
  QString giorno, mese, anno;
};
TDataDivisa DividiDataScadenza(const QString& data);
// The composed expiry date when it is a date that exists: "31/02/2026" and a
// month that is no name give nothing.
std::optional<QString> ComponiDataEsistente(const QString& giorno, const QString& mese,
                                            const QString& anno);
