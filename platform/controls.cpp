#include "controls.h"

#include "platform/core/error_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <QUrl>

namespace platform {

TSpeedButton::TSpeedButton(QWidget* parent, int left, int top, int width, int height)
    : QToolButton(parent) {
  setGeometry(left, top, width, height);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
  connect(this, &QToolButton::toggled, this, [this] { ShowState(); });
}

void TSpeedButton::SetGlyph(const QPixmap& glyph, const QPixmap& disabled) {
  QIcon icon(glyph);
  if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
  setIcon(icon);
  setIconSize(glyph.size());
}

void TSpeedButton::SetToggleGlyphs(const QPixmap& up, const QPixmap& disabled, const QPixmap& pressed,
                                   const QPixmap& down) {
  toggle_ = true;
  up_ = up;
  disabled_ = disabled;
  pressed_ = pressed;
  down_ = down;
  setCheckable(true);
  setIconSize(up.size());
  ShowState();
}

void TSpeedButton::ShowState() {
  if (!toggle_) return;
  const QPixmap& face = pressedNow_ ? pressed_ : (isChecked() ? down_ : up_);
  QIcon icon(face);
  icon.addPixmap(face, QIcon::Active);
  icon.addPixmap(disabled_, QIcon::Disabled);
  setIcon(icon);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event->button());
  // Like the original's speed buttons, only the left button clicks.
  if (event->button() != Qt::LeftButton) return;
  pressedNow_ = true;
  ShowState();
  QToolButton::mousePressEvent(event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressedNow_ = false;
  QToolButton::mouseReleaseEvent(event);
  ShowState();
}

THintArea::THintArea(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  setGeometry(left, top, width, height);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
}

bool THintArea::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (showHint_ && !hint_.isEmpty()) QToolTip::showText(help->globalPos(), hint_, this);
    else QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void THintArea::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event->button());
  else event->ignore();
}

TShape::TShape(QWidget* parent, int left, int top, int width, int height, const QColor& colour)
    : QWidget(parent) {
  setGeometry(left, top, width, height);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
}

TBevel::TBevel(QWidget* parent, int left, int top, int width, int height) : QFrame(parent) {
  setGeometry(left, top, width, height);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
}

TScrollBar::TScrollBar(QWidget* parent, int left, int top, int width, int height)
    : QScrollBar(Qt::Horizontal, parent) {
  setGeometry(left, top, width, height);
  setSingleStep(1);
  setPageStep(10);
  // Measured: with inverted controls the Right key lowers the value.
  setInvertedControls(false);
  setFocusPolicy(Qt::NoFocus);
  setMinimum(1);
  setMaximum(1);
  // Qt reports one valueChanged per user action, after the move; programmatic sets are
  // blocked below, so what arrives here is the player's.
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnScroll) OnScroll();
  });
}

void TScrollBar::SetMin(int min) {
  const QSignalBlocker block(this);
  setMinimum(min);
}

void TScrollBar::SetMax(int max) {
  const QSignalBlocker block(this);
  setMaximum(max);
}

void TScrollBar::SetPosition(int position) {
  const QSignalBlocker block(this);
  setValue(position);
}

bool ShellOpen(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

void InstallErrorMessageBox() {
  SetErrorBoxHandler([](const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
  });
}

}  // namespace platform
