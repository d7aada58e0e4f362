// A masked picture that floats over a canvas: it saves the pixels it covers and puts them
// back when it moves away or hides. The game's lifted peg is one.
#pragma once

#include "platform/bitmap.h"

namespace zorp {

class tSprite {
 public:
  // Sizes are taken as their absolute values. Position and grab offset start at (0, 0).
  tSprite(platform::TCanvas& canvas, int width, int height);
  virtual ~tSprite();  // leaves the canvas as it is: a shown picture stays there
  tSprite(const tSprite&) = delete;
  tSprite& operator=(const tSprite&) = delete;

  // Picture and mask sources: top-left of a FWidth x FHeight tile; not owned, used from the next draw.
  void SetImage(const platform::TBitmap& bitmap, int x, int y);
  void SetMask(const platform::TBitmap& bitmap, int x, int y);
  bool IsReady() const;

  void Show();
  void Hide();  // keeps a drag in progress
  void MoveTo(int x, int y);  // top-left to (x, y); ends a drag
  bool StartDrag(int x, int y);  // grabs the sprite at (x, y) when it is hit
  void DragTo(int x, int y);  // the grabbed point to (x, y)
  void EndDrag();
  bool HitTest(int x, int y) const;

 private:
  void Draw();
  void Restore();
  void Relocate(int x, int y);

  int FX = 0, FY = 0;            // top-left on the canvas
  int FWidth, FHeight;           // size in pixels
  int FGrabX = 0, FGrabY = 0;    // grabbed point relative to the top-left
  bool FVisible = false;         // shown on the canvas
  bool FDragging = false;        // a drag is in progress
  const platform::TBitmap* FImage = nullptr;  // picture source, not owned
  int FImageX = 0, FImageY = 0;  // top-left of the picture in FImage
  bool FImageSet = false;        // picture source given
  const platform::TBitmap* FMask = nullptr;  // mask source, not owned
  int FMaskX = 0, FMaskY = 0;    // top-left of the mask in FMask
  bool FMaskSet = false;         // mask source given
  platform::TBitmap FBackground;  // canvas pixels under the sprite, owned
  bool FBackgroundOK = false;    // FBackground got its size
  platform::TCanvas* FCanvas;    // target canvas, not owned
};

}  // namespace zorp
