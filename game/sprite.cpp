#include "game/sprite.h"

#include <algorithm>
#include <cstdint>

namespace zorp {

using platform::BitBlt;
using platform::SRCAND;
using platform::SRCCOPY;
using platform::SRCPAINT;
using platform::TBitmap;

namespace {

// Coordinates are 32-bit and wrap like the game's integers, so a wild pointer value is no UB.
int Wrap(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }
int Abs(int v) { return Wrap(v < 0 ? -std::int64_t(v) : v); }

// Sizes a bitmap; false when its pixels could not be had (QImage gives a null image then).
bool SetSizeOK(TBitmap& bitmap, int width, int height) {
  if (width < 0 || height < 0) return false;  // only a wrapped size gets here
  bitmap.SetSize(width, height);
  return width == 0 || height == 0 || !bitmap.Image().isNull();
}

}  // namespace

tSprite::tSprite(platform::TCanvas& canvas, int width, int height)
    : FWidth(Abs(width)), FHeight(Abs(height)), FCanvas(&canvas) {
  FBackgroundOK = SetSizeOK(FBackground, FWidth, FHeight);
}

tSprite::~tSprite() = default;

void tSprite::SetImage(const TBitmap& bitmap, int x, int y) {
  FImage = &bitmap;
  FImageX = x;
  FImageY = y;
  FImageSet = true;
}

void tSprite::SetMask(const TBitmap& bitmap, int x, int y) {
  FMask = &bitmap;
  FMaskX = x;
  FMaskY = y;
  FMaskSet = true;
}

bool tSprite::IsReady() const { return FImageSet && FMaskSet && FBackgroundOK; }

void tSprite::Show() {
  if (!IsReady() || FVisible) return;
  Draw();
  FVisible = true;  // also when Draw failed: nothing is reported
}

void tSprite::Hide() {
  if (!IsReady() || !FVisible) return;
  Restore();
  FVisible = false;
}

void tSprite::MoveTo(int x, int y) {
  if (!IsReady() || (x == FX && y == FY)) return;
  FDragging = false;
  FGrabX = FGrabY = 0;
  if (FVisible) {
    Relocate(x, y);
  } else {
    FX = x;
    FY = y;
  }
}

bool tSprite::StartDrag(int x, int y) {
  if (!IsReady() || !FVisible || FDragging) return IsReady();
  if (!HitTest(x, y)) return false;
  FGrabX = Wrap(std::int64_t(x) - FX);
  FGrabY = Wrap(std::int64_t(y) - FY);
  FDragging = true;
  return true;
}

void tSprite::DragTo(int x, int y) {
  if (IsReady() && FVisible && FDragging) Relocate(x, y);
}

void tSprite::EndDrag() { FDragging = false; }

bool tSprite::HitTest(int x, int y) const {
  return FX <= x && x < Wrap(std::int64_t(FX) + FWidth) && FY <= y && y < Wrap(std::int64_t(FY) + FHeight);
}

void tSprite::Draw() {
  const int W = FWidth, H = FHeight;
  TBitmap work;
  if (!SetSizeOK(work, W, H)) return;  // dropped: the canvas stays as it was
  BitBlt(FBackground, 0, 0, W, H, *FCanvas, FX, FY, SRCCOPY);
  BitBlt(work, 0, 0, W, H, FBackground, 0, 0, SRCCOPY);
  BitBlt(work, 0, 0, W, H, *FMask, FMaskX, FMaskY, SRCAND);
  BitBlt(work, 0, 0, W, H, *FImage, FImageX, FImageY, SRCPAINT);
  BitBlt(*FCanvas, FX, FY, W, H, work, 0, 0, SRCCOPY);
}

// Nothing here can fail on our platform: it allocates nothing.
void tSprite::Restore() { BitBlt(*FCanvas, FX, FY, FWidth, FHeight, FBackground, 0, 0, SRCCOPY); }

void tSprite::Relocate(int x, int y) {
  const int W = FWidth, H = FHeight;
  const int NX = Wrap(std::int64_t(x) - FGrabX), NY = Wrap(std::int64_t(y) - FGrabY);
  const int dx = Wrap(std::int64_t(NX) - FX), dy = Wrap(std::int64_t(NY) - FY);
  if (Abs(dx) >= W && Abs(dy) >= H) {
    Restore();
    FX = NX;
    FY = NY;
    Draw();
    return;
  }
  // Near move: compose old and new place off screen and put the union up in one transfer,
  // so the canvas never shows the scene without the sprite.
  const int UX = std::min(FX, NX), UY = std::min(FY, NY);
  const int UW = Wrap(std::int64_t(Abs(dx)) + W), UH = Wrap(std::int64_t(Abs(dy)) + H);
  TBitmap work;
  if (!SetSizeOK(work, UW, UH)) return;  // dropped: the sprite stays where it was
  const int ox = Wrap(std::int64_t(FX) - UX), oy = Wrap(std::int64_t(FY) - UY);
  const int nx = Wrap(std::int64_t(NX) - UX), ny = Wrap(std::int64_t(NY) - UY);
  BitBlt(work, 0, 0, UW, UH, *FCanvas, UX, UY, SRCCOPY);
  BitBlt(work, ox, oy, W, H, FBackground, 0, 0, SRCCOPY);
  BitBlt(FBackground, 0, 0, W, H, work, nx, ny, SRCCOPY);
  BitBlt(work, nx, ny, W, H, *FMask, FMaskX, FMaskY, SRCAND);
  BitBlt(work, nx, ny, W, H, *FImage, FImageX, FImageY, SRCPAINT);
  BitBlt(*FCanvas, UX, UY, UW, UH, work, 0, 0, SRCCOPY);
  FX = NX;
  FY = NY;
}

}  // namespace zorp
