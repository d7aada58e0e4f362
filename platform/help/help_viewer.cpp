#include "help_viewer.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace platform {

namespace {
// Pages of the open file are addressed as chm:/path, so relative links resolve the usual way.
const QString kScheme = QStringLiteral("chm");
}  // namespace

TChmBrowser::TChmBrowser(QWidget* parent) : QTextBrowser(parent) {
  // QTextBrowser would hand links it does not know to the desktop itself; we decide instead.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &TChmBrowser::FollowLink);
}

void TChmBrowser::SetFile(std::unique_ptr<TChmFile> file) {
  file_ = std::move(file);
  clearHistory();
  current_ = QUrl();
}

void TChmBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  current_ = name.isRelative() ? current_.resolved(name) : name;
  QTextBrowser::doSetSource(current_, type);
}

QVariant TChmBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? current_.resolved(name) : name;
  if (!file_ || url.scheme() != kScheme) return QVariant();
  const std::optional<QByteArray> data = file_->Read(url.path());
  if (!data) return QVariant();
  // The page's own <meta charset> decides how Qt decodes it; pictures load from the bytes.
  if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(*data);
  return *data;
}

void TChmBrowser::FollowLink(const QUrl& url) {
  const QUrl target = url.isRelative() ? current_.resolved(url) : url;
  const QString scheme = target.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
      scheme == QLatin1String("mailto")) {
    QDesktopServices::openUrl(target);
    return;
  }
  // A link to a page the file does not hold leads nowhere; the page stays.
  if (scheme != kScheme || !file_ || !file_->Contains(target.path())) return;
  setSource(target);
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setIconSize(QSize(20, 20));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  browser_ = new TChmBrowser(this);
  layout->addWidget(bar);
  layout->addWidget(browser_, 1);

  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), browser_,
                         &QTextBrowser::backward);
  back_->setShortcut(QKeySequence::Back);
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"),
                            browser_, &QTextBrowser::forward);
  forward_->setShortcut(QKeySequence::Forward);
  QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"), this,
                                 [this] { if (home_.isValid()) browser_->setSource(home_); });
  home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  auto* close = new QAction(this);
  close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpViewer::UpdateTitle);

  resize(640, 560);
}

QUrl THelpViewer::UrlOfTopic(const QString& topic) {
  QUrl url;
  url.setScheme(kScheme);
  const qsizetype hash = topic.indexOf('#');
  url.setPath(hash < 0 ? topic : topic.left(hash));
  if (hash >= 0) url.setFragment(topic.mid(hash + 1));
  return url;
}

void THelpViewer::ShowTopic(std::unique_ptr<TChmFile> file, const QString& topic) {
  // The file may have been rebuilt or replaced since the last request: always show it afresh.
  const QUrl shown = browser_->source().adjusted(QUrl::RemoveFragment);
  browser_->SetFile(std::move(file));
  home_ = UrlOfTopic(topic);
  browser_->setSource(home_);
  // setSource only scrolls when the page stays the same; the file under it may be new.
  if (shown == home_.adjusted(QUrl::RemoveFragment)) browser_->reload();
  browser_->clearHistory();  // the history starts at the topic asked for
  UpdateTitle();
}

QString THelpViewer::CurrentTopic() const {
  const QUrl url = browser_->source();
  if (url.isEmpty()) return QString();
  return url.hasFragment() ? url.path() + '#' + url.fragment() : url.path();
}

void THelpViewer::UpdateTitle() {
  QString title = browser_->documentTitle().simplified();
  if (title.isEmpty() && browser_->File() != nullptr)
    title = QFileInfo(browser_->File()->FileName()).fileName();
  setWindowTitle(title);
}

}  // namespace platform
