// The question box: a numbered question in the current language, answered Yes (6) or No (7).
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

namespace zorp {

class TYesNoDialog : public platform::TForm {
 public:
  TYesNoDialog();
  int ShowModal(int MsgNr);

  QLabel* Msg;
  QPushButton* YesBtn;
  QPushButton* NoBtn;

  void FormActivate() override;

 private:
  int FMsgNr = 0;
  int FAnswer = 0;
};

extern TYesNoDialog* YesNoDialog;

}  // namespace zorp
