#include "common/core/Ini.h"

#include <vector>

namespace Ini {
namespace {

// One line of the file: [inizio, fine) without its line ending, which runs
// to `successiva`.
struct Riga {
  qsizetype inizio;
  qsizetype fine;
  qsizetype successiva;
};

bool Spazio(char c) { return c == ' ' || c == '\t'; }

QByteArray Minuscolo(QByteArray s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool StessoNome(const QByteArray& a, const QByteArray& b) { return Minuscolo(a) == Minuscolo(b); }

QByteArray SenzaSpazi(QByteArray s) {
  qsizetype i = 0, j = s.size();
  while (i < j && Spazio(s.at(i))) ++i;
  while (j > i && Spazio(s.at(j - 1))) --j;
  return s.mid(i, j - i);
}

// CR, LF and CR LF each end a line.
std::vector<Riga> Righe(const QByteArray& t) {
  std::vector<Riga> righe;
  qsizetype i = 0;
  // A byte-order mark belongs to no line.
  if (t.startsWith("\xEF\xBB\xBF")) i = 3;
  while (i < t.size()) {
    qsizetype fine = i;
    while (fine < t.size() && t.at(fine) != '\r' && t.at(fine) != '\n') ++fine;
    qsizetype successiva = fine;
    if (successiva < t.size())
      successiva += t.at(successiva) == '\r' && t.mid(successiva + 1, 1) == "\n" ? 2 : 1;
    righe.push_back({i, fine, successiva});
    i = successiva;
  }
  return righe;
}

// The section name of a header line, or nothing.
bool Intestazione(const QByteArray& riga, QByteArray& nome) {
  const QByteArray r = SenzaSpazi(riga);
  if (!r.startsWith('[')) return false;
  const qsizetype chiusa = r.indexOf(']');
  nome = SenzaSpazi(r.mid(1, (chiusa < 0 ? r.size() : chiusa) - 1));
  return true;
}

// Key and the position of its value within a key line.
bool Chiave(const QByteArray& riga, QByteArray& nome, qsizetype& inizioValore,
            qsizetype& fineValore) {
  const QByteArray r = SenzaSpazi(riga);
  if (r.isEmpty() || r.startsWith(';') || r.startsWith('#')) return false;
  const qsizetype uguale = riga.indexOf('=');
  if (uguale < 0) return false;
  nome = SenzaSpazi(riga.left(uguale));
  inizioValore = uguale + 1;
  fineValore = riga.size();
  while (inizioValore < fineValore && Spazio(riga.at(inizioValore))) ++inizioValore;
  while (fineValore > inizioValore && Spazio(riga.at(fineValore - 1))) --fineValore;
  return true;
}

// The file's own line end: that of its first line; CR LF for a file of one line.
QByteArray FineRiga(const QByteArray& t) {
  for (const Riga& r : Righe(t))
    if (r.successiva > r.fine) return t.mid(r.fine, r.successiva - r.fine);
  return "\r\n";
}

// Where the section and the key are: line indexes, -1 when missing.
struct Posizione {
  int sezione = -1;
  int chiave = -1;
  int ultimaDellaSezione = -1;  // last line of the section that is not blank
  qsizetype inizioValore = 0, fineValore = 0;
};

Posizione Trova(const QByteArray& t, const std::vector<Riga>& righe, const QByteArray& sezione,
                const QByteArray& chiave) {
  Posizione p;
  bool dentro = false;
  for (int n = 0; n < static_cast<int>(righe.size()); ++n) {
    const QByteArray riga = t.mid(righe[n].inizio, righe[n].fine - righe[n].inizio);
    QByteArray nome;
    if (Intestazione(riga, nome)) {
      if (dentro) break;  // the first section of that name is the one read
      dentro = StessoNome(nome, sezione);
      if (dentro) p.sezione = p.ultimaDellaSezione = n;
      continue;
    }
    if (!dentro) continue;
    if (!SenzaSpazi(riga).isEmpty()) p.ultimaDellaSezione = n;
    qsizetype inizio = 0, fine = 0;
    if (p.chiave < 0 && Chiave(riga, nome, inizio, fine) && StessoNome(nome, chiave)) {
      p.chiave = n;
      p.inizioValore = righe[n].inizio + inizio;
      p.fineValore = righe[n].inizio + fine;
    }
  }
  return p;
}

}  // namespace

QByteArray LeggiValore(const QByteArray& contenuto, const QByteArray& sezione,
                       const QByteArray& chiave) {
  const Posizione p = Trova(contenuto, Righe(contenuto), sezione, chiave);
  if (p.chiave < 0) return QByteArray();
  return contenuto.mid(p.inizioValore, p.fineValore - p.inizioValore);
}

bool HaSezione(const QByteArray& contenuto, const QByteArray& sezione) {
  return Trova(contenuto, Righe(contenuto), sezione, QByteArray()).sezione >= 0;
}

bool HaChiave(const QByteArray& contenuto, const QByteArray& sezione, const QByteArray& chiave) {
  return Trova(contenuto, Righe(contenuto), sezione, chiave).chiave >= 0;
}

QByteArray ScriviValore(const QByteArray& contenuto, const QByteArray& sezione,
                        const QByteArray& chiave, const QByteArray& valore) {
  const std::vector<Riga> righe = Righe(contenuto);
  const Posizione p = Trova(contenuto, righe, sezione, chiave);
  const QByteArray eol = FineRiga(contenuto);
  QByteArray nuovo = contenuto;
  if (p.chiave >= 0) return nuovo.replace(p.inizioValore, p.fineValore - p.inizioValore, valore);
  const QByteArray rigaChiave = chiave + '=' + valore;
  if (p.sezione >= 0) {
    const Riga& dopo = righe[p.ultimaDellaSezione];
    // The last line of the file may lack its line ending.
    if (dopo.successiva == dopo.fine) return nuovo.insert(dopo.fine, eol + rigaChiave);
    return nuovo.insert(dopo.successiva, rigaChiave + eol);
  }
  if (!nuovo.isEmpty() && !nuovo.endsWith('\n') && !nuovo.endsWith('\r')) nuovo += eol;
  return nuovo + '[' + sezione + ']' + eol + rigaChiave + eol;
}

}  // namespace Ini
