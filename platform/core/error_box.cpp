#include "error_box.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {
ErrorBoxHandler& Handler() {
  static ErrorBoxHandler handler = [](const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  };
  return handler;
}
}  // namespace

void ShowErrorBox(const QString& text) {
  if (Handler()) Handler()(text);
}

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace platform
