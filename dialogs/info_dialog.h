// The about window: name, version, picture and icon, and the way to the language choice.
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

namespace platform {
class TBevel;
}

namespace zorp {

class TInfoDialog : public platform::TForm {
 public:
  TInfoDialog();

  platform::TBevel* Bevel1;
  platform::TBevel* Bevel3;
  QLabel* Image1;
  QLabel* progname;
  QLabel* version;
  QLabel* Image4;
  QPushButton* OKBtn;
  QPushButton* TongBtn;

  void FormCreate();
  void FormActivate() override;
  void SetTexts();
  void TongBtnClick();
};

extern TInfoDialog* InfoDialog;

}  // namespace zorp
