#include "paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

TPaintBox::TPaintBox(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  setGeometry(left, top, width, height);
  Resize(width, height);
  // We paint every pixel ourselves; Qt need not clear or compose the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
}

void TPaintBox::Refresh() {
  paintPending_ = true;
  repaint();
}

void TPaintBox::Invalidate() {
  paintPending_ = true;
  update();
}

void TPaintBox::Changed(const QRect& rect) {
  if (inPaint_) {
    dirtyInPaint_ |= rect;  // shown by the paint event under way
    return;
  }
  // Measured on Xvfb: 11-20 us for a 1 x 1 repaint, so pixel-wise flushing stays cheap.
  if (isVisible()) repaint(rect);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QRect area = event->rect();
  if (paintPending_ && OnPaint) {
    paintPending_ = false;
    inPaint_ = true;
    dirtyInPaint_ = QRect();
    OnPaint();
    inPaint_ = false;
    // A small expose that ran OnPaint must still bring the rest of the redrawn canvas up.
    if (!area.contains(dirtyInPaint_)) update(dirtyInPaint_);
  }
  QPainter painter(this);
  painter.drawImage(area, image_, area);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a second press, as on the original platform.
  mousePressEvent(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) OnMouseUp(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void RefreshWindow(QWidget* window) {
  // TPaintBox has no meta-object of its own, so findChildren<TPaintBox*> would match any widget.
  for (QWidget* child : window->findChildren<QWidget*>())
    if (auto* box = dynamic_cast<TPaintBox*>(child)) box->Invalidate();
  window->repaint();
}

}  // namespace platform
