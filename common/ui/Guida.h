#pragma once

#include "common/ui/Form.h"
#include "ui_Guida.h"

class TfrmGuida : public TForm, public Ui::TfrmGuida {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner = nullptr);

  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();
  void btnChiudiClick();

 protected:
  void FormShow() override;
};

// A help page, read from resources/help/<name>.txt (UTF-8): paragraphs
// separated by an empty line, the first one the title; the lines of a
// paragraph are joined by a blank.
struct TPaginaGuida {
  QString titolo;
  QStringList paragrafi;
};
TPaginaGuida LeggiGuida(const QString& nome);

// What every help command does: a new help viewer owned by the calling
// window, with the page's title and its paragraphs (joined by an empty
// line), shown modally and freed when it closes.
void MostraGuida(QWidget* owner, const TPaginaGuida& pagina);
void MostraGuida(QWidget* owner, const QString& nome);

extern TfrmGuida* frmGuida;
