#include "shell/Avvio.h"

#include <memory>

#include "common/core/Formati.h"
#include "common/ui/Applicazione.h"
#include "common/ui/Collegamenti.h"
#include "common/ui/Guida.h"
#include "shell/Info.h"
#include "common/ui/OpenURL.h"
#include "shell/Splash.h"

TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(windowTitle(), 1016, 713, Posizione::Massimizzata);
  ImpostaSfondo(QColor("#B8CADC"), QColor("#FFFFFF"));
  MantieniCentrati({panContainer});
  FormCreate();
  // Each column's photograph, button and description open its application.
  for (TImmagine* i : {imgMagazzino, btnMagazzino, infMagazzino})
    connect(i, &TImmagine::clicked, this, &TfrmAvvio::imgMagazzinoClick);
  for (TImmagine* i : {imgInventario, btnInventario, infInventario})
    connect(i, &TImmagine::clicked, this, &TfrmAvvio::imgInventarioClick);
  for (TImmagine* i : {imgScadenzario, btnScadenzario, infScadenzario})
    connect(i, &TImmagine::clicked, this, &TfrmAvvio::imgScadenzarioClick);
  connect(imgInfo, &TImmagine::clicked, this, &TfrmAvvio::imgInfoClick);
  connect(imgGuida, &TImmagine::clicked, this, &TfrmAvvio::imgGuidaClick);
  connect(imgSplash, &TImmagine::clicked, this, &TfrmAvvio::imgSplashClick);
  connect(imgSito, &TImmagine::clicked, this, &TfrmAvvio::imgSitoClick);
  connect(imgEsci, &TImmagine::clicked, this, &TfrmAvvio::imgEsciClick);
}

void TfrmAvvio::imgMagazzinoClick() {
  emit ApriMagazzino();
  Hide();
}

void TfrmAvvio::imgInventarioClick() {
  emit ApriInventario();
  Hide();
}

void TfrmAvvio::imgScadenzarioClick() {
  emit ApriScadenzario();
  Hide();
}

void TfrmAvvio::imgInfoClick() {
  auto info = std::make_unique<TfrmInfo>(this);
  info->ShowModal();
}

void TfrmAvvio::imgSplashClick() {
  auto splash = std::make_unique<TfrmSplash>(this);
  splash->ShowModal();
}

void TfrmAvvio::imgGuidaClick() { MostraGuida(this, TitoloGuida(), ParagrafiGuida()); }

void TfrmAvvio::imgSitoClick() { TMisc::Open(Collegamenti::kSitoWeb); }

void TfrmAvvio::imgEsciClick() { Application::Terminate(); }

// Closing the start menu from its title bar ends the program.
void TfrmAvvio::FormClose() { Application::Terminate(); }

void TfrmAvvio::FormCreate() {
  ImpostaFormati();
}

QString TfrmAvvio::TitoloGuida() { return QStringLiteral("Uno sguardo a Quorvel."); }

