#include "dialogs/splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace zorp {

TSplash* Splash = nullptr;

// The splash comes before the main window exists, so nothing here may read it.
TSplash::TSplash()
    : platform::TForm(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Splash"));
  setFixedSize(200, 150);
  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 201, 151);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap(QStringLiteral(":/media/splash.bmp")));
  // The picture's clicks are the window's.
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->geometry();
    move(desk.left() + (desk.width() - width()) / 2, desk.top() + (desk.height() - height()) / 2);
  }

  Timer1 = new QTimer(this);
  Timer1->setInterval(3000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Click(); });
  Timer1->start();
}

void TSplash::Click() { Close(); }

void TSplash::mouseReleaseEvent(QMouseEvent* event) {
  // A click is the left button let go over the window.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
  else platform::TForm::mouseReleaseEvent(event);
}

}  // namespace zorp
