// The language choice: English or German.
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

namespace platform {
class TBevel;
}

namespace zorp {

class TTongueDlg : public platform::TForm {
 public:
  TTongueDlg();

  platform::TBevel* Bevel1;
  QLabel* Image4;
  QPushButton* EnglishBtn;
  QPushButton* GermanBtn;

  void FormCreate();
  void FormActivate() override;
  void EnglishBtnClick();
  void GermanBtnClick();
};

extern TTongueDlg* TongueDlg;

}  // namespace zorp
