#include "common/ui/OpenURL.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
TMisc::Avvio& avvio() {
  static TMisc::Avvio a;
  return a;
}
}  // namespace

QUrl TMisc::Indirizzo(const QString& target) {
  QString testo = target;
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"'))
    testo = target.mid(1, target.size() - 2);
  if (testo.isEmpty()) return {};
  // Only these schemes: "C:\dati\x.pdf" has a scheme too for QUrl.
  static const QRegularExpression indirizzo(QStringLiteral("^(https?://|mailto:)"),
                                            QRegularExpression::CaseInsensitiveOption);
  if (indirizzo.match(testo).hasMatch()) return QUrl(testo, QUrl::TolerantMode);
  return QUrl::fromLocalFile(QFileInfo(testo).absoluteFilePath());
}

void TMisc::Open(const QString& target) {
  const QUrl url = Indirizzo(target);
  if (url.isEmpty()) return;
  if (avvio()) {
    avvio()(target, url);
    return;
  }
  // The platform starts its opener with the encoded URL as one argument,
  // without a shell; a failure has nothing to tell the user.
  QDesktopServices::openUrl(url);
}

void TMisc::ImpostaAvvio(Avvio a) { avvio() = std::move(a); }

QString IndirizzoConParametri(const QString& base,
                              const QList<std::pair<QString, QString>>& parametri) {
  QUrl indirizzo(base);
  QUrlQuery domanda;
  // QUrlQuery leaves "+" as it is, which a web server reads as a blank: the
  // values go in already encoded.
  for (const auto& [chiave, valore] : parametri)
    domanda.addQueryItem(chiave, QString::fromLatin1(QUrl::toPercentEncoding(valore)));
  indirizzo.setQuery(domanda);
  return indirizzo.toString(QUrl::FullyEncoded);
}
