// The help file as the build makes it, read through our CHM reader, and the help system that
// shows its topics in the viewer window.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolBar>

#include "platform/help/chm_file.h"
#include "platform/help/help_system.h"
#include "platform/help/help_viewer.h"

namespace {

const QString kHelpFile = QStringLiteral(ZORP_APP_DIR "zorp.chm");

int VisibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
  return n;
}

// Catches what the viewer hands to the desktop's browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls.append(url); }
};

}  // namespace

class TestHelp : public QObject {
  Q_OBJECT

  // Clicks the first link whose text is linkText, as the player would.
  static void ClickLink(platform::THelpViewer* viewer, const QString& linkText) {
    QTextBrowser* b = viewer->Browser();
    const QTextCursor found = b->document()->find(linkText);
    QVERIFY2(!found.isNull(), qPrintable(linkText));
    QVERIFY(found.charFormat().isAnchor());
    QTextCursor mid(b->document());
    mid.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    b->setTextCursor(mid);
    b->ensureCursorVisible();
    const QRect r = b->cursorRect(mid);
    const QPoint at(r.center().x() + 1, r.center().y());
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, at);
  }

 private slots:
  void init() { QCOMPARE(VisibleWindows(), 0); }

  void contextTableHoldsBothLanguages() {
    platform::TChmFile chm;
    QVERIFY(chm.Open(kHelpFile));
    const QMap<int, QString> table = chm.ContextTable();
    QCOMPARE(table.keys(), (QList<int>{1, 2}));
    // chmcmd stores where the topic lay at build time, so the reader has to cut folders off.
    QVERIFY2(table[1].endsWith("/de/index.html") && table[1] != "/de/index.html", qPrintable(table[1]));
    QVERIFY(table[2].endsWith("/en/index.html"));
    QCOMPARE(chm.TopicOfContext(1), QStringLiteral("/de/index.html"));
    QCOMPARE(chm.TopicOfContext(2), QStringLiteral("/en/index.html"));
    QCOMPARE(chm.TopicOfContext(3), QString());
    QVERIFY(chm.List().contains("/jump.png"));
  }

  void resolveTopic_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("object");
    QTest::newRow("as it is") << "/en/index.html" << "/en/index.html";
    QTest::newRow("relative") << "de/index.html" << "/de/index.html";
    QTest::newRow("absolute build path") << "/home/me/build/help/chm/de/index.html" << "/de/index.html";
    QTest::newRow("windows build path") << "C:\\build\\help\\chm\\en\\index.html" << "/en/index.html";
    QTest::newRow("fragment kept") << "/tmp/b/en/index.html#moves" << "/en/index.html#moves";
    QTest::newRow("hash in a folder name") << "/tmp/c#/de/index.html" << "/de/index.html";
    QTest::newRow("its address") << "ms-its:zorp.chm::/en/index.html" << "/en/index.html";
    QTest::newRow("picture at the top") << "/x/y/jump.png" << "/jump.png";
    QTest::newRow("not in the file") << "/x/en/nothing.html" << "";
    QTest::newRow("folder only") << "/x/en/" << "";
    QTest::newRow("empty") << "" << "";
  }
  void resolveTopic() {
    QFETCH(QString, topic);
    QFETCH(QString, object);
    platform::TChmFile chm;
    QVERIFY(chm.Open(kHelpFile));
    QCOMPARE(chm.ResolveTopic(topic), object);
  }

  // Every link and picture of both pages names an object of the file, and every #fragment an
  // anchor of its page: chmcmd's own check cannot be used (it flags every anchor).
  void everyLinkOfThePagesLeadsSomewhere() {
    platform::TChmFile chm;
    QVERIFY(chm.Open(kHelpFile));
    const QRegularExpression ref(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    for (const QString page : {"/de/index.html", "/en/index.html"}) {
      const QString html = QString::fromUtf8(chm.Read(page).value_or(QByteArray()));
      QVERIFY(!html.isEmpty());
      const QUrl base = platform::THelpViewer::UrlOfTopic(page);
      int links = 0;
      for (const QRegularExpressionMatch& m : ref.globalMatch(html)) {
        const QUrl url = base.resolved(QUrl(m.captured(1)));
        if (url.scheme() != base.scheme()) {
          QVERIFY2(url.scheme() == "https" || url.scheme() == "http", qPrintable(m.captured(1)));
          continue;
        }
        ++links;
        QVERIFY2(chm.Contains(url.path()), qPrintable(page + ": " + m.captured(1)));
        if (url.hasFragment()) {
          const QString target = QString::fromUtf8(*chm.Read(url.path()));
          QVERIFY2(target.contains("name=\"" + url.fragment() + '"'), qPrintable(page + ": " + m.captured(1)));
        }
      }
      QVERIFY(links > 10);
    }
  }

  void contextShowsItsTopic_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("word");
    QTest::newRow("German") << 1 << "/de/index.html" << "Zorbel Pegs - Hilfe" << "Willkommen";
    QTest::newRow("English") << 2 << "/en/index.html" << "Zorbel Pegs - Help" << "Welcome";
  }
  void contextShowsItsTopic() {
    QFETCH(int, context);
    QFETCH(QString, topic);
    QFETCH(QString, title);
    QFETCH(QString, word);
    platform::THookHelpSystem help(kHelpFile);
    QVERIFY(platform::HelpContext(context));
    platform::THelpViewer* viewer = help.Viewer();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isWindow() && viewer->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(viewer->CurrentTopic(), topic);
    QCOMPARE(viewer->windowTitle(), title);
    QTextDocument* doc = viewer->Browser()->document();
    QVERIFY(doc->toPlainText().contains(word));
    QVERIFY(viewer->width() >= 600 && viewer->height() >= 500);

    // The style sheet came through its relative link: the headings sit on their brown band.
    const QString headingText = context == 1 ? "So wird gespielt" : "How to play";
    QTextCursor heading = doc->find(headingText);  // first in the contents, then the heading
    heading = doc->find(headingText, heading);
    QVERIFY(!heading.isNull());
    QCOMPARE(heading.block().blockFormat().headingLevel(), 2);
    QCOMPARE(heading.block().blockFormat().background().color(), QColor(0x8a, 0x5a, 0x2b));
    // And the pictures out of the file.
    int pictures = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat()) continue;
        const QVariant data = doc->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
        // Qt keeps a picture it has loaded as a pixmap.
        const QImage image = data.typeId() == QMetaType::QPixmap ? data.value<QPixmap>().toImage()
                             : data.typeId() == QMetaType::QImage ? data.value<QImage>()
                                                                  : QImage::fromData(data.toByteArray());
        QVERIFY2(!image.isNull(), qPrintable(f.toImageFormat().name()));
        ++pictures;
      }
    }
    QCOMPARE(pictures, 2);

    // Asking again brings the same window back, on the topic asked for.
    viewer->Browser()->setSource(platform::THelpViewer::UrlOfTopic(context == 1 ? "/en/index.html" : "/de/index.html"));
    viewer->hide();
    QVERIFY(help.HelpContext(context));
    QCOMPARE(help.Viewer(), viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->CurrentTopic(), topic);
  }

  void nothingToShowShowsNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("context");
    QTest::newRow("unknown context") << kHelpFile << 3;
    QTest::newRow("context 0") << kHelpFile << 0;
    QTest::newRow("missing file") << QStringLiteral(ZORP_APP_DIR "no-such-help.chm") << 1;
    QTest::newRow("not a help file") << QStringLiteral(ZORP_SOURCE_DIR "help/zorp.hhp") << 2;
  }
  void nothingToShowShowsNothing() {
    QFETCH(QString, file);
    QFETCH(int, context);
    platform::THookHelpSystem help(file);
    QVERIFY(!platform::HelpContext(context));
    QVERIFY(help.Viewer() == nullptr);
    QTest::qWait(20);
    QCOMPARE(VisibleWindows(), 0);  // no viewer, and no box that tells about it either
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void linkIsFollowed_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("word");
    QTest::newRow("English to German") << 2 << "Deutsche Hilfe" << "/de/index.html" << "Willkommen";
    QTest::newRow("German to English") << 1 << "English help" << "/en/index.html" << "Welcome";
    QTest::newRow("anchor on the page") << 2 << "Solutions" << "/en/index.html#solutions" << "Welcome";
  }
  void linkIsFollowed() {
    QFETCH(int, context);
    QFETCH(QString, link);
    QFETCH(QString, topic);
    QFETCH(QString, word);
    platform::THookHelpSystem help(kHelpFile);
    QVERIFY(help.HelpContext(context));
    platform::THelpViewer* viewer = help.Viewer();
    const QString start = viewer->CurrentTopic();
    ClickLink(viewer, link);
    QTRY_COMPARE(viewer->CurrentTopic(), topic);
    QVERIFY(viewer->Browser()->document()->toPlainText().contains(word));
    // Back leads to where the click came from.
    QVERIFY(viewer->Browser()->isBackwardAvailable());
    viewer->Browser()->backward();
    QCOMPARE(viewer->CurrentTopic(), start);
  }

  void webAddressGoesToTheBrowser() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("http", &catcher, "Open");
    platform::THookHelpSystem help(kHelpFile);
    QVERIFY(help.HelpContext(2));
    ClickLink(help.Viewer(), QStringLiteral(ZORP_HOMEPAGE));
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls[0], QUrl(QStringLiteral(ZORP_HOMEPAGE)));
    QCOMPARE(help.Viewer()->CurrentTopic(), QStringLiteral("/en/index.html"));
  }

  void closeAllClosesTheViewer() {
    platform::THookHelpSystem help(kHelpFile);
    QVERIFY(help.HelpContext(1));
    QCOMPARE(VisibleWindows(), 1);
    help.CloseAll();
    QVERIFY(help.Viewer() == nullptr);
    QCOMPARE(VisibleWindows(), 0);
    help.CloseAll();  // twice, as the game may at exit
    // The next request opens a fresh one.
    QVERIFY(help.HelpContext(2));
    QCOMPARE(VisibleWindows(), 1);
  }

  void destroyingClosesAndHandsRequestsBack() {
    platform::THookHelpSystem outer(QStringLiteral(ZORP_APP_DIR "no-such-help.chm"));
    {
      platform::THookHelpSystem inner(kHelpFile);
      QVERIFY(platform::HelpContext(2));
      QVERIFY(inner.Viewer()->isVisible());
    }
    QCOMPARE(VisibleWindows(), 0);
    QVERIFY(!platform::HelpContext(2));  // outer's file is missing
  }

  void cleanup() {
    const QWidgetList left = QApplication::topLevelWidgets();
    for (QWidget* w : left) w->close();
  }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
