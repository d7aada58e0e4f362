// Routes help-context requests to a CHM file: finds the topic of a context number in the file's
// own context table and shows it in our help viewer, brought to the front.
#pragma once

#include <QPointer>
#include <QString>

#include "platform/help/help_viewer.h"

namespace platform {

class THookHelpSystem {
 public:
  // Takes over the application's help requests (HelpContext below) until it is destroyed; the
  // file is not looked at before the first request.
  explicit THookHelpSystem(QString helpFile);
  // Closes its windows and gives the requests back to the help system installed before it.
  ~THookHelpSystem();
  THookHelpSystem(const THookHelpSystem&) = delete;
  THookHelpSystem& operator=(const THookHelpSystem&) = delete;

  // Shows the topic of context; false, with nothing shown and nothing reported, when the file
  // or the topic is missing.
  bool HelpContext(int context);
  // Closes every help window this help system opened.
  void CloseAll();

  const QString& HelpFile() const { return helpFile_; }
  // The open viewer window, or null.
  THelpViewer* Viewer() const { return viewer_; }

 private:
  QString helpFile_;
  QPointer<THelpViewer> viewer_;
  THookHelpSystem* previous_;
};

// The application's help-context request: goes to the help system installed last; false when
// there is none or it shows nothing.
bool HelpContext(int context);

}  // namespace platform
