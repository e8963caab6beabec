#pragma once
// Message boxes. Every notice and question of the program goes through here,
// so tests can script the answers and read the texts shown; and here a
// failure (a Guasto, common/core/Guasto.h) becomes the words that name it.

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <vector>

#include "common/core/Guasto.h"

class QWidget;

enum class TipoMessaggio { Avviso, Informazione, Errore, Conferma, Semplice };
enum class Pulsanti { OkAnnulla, SiNo, Ok };
enum class Risposta { Ok, Annulla, Si, No };

// Shows a modal message box and returns the button that closed it.
Risposta MessageDlg(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti);
// A plain message box with OK.
void ShowMessage(const QString& testo);
// A warning box with OK and Annulla, as the cards and their dialogs give.
void Avviso(const QString& testo);

// Paragraph separators used by the program's two-paragraph messages.
inline const QString kCrLfCrLf = QStringLiteral("\r\n\r\n");
inline const QString kLfCrLfCr = QStringLiteral("\n\r\n\r");

// A data file that cannot be opened, read or written.
inline const QString kAccessoNegato =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + kLfCrLfCr +
    QStringLiteral(
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
        "programma.");

// What the user is told about a failure, after a message's own words: the
// file's name (without its folder: every file lives in the program's folder)
// and the reason in plain Italian, `File "Magazzino.pro": spazio esaurito sul
// disco.`; for one that names no file the reason alone, `Causa: memoria
// insufficiente.`. Any other exception than a Guasto is told as ComeGuasto
// gives it.
QString DescrizioneGuasto(const std::exception& e);
// Several failures, one to a line.
QString DescrizioneGuasti(const std::vector<Guasto>& guasti);
// A message's own words, then the paragraph that names the failure `e`.
QString MessaggioGuasto(const QString& testo, const std::exception& e);

// kAccessoNegato, then the file and the real cause of `e`.
QString AccessoNegato(const std::exception& e);
// The same for several files, one to a line.
QString AccessoNegato(const std::vector<Guasto>& guasti);
// The same for a cause that is no file's (`Causa: <motivo>.`).
QString AccessoNegato(const QString& motivo);

// A fill (a list, a grid, a total, the data of an export) that could not
// read its whole file: one warning naming the file and the cause; what is
// shown holds only what was read.
QString LetturaIncompleta(const std::exception& e);
inline const QString kLetturaIncompleta = QStringLiteral(
    "Attenzione: non è stato possibile leggere per intero l'archivio; i dati mostrati sono "
    "incompleti.");
// The fill's one warning (LetturaIncompleta) for the failure `guasto` that
// ended it, shown as a warning box with OK; nothing when there is none. Gives
// the file and the cause (DescrizioneGuasto), empty when there is none.
// With `finestra` (a window filled while it is being shown) the box waits
// until the window is on screen, so it stands over what was read; it is
// dropped if the window goes first.
QString AvvisaLetturaIncompleta(const std::optional<Guasto>& guasto, QWidget* finestra = nullptr);
// The same for a fill that read several files and went on past the ones it
// could not read: all of them in the one warning, one to a line (nothing
// when there are none).
QString AvvisaLetturaIncompleta(const std::vector<Guasto>& guasti, QWidget* finestra = nullptr);

// A product card, or the schedule's insert dialog, saved without the article
// code or the product name.
inline const QString kSalvaSenzaCodice =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
inline const QString kSalvaSenzaNome =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del prodotto.");

// A list's double click that could not load the record of the line chosen.
inline const QString kSchedaNonRichiamata = QStringLiteral(
    "Attenzione: non è stato possibile richiamare la scheda scelta; la scheda visualizzata non "
    "è stata modificata.");
// kSchedaNonRichiamata, then the file and the cause of `e`, in a warning box with OK.
void AvvisaSchedaNonRichiamata(const std::exception& e);
// A warning box; with `finestra`, once that window is on screen (as above).
void AvvisaSopra(QWidget* finestra, const QString& testo);

class IMessaggi {
 public:
  virtual ~IMessaggi() = default;
  virtual Risposta Mostra(const QString& testo, TipoMessaggio tipo, Pulsanti pulsanti) = 0;
};

// nullptr restores the real message boxes.
void ImpostaMessaggi(IMessaggi* m);
