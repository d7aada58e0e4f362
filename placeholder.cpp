// Stands in for the game until its window is built.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Zorbel Pegs: the game window is not built yet.");
  label.setMargin(24);
  label.show();
  return app.exec();
}
