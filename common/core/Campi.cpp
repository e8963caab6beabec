#include "common/core/Campi.h"

#include <algorithm>
#include <cstring>

#include "common/core/Archivio.h"
#include "common/core/Cp1252.h"
#include "common/core/Testo.h"

void ScriviCampo(char* campo, int larghezza, const QString& testo) {
  const QByteArray b = ToCp1252(Trim(testo));
  const int l = int(std::min<qsizetype>(b.size(), larghezza));
  campo[0] = static_cast<char>(l);
  std::memcpy(campo + 1, b.constData(), l);
  std::memset(campo + 1 + l, 0, larghezza - l);
}

QString LeggiCampo(const char* campo, int larghezza) {
  int l = static_cast<unsigned char>(campo[0]);
  if (l > larghezza) l = larghezza;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(campo + 1);
  int a = 0, b = l;
  while (a < b && p[a] <= 0x20) ++a;
  while (b > a && p[b - 1] <= 0x20) --b;
  if (a == b) return QString();
  return FromCp1252(campo + 1 + a, b - a);
}

void ControllaDimensione(QByteArrayView dati, int dimensione) {
  if (dati.size() < dimensione)
    throw EArchivio(QStringLiteral("Record di %1 byte invece di %2").arg(dati.size()).arg(dimensione));
}
