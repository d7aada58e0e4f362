#include "help_system.h"

#include <QCoreApplication>
#include <memory>
#include <utility>

namespace platform {

namespace {
THookHelpSystem* g_installed = nullptr;  // head of the chain of installed help systems
}  // namespace

THookHelpSystem::THookHelpSystem(QString helpFile)
    : helpFile_(std::move(helpFile)), previous_(g_installed) {
  g_installed = this;
}

THookHelpSystem::~THookHelpSystem() {
  CloseAll();
  // Usually the last one installed goes first; unhook from the middle of the chain otherwise.
  if (g_installed == this) {
    g_installed = previous_;
    return;
  }
  for (THookHelpSystem* h = g_installed; h != nullptr; h = h->previous_) {
    if (h->previous_ == this) {
      h->previous_ = previous_;
      return;
    }
  }
}

bool THookHelpSystem::HelpContext(int context) {
  auto file = std::make_unique<TChmFile>();
  if (!file->Open(helpFile_)) return false;
  const QString topic = file->TopicOfContext(context);
  if (topic.isEmpty()) return false;
  if (viewer_.isNull()) viewer_ = new THelpViewer;
  viewer_->ShowTopic(std::move(file), topic);
  if (viewer_->isMinimized()) viewer_->showNormal();
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
  return true;
}

void THookHelpSystem::CloseAll() {
  // Widgets outlive no application: after it has gone there is nothing left to close.
  if (viewer_.isNull() || QCoreApplication::instance() == nullptr) return;
  viewer_->close();
  delete viewer_.data();
}

bool HelpContext(int context) {
  return g_installed != nullptr && g_installed->HelpContext(context);
}

}  // namespace platform
