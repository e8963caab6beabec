#pragma once
// The program's web site and contact address, and the way a text link and
// its picture share their three handlers (click, button down, button up).

#include <QString>

#include "common/ui/Controlli.h"

namespace Collegamenti {

// What the opener receives for the web site.
inline const QString kSitoWeb = QStringLiteral("https://www.quorvel-software.it");
// How the site is written on the links.
inline const QString kSitoTesto = QStringLiteral("www.quorvel-software.it");
inline const QString kEmail = QStringLiteral("assistenza@quorvel-software.it");

// The link and its picture run the same handlers; the colour always changes
// on the text link.
template <class T>
void Collega(TLinkTesto* link, TImmagine* immagine, T* finestra, void (T::*click)(),
             void (T::*giu)(), void (T::*su)()) {
  QObject::connect(link, &TLinkTesto::clicked, finestra, click);
  QObject::connect(link, &TLinkTesto::premuto, finestra, giu);
  QObject::connect(link, &TLinkTesto::rilasciato, finestra, su);
  QObject::connect(immagine, &TImmagine::clicked, finestra, click);
  QObject::connect(immagine, &TImmagine::premuto, finestra, giu);
  QObject::connect(immagine, &TImmagine::rilasciato, finestra, su);
}

}  // namespace Collegamenti
