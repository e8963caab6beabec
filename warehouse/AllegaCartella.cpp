/*
 * A dialog of three attached files for a product card, each a path and a description.
 * ImpostaAllegati fills the six edits. The user then browses, clears or opens each path.
 * btnApplicaClick reads the trimmed texts through Allegati() and hands them to Destinazione before
 * closing. Each numbered handler only forwards to its row's edit, through the shared helpers
 * Sfoglia and Apri. The edit-change handlers keep each open button enabled only while its path
 * holds non-blank text.
 */
#include "warehouse/AllegaCartella.h"

#include <exception>

#include "common/core/Cp1252.h"
#include "common/core/Testo.h"
#include "common/ui/Controlli.h"
#include "common/ui/Dialoghi.h"
#include "common/ui/Messaggi.h"
#include "common/ui/OpenURL.h"

TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace {
const QString kTitoloScelta = QStringLiteral("Selezionare il file da allegare:");
// Every file may be chosen, with or without an extension.
const QString kFiltroScelta = QStringLiteral("Tutti i file (*)");
// The product file keeps a path in Windows-1252: one with a character it
// lacks would come back with "?" and never open again.
const QString kPercorsoNonMemorizzabile =
    QStringLiteral(
        "Attenzione: il percorso del file scelto contiene caratteri che l'archivio non "
        "può memorizzare.") +
    kLfCrLfCr +
    QStringLiteral(
        "Rinominare il file, o la cartella che lo contiene, usando soltanto lettere "
        "dell'alfabeto latino, cifre e segni comuni, quindi sceglierlo di nuovo.");
}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Prepara(Posizione::CentroSchermo);
  ImpostaSfondo(QColor("#D3D3D3"), QColor("#FFFFFF"));
  connect(btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
  connect(btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
  connect(btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
  connect(imgCancella01, &TImmagine::clicked, this, &TfrmAllegaCartella::imgCancella01Click);
  connect(imgCancella02, &TImmagine::clicked, this, &TfrmAllegaCartella::imgCancella02Click);
  connect(imgCancella03, &TImmagine::clicked, this, &TfrmAllegaCartella::imgCancella03Click);
  connect(txtFile01, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
  connect(txtFile02, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
  connect(txtFile03, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
  connect(btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
  connect(btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
  connect(btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

// A cancelled choice returns and leaves the edit as it was. A path that Windows-1252 cannot hold
// is refused with a warning before anything is written. Any std::exception raised while choosing
// or writing clears the row's path.
void TfrmAllegaCartella::Sfoglia(QLineEdit* file) {
  try {
    const auto scelto = ScegliFileDaAprire(this, kTitoloScelta, kFiltroScelta);
    if (!scelto) return;
    if (!InCp1252(*scelto)) {
      Avviso(kPercorsoNonMemorizzabile);
      return;  // the former path stays
    }
    ScriviTesto(file, *scelto);
  } catch (const std::exception&) {
    file->clear();
  }
}

void TfrmAllegaCartella::btnSfoglia01Click() { Sfoglia(txtFile01); }
void TfrmAllegaCartella::btnSfoglia02Click() { Sfoglia(txtFile02); }
void TfrmAllegaCartella::btnSfoglia03Click() { Sfoglia(txtFile03); }

void TfrmAllegaCartella::imgCancella01Click() { txtFile01->clear(); }
void TfrmAllegaCartella::imgCancella02Click() { txtFile02->clear(); }
void TfrmAllegaCartella::imgCancella03Click() { txtFile03->clear(); }

void TfrmAllegaCartella::txtFile01Change() {
  // The text is trimmed first, so a path of blanks only, such as "   ", keeps the button disabled.
  btnApri01->setEnabled(!Trim(txtFile01->text()).isEmpty());
}
void TfrmAllegaCartella::txtFile02Change() {
  btnApri02->setEnabled(!Trim(txtFile02->text()).isEmpty());
}
void TfrmAllegaCartella::txtFile03Change() {
  btnApri03->setEnabled(!Trim(txtFile03->text()).isEmpty());
}

// The path shown, also before "Applica e chiudi"; in quotes, so blanks in it are kept.
void TfrmAllegaCartella::Apri(QLineEdit* file) {
  // The path is trimmed before it is quoted, so blanks at its ends do not reach TMisc::Open.
  TMisc::Open(QLatin1Char('"') + Trim(file->text()) + QLatin1Char('"'));
}

void TfrmAllegaCartella::btnApri01Click() { Apri(txtFile01); }
void TfrmAllegaCartella::btnApri02Click() { Apri(txtFile02); }
void TfrmAllegaCartella::btnApri03Click() { Apri(txtFile03); }

// The same index picks the path and its description, so row i of the struct lands in row i of the
// dialog. The loop bound of 3 matches the size of both arrays.
void TfrmAllegaCartella::ImpostaAllegati(const TAllegati& allegati) {
  for (int i = 0; i < 3; ++i) {
    ScriviTesto(File()[i], allegati.file[i]);
    ScriviTesto(Descrizioni()[i], allegati.descrizione[i]);
  }
}

// Both texts are trimmed. A row the user cleared comes back with an empty path.
TAllegati TfrmAllegaCartella::Allegati() const {
  TAllegati allegati;
  for (int i = 0; i < 3; ++i) {
    allegati.file[i] = Trim(File()[i]->text());
    allegati.descrizione[i] = Trim(Descrizioni()[i]->text());
  }
  return allegati;
}

void TfrmAllegaCartella::btnApplicaClick() {
  // The edits are read at the moment of the click, so the caller gets the dialog's current state.
  if (!Destinazione) return;
  Destinazione(Allegati());
  Close();
}

void TfrmAllegaCartella::btnAnnullaClick() { Close(); }
