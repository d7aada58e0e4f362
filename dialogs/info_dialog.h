// The about window.
#pragma once

#include "platform/form.h"

namespace zorp {

class TInfoDialog : public platform::TForm {
 public:
  TInfoDialog();
  void FormActivate() override;
};

extern TInfoDialog* InfoDialog;

}  // namespace zorp
