// The message box: a numbered message in the current language, with one OK button.
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

namespace zorp {

class TOKDialog : public platform::TForm {
 public:
  TOKDialog();
  int ShowModal(int MsgNr);

  QLabel* Msg;
  QPushButton* YesBtn;

  void FormActivate() override;

 private:
  int FMsgNr = 0;
};

extern TOKDialog* OKDialog;

}  // namespace zorp
