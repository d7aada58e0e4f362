// The splash window: the title picture for 3000 ms or until a left click.
#pragma once

#include "platform/form.h"

namespace zorp {

class TSplash : public platform::TForm {
 public:
  TSplash();
};

extern TSplash* Splash;

}  // namespace zorp
