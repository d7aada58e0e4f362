// Temporary stand-in until the real sprite lands.
#pragma once
#include "platform/bitmap.h"
namespace zorp {
class tSprite {
 public:
  tSprite(platform::TCanvas& canvas, int width, int height) : canvas_(canvas) { (void)width; (void)height; }
  void SetImage(platform::TBitmap&, int, int) {}
  void SetMask(platform::TBitmap&, int, int) {}
  void MoveTo(int, int) {}
  void Show() {}
  void Hide() {}
  bool StartDrag(int, int) { return true; }
  void DragTo(int, int) {}
  void EndDrag() {}
 private:
  platform::TCanvas& canvas_;
};
}  // namespace zorp
