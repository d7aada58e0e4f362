// Our help viewer: a top-level window that shows the pages of a CHM file, follows the links
// between them and hands web addresses to the desktop's browser.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "platform/help/chm_file.h"

class QAction;

namespace platform {

class TChmBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit TChmBrowser(QWidget* parent = nullptr);
  void SetFile(std::unique_ptr<TChmFile> file);
  const TChmFile* File() const { return file_.get(); }
  // Pages, style sheets and pictures come out of the file; nothing else is fetched.
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  void FollowLink(const QUrl& url);

  std::unique_ptr<TChmFile> file_;
  QUrl current_;  // the page being shown, also while it loads (source() lags behind)
};

class THelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit THelpViewer(QWidget* parent = nullptr);

  // Shows topic (an object path such as "/en/index.html", "#fragment" allowed) of file, which
  // becomes the Home page.
  void ShowTopic(std::unique_ptr<TChmFile> file, const QString& topic);
  // Object path of the page shown, with its fragment if any; empty before the first topic.
  QString CurrentTopic() const;
  TChmBrowser* Browser() const { return browser_; }

  static QUrl UrlOfTopic(const QString& topic);

 private:
  void UpdateTitle();

  TChmBrowser* browser_;
  QAction* back_;
  QAction* forward_;
  QUrl home_;
};

}  // namespace platform
