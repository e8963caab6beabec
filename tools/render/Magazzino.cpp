#include "common/ui/Griglia.h"
#include "tools/render/Render.h"
#include "warehouse/ExpMagazzino.h"

REGISTRA_SCENA("warehouse-export", [] {
  auto* w = new TfrmExpMagazzino();
  Mostra(w);
  // A few products as the fill leaves them, one with a typed expiry date.
  TModelloGriglia& g = *w->grdRecords->Modello();
  g.SetRowCount(4);
  g.ImpostaRiga(0, {u"1", u"LAT-001", u"Latticini", u"Mozzarella di bufala", u"Caseificio Sole",
                    u"Confezione da 250 g", u"15/01/2027", u"Sole S.r.l.", u"0823 000111",
                    u"02/01/2027", u"DDT 12/2027", u"Telefono", u"40", u"2,10", u"84,00",
                    u"3,20", u"4", u"3,33", u"Frigo 2", u"", u"", u"", u"Vaschetta", u""});
  g.ImpostaRiga(1, {u"1", u"PAN-014", u"Panetteria", u"Pane di Altamura", u"Forno Rossi",
                    u"Pagnotta da 1 kg", u"05/01/2027", u"Forno Rossi", u"info@forno.it",
                    u"04/01/2027", u"Fattura 7", u"E-mail", u"12", u"1,80", u"21,60", u"2,90",
                    u"4", u"3,02", u"Scaffale A", u"12 cm", u"25 cm", u"30 cm", u"Sacchetto",
                    u"Consegna al mattino"});
  g.ImpostaCella(0, 1, u"2");
  g.ImpostaRiga(2, {u"3", u"ORT-220", u"Ortofrutta", u"Pomodori ciliegino", u"Az. Agricola Verdi",
                    u"Cassetta da 5 kg", u"", u"Verdi & figli", u"333 1234567", u"03/01/2027",
                    u"DDT 3", u"Telefono", u"8", u"6,50", u"52,00", u"9,00", u"4", u"9,36",
                    u"Cella 1", u"", u"", u"", u"Cassetta", u"Bio"});
  g.ImpostaRiga(3, {u"4"});
  return w;
});

REGISTRA_SCENA("warehouse-export-hint", [] {
  auto* w = new TfrmExpMagazzino();
  Mostra(w);
  w->cmdEsportaMouseMove();
  return w;
});