QStringList TfrmAvvio::ParagrafiGuida() {
  return {
      QStringLiteral(
          "Quorvel è un programma facile e intuitivo, pensato per commercianti, professionisti e "
          "per chiunque conservi merce deperibile di qualsiasi genere (alimenti, bevande, prodotti "
          "chimici, cosmetici, medicinali) e debba tenere sotto controllo la data di scadenza di "
          "ogni singolo prodotto."),
      QStringLiteral(
          "Il programma è formato da tre applicazioni che lavorano insieme: la prima crea un "
          "catalogo dettagliato della merce, la seconda fornisce l'inventario parziale o totale "
          "dei prodotti, la terza tiene sotto controllo le date di scadenza."),
      QStringLiteral(
          "L'applicazione Magazzino Prodotti raccoglie i dati di ciascun articolo e tiene "
          "l'inventario della merce in giacenza; permette di importare i dati nelle schede dello "
          "scadenzario, di ottenere l'elenco dei prodotti in esaurimento e di calcolare "
          "l'inventario parziale o totale con il capitale presente in magazzino."),
      QStringLiteral(
          "Per creare una nuova scheda prodotto premere Nuovo, compilare i campi e premere Salva: "
          "il codice articolo e il nome del prodotto sono obbligatori. Per aggiornare una scheda, "
          "richiamarla, modificarne i dati e premere di nuovo Salva. Una scheda si richiama con la "
          "ricerca oppure con le frecce, che portano alla scheda precedente, alla successiva, alla "
          "prima e all'ultima."),
      QStringLiteral(
          "Il pulsante Duplica crea in un attimo una scheda simile a una già esistente: "
          "visualizzare la scheda salvata, premere Duplica, inserire i nuovi dati e premere Salva."),
      QStringLiteral(
          "Nella scheda prodotto si registrano il codice articolo, la tipologia, il nome del "
          "prodotto, il produttore, la descrizione, la data di scadenza, la collocazione in "
          "magazzino, il fornitore con i suoi recapiti, la data e il documento di acquisto. Il "
          "pulsante Altre informazioni apre una finestra in cui annotare altezza, larghezza, "
          "lunghezza e confezione dell'articolo."),
      QStringLiteral(
          "Il campo Giacenza indica la quantità di merce presente in magazzino e si aggiorna in "
          "qualsiasi momento con i pulsanti più e meno."),
      QStringLiteral(
          "Il pulsante Calcola ricava il prezzo IVA compresa dal prezzo e dall'aliquota IVA; "
          "Calcola valore moltiplica il costo per la giacenza; Scorpora ricava il prezzo senza IVA "
          "dal prezzo IVA compresa e dall'aliquota."),
      QStringLiteral(
          "Nel campo Avviso sottoscorta si indica la quantità minima sotto la quale si vuole "
          "essere avvisati che la merce sta per finire; il pulsante Sottoscorta elenca i prodotti "
          "in esaurimento, così si sa subito quali articoli ordinare."),
      QStringLiteral(
          "Il campo Tipologia raggruppa i prodotti per ottenere inventari parziali: in tutte le "
          "schede che fanno parte dello stesso inventario parziale va scritto lo stesso valore, "
          "ad esempio Bevande, Detersivi o Surgelati."),
      QStringLiteral(
          "Il campo Note accoglie qualsiasi informazione aggiuntiva, che la ricerca sa poi "
          "ritrovare: ad esempio che un prodotto è stato prenotato da un cliente, che è difettoso "
          "oppure che può essere sostituito da un articolo simile."),
      QStringLiteral(
          "Il campo Data scadenza e il pulsante Inserisci in Scadenzario registrano la scheda "
          "nello scadenzario degli articoli; in alternativa, i dati del prodotto possono essere "
          "importati anche in un secondo momento dall'applicazione Scadenze Articoli."),
      QStringLiteral(
          "Le ricerche funzionano con chiavi parziali su qualsiasi campo, anche su più campi "
          "insieme, e i risultati si possono stampare."),
      QStringLiteral(
          "Il pulsante Cerca sul Web apre un motore di ricerca su Internet con il nome e il "
          "produttore dell'articolo, per trovare subito informazioni, schede tecniche e fornitori."),
      QStringLiteral(
          "A ogni scheda prodotto si possono allegare fino a tre file, ad esempio un documento che "
          "tiene traccia dei carichi e degli scarichi della merce."),
      QStringLiteral(
          "Ogni scheda può essere stampata oppure salvata come documento PDF; il pulsante Esporta "
          "archivio trasferisce tutte le schede in un foglio di calcolo (.XLS), che si apre con i "
          "più diffusi programmi per ufficio."),
      QStringLiteral(
          "L'applicazione Inventario Merce calcola l'inventario di tutti i prodotti oppure "
          "soltanto di quelli di una tipologia. Dal menu iniziale scegliere Inventario Merce, "
          "scrivere la tipologia nel campo della finestra successiva e premere Visualizza; "
          "premendo Visualizza senza indicare una tipologia si ottiene l'inventario completo."),
      QStringLiteral(
          "La finestra dell'inventario elenca per ogni articolo il codice, il nome del prodotto, "
          "il produttore, la data di scadenza, il costo, la giacenza e il valore (il costo "
          "moltiplicato per la giacenza); in fondo all'elenco compare il capitale complessivo."),
      QStringLiteral(
          "Il pulsante Stampa inventario stampa su carta l'elenco visualizzato, con il valore "
          "totale in fondo."),
      QStringLiteral(
          "L'applicazione Scadenze Articoli registra le scadenze giornaliere, mensili o annuali di "
          "ogni prodotto e avvisa quando la data arriva. Per ogni giorno si possono inserire tutte "
          "le scadenze che servono: sono mostrate in ordine cronologico per data e ora, e per "
          "ciascuna si sceglie con quanti giorni di anticipo essere avvisati."),
      QStringLiteral(
          "Per creare una nuova scheda di scadenza premere l'icona Nuovo, compilare i campi e "
          "premere Salva. Sono obbligatori la data e l'ora, i giorni di preavviso, il codice "
          "articolo, il nome del prodotto e la causale. Il pulsante Importa dati riprende i dati "
          "dell'articolo dal Magazzino Prodotti, senza doverli digitare di nuovo."),
      QStringLiteral(
          "Anche nello scadenzario il pulsante Duplica copia tutti i dati della scheda, tranne la "
          "data e l'ora, in una nuova registrazione, che va completata e salvata."),
      QStringLiteral(
          "Quando si apre la finestra di lavoro dello scadenzario, le scadenze imminenti sono "
          "segnalate da un messaggio e da un avviso sonoro; il pulsante OK le elenca. Il "
          "calendario richiama le scadenze del giorno o del mese selezionato."),
      QStringLiteral(
          "La casella Merce da smaltire urgentemente segnala i prodotti da eliminare al più "
          "presto; il pulsante Da smaltire li elenca con la causale, la data e l'ora, il prodotto, "
          "il produttore, il codice articolo e la giacenza."),
      QStringLiteral(
          "Per registrare un pagamento si usa la casella Pagamento effettuato. Il pulsante Da "
          "effettuare elenca i pagamenti non ancora eseguiti; per segnarne uno come fatto, trovare "
          "la scheda con Trova, caricarla con un doppio clic nella finestra principale, spuntare "
          "la casella e premere Salva."),
      QStringLiteral(
          "Le scadenze sono sempre mostrate in ordine cronologico, qualunque sia l'ordine in cui "
          "sono state inserite. Il pulsante Effettuati elenca i pagamenti eseguiti, ad esempio per "
          "stamparli alla fine dell'anno."),
      QStringLiteral(
          "La ricerca avanzata dello scadenzario combina più criteri, ad esempio un mese insieme a "
          "un prodotto o a un produttore; il pulsante Esporta archivio trasferisce tutte le "
          "scadenze in un foglio di calcolo."),
      QStringLiteral(
          "Il programma si può usare anche in una rete locale, per condividere gli archivi tra più "
          "postazioni di lavoro."),
      QStringLiteral(
          "Quorvel funziona anche da una chiavetta USB: basta copiare la cartella del programma e "
          "fare doppio clic sull'applicazione. Copiare la cartella è anche il modo più rapido per "
          "fare una copia di sicurezza dei dati."),
      QStringLiteral(
          "L'accesso è protetto da una password che l'utente può cambiare tutte le volte che "
          "vuole. Per il primo accesso si usa la parola chiave \"pralinedoroste\", da scrivere "
          "senza le virgolette."),
      QStringLiteral(
          "Quorvel è il programma ideale per fare l'inventario di ogni prodotto e non tenere più "
          "in magazzino articoli scaduti, con un tempo di apprendimento praticamente nullo."),
  };
}
