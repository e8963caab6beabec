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

// What every help command does: a new help viewer owned by the calling
// window, with its title and its paragraphs (joined by an empty line), shown
// modally and freed when it closes.
void MostraGuida(QWidget* owner, const QString& titolo, const QStringList& paragrafi);

extern TfrmGuida* frmGuida;
