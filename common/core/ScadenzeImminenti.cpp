#include "common/core/ScadenzeImminenti.h"

#include <QDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/core/Ambiente.h"
#include "common/core/Date.h"
#include "common/core/RaccoltaElenco.h"
#include "common/core/Testo.h"

namespace {

// The days of notice: an optional sign and decimal digits, nothing else. The
// whole text counts: QString::toInt would stop at a NUL inside it and read
// "6\0 6" as 6.
std::optional<int> Preavviso(const QString& testo) {
  const QString t = Trim(testo);
  qsizetype i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  if (i == t.size()) return std::nullopt;
  for (qsizetype k = i; k < t.size(); ++k)
    if (t[k] < u'0' || t[k] > u'9') return std::nullopt;
  bool ok = false;
  const int n = t.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace

std::optional<bool> ScadenzaImminente(const TSchedaScadenza& scheda, const QDate& oggi) {
  const auto data = StrToDate(scheda.DataScadenza);
  if (!data) return std::nullopt;
  const auto preavviso = Preavviso(scheda.GiorniPreavviso);
  if (!preavviso) return std::nullopt;
  return data->addDays(-*preavviso) <= oggi && oggi <= *data;
}

namespace {

// The years after `anno` that have a file "<yyyy>.sca" in the program folder,
// readable or not: one that cannot be read (a folder in its place included)
// must show up as a failure of the scan, never vanish from it.
std::vector<int> AnniSuccessivi(int anno, std::vector<Guasto>& guasti) {
  const QDir cartella(Ambiente::CartellaProgramma());
  if (!cartella.isReadable()) {
    // No one file is at fault: the message names the folder's trouble alone.
    guasti.emplace_back(QString(), Causa::Altro,
                        QStringLiteral("cartella del programma non leggibile"),
                        QStringLiteral("Cartella %1 non leggibile").arg(cartella.path()));
    return {};
  }
  std::vector<int> anni;
  for (const QString& nome : cartella.entryList(
           {QStringLiteral("????.sca")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                             QDir::Hidden | QDir::System | QDir::CaseSensitive)) {
    bool cifre = nome.size() == 8;
    for (int i = 0; cifre && i < 4; ++i) cifre = nome[i] >= u'0' && nome[i] <= u'9';
    if (cifre && nome.left(4).toInt() > anno) anni.push_back(nome.left(4).toInt());
  }
  std::sort(anni.begin(), anni.end());
  return anni;
}

void ScansionaAnno(int anno, const QDate& oggi, const TScadenzaTrovata& trovata,
                   TEsitoImminenti& esito) {
  std::optional<Guasto> guasto = Tenta([&] {
    TArchivio archivio = ApriArchivioScadenzeLettura(
        PercorsoAnno(QStringLiteral("%1").arg(anno, 4, 10, QLatin1Char('0'))));
    PerOgniScheda<TSchedaScadenza>(archivio, [&](const TSchedaScadenza& s, int numero) {
      const auto imminente = ScadenzaImminente(s, oggi);
      if (!imminente) {
        ++esito.scartate;
        return;
      }
      if (!*imminente) return;
      ++esito.imminenti;
      if (trovata) trovata(s, anno, numero);
    });
    archivio.Chiudi();
  });
  if (guasto) esito.guasti.push_back(std::move(*guasto));
}

}  // namespace

TEsitoImminenti ScansioneImminenti(const QDate& oggi, const TScadenzaTrovata& trovata) {
  TEsitoImminenti esito;
  const int anno = oggi.year();
  ScansionaAnno(anno, oggi, trovata, esito);
  for (int successivo : AnniSuccessivi(anno, esito.guasti))
    ScansionaAnno(successivo, oggi, trovata, esito);
  return esito;
}
