// The platform's standard error message box: an error icon, one OK button, a text.
// Code without widgets reports through here; the program installs the real box, tests a catcher.
#pragma once

#include <QString>
#include <functional>

namespace platform {

using ErrorBoxHandler = std::function<void(const QString& text)>;

void ShowErrorBox(const QString& text);
// Returns the handler it replaces. The default writes the text to standard error.
ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler);

}  // namespace platform
