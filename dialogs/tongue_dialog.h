// The language choice: English or German.
#pragma once

#include "platform/form.h"

namespace zorp {

class TTongueDlg : public platform::TForm {
 public:
  TTongueDlg();
  void FormActivate() override;
};

extern TTongueDlg* TongueDlg;

}  // namespace zorp
