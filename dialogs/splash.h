// The splash window: the title picture for 3000 ms or until a left click.
#pragma once

#include "platform/form.h"

class QLabel;
class QTimer;

namespace zorp {

class TSplash : public platform::TForm {
 public:
  TSplash();

  QLabel* Image1;
  QTimer* Timer1;  // runs from creation: the splash closes 3000 ms later

  // The window's click, the picture's click and the timer's tick.
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

extern TSplash* Splash;

}  // namespace zorp
