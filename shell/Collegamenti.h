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
  for (QObject* o : {static_cast<QObject*>(link), static_cast<QObject*>(immagine)}) {
    if (auto* l = qobject_cast<TLinkTesto*>(o)) {
      QObject::connect(l, &TLinkTesto::clicked, finestra, click);
      QObject::connect(l, &TLinkTesto::premuto, finestra, giu);
      QObject::connect(l, &TLinkTesto::rilasciato, finestra, su);
    } else if (auto* i = qobject_cast<TImmagine*>(o)) {
      QObject::connect(i, &TImmagine::clicked, finestra, click);
      QObject::connect(i, &TImmagine::premuto, finestra, giu);
      QObject::connect(i, &TImmagine::rilasciato, finestra, su);
    }
  }
}

}  // namespace Collegamenti
