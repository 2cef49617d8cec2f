// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpViewer.h"

#include <QAction>
#include <QKeyEvent>
#include <QPrinter>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpPages.h"

namespace kavintor::platform {

namespace {
// A comfortable first size for reading a topic, in pixels.
constexpr int kInitialWidth = 640;
constexpr int kInitialHeight = 520;
}  // namespace

// Serves "topic:N" from the viewer's help file, so that the browser's own history, links and
// back/forward work on topics as they would on web pages. Nothing is fetched from anywhere else.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(HelpViewer& viewer) : QTextBrowser(&viewer), viewer_(viewer) {
    // With this off, a web link goes through loadResource() too, where it gets a problem page
    // instead of opening a browser.
    setOpenExternalLinks(false);
  }

  QVariant loadResource(int type, const QUrl& name) override {
    // Images and style sheets get an empty answer, so a topic can show only what its HTML holds.
    if (type != QTextDocument::HtmlResource) return {};
    const auto context = topicContextOf(name.toString());
    if (!context) {
      return problemPage(QString("%1 is not a topic of this help file.").arg(name.toString()),
                         viewer_.file_ ? &*viewer_.file_ : nullptr);
    }
    return viewer_.pageFor(*context);
  }

 private:
  HelpViewer& viewer_;
};

HelpViewer::HelpViewer(HelpFileLocator locator, QWidget* parent)
    : QWidget(parent, Qt::Window), locator_(std::move(locator)) {
  setWindowTitle("Help");
  // The browser must exist before createToolBar(), which connects to its signals and places it in
  // the layout.
  browser_ = new HelpBrowser(*this);
  createToolBar();
  // A followed link announces its new source before the browser's history holds it, so the
  // title is settled once the history has changed.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
  connect(browser_, &QTextBrowser::historyChanged, this, [this] { updateTitle(); });
  resize(kInitialWidth, kInitialHeight);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::createToolBar() {
  auto* bar = new QToolBar(this);
  back_ = bar->addAction("&Back", this, &HelpViewer::goBack);
  forward_ = bar->addAction("&Forward", this, &HelpViewer::goForward);
  contents_ = bar->addAction("&Contents", this, &HelpViewer::showContents);
  print_ = bar->addAction("&Print", this, [this] { printPage(); });
  // Actions start out enabled and the signals below report only later changes, so the empty
  // history is set by hand.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(browser_);
}

// When the file cannot be opened, openFile() has already put the reason on the page, so the window
// comes to the front in either case.
void HelpViewer::showTopic(const QString& fileName, int context) {
  if (openFile(fileName)) {
    // Only the address is set here; the browser then asks loadResource() for the text, which comes
    // from pageFor().
    browser_->setSource(QUrl(topicUrl(context)), QTextDocument::HtmlResource);
    // The file just read may have a new title even when the address stays the same, so the title
    // is not left to the signals.
    updateTitle();
  }
  show();
  raise();
  activateWindow();
}

// Reads the file afresh on every request, so an edited file shows at once; a different file
// starts a new history, since the old one's links would lead into the wrong file.
bool HelpViewer::openFile(const QString& fileName) {
  const auto path = locator_.locate(fileName);
  if (!path) {
    showFileProblem(QString("The help file %1 was not found. Looked in: %2.")
                        .arg(fileName, locator_.folders().join(", ")));
    return false;
  }
  try {
    // If load() throws, the assignment does not happen and the old file is still held;
    // showFileProblem() then drops it.
    file_ = HelpFile::load(*path);
  } catch (const HelpFileError& error) {
    showFileProblem(error.message());
    return false;
  }
  // This comparison must come before filePath_ is updated. After a failure filePath_ is empty, so
  // the next file that opens counts as a different one.
  if (*path != filePath_) browser_->clearHistory();
  filePath_ = *path;
  fileProblem_.clear();
  return true;
}

// An empty file_ marks the problem state for the other methods, and the kept message lets
// pageFor() and problem() repeat it later.
void HelpViewer::showFileProblem(const QString& message) {
  file_.reset();
  filePath_.clear();
  fileProblem_ = message;
  browser_->clearHistory();
  browser_->setHtml(problemPage(message, nullptr));
  updateTitle();
}

// The answer depends on the file held now, not on the one in use when the address was first
// visited.
QString HelpViewer::pageFor(int context) const {
  if (!file_) return problemPage(fileProblem_, nullptr);
  if (const HelpTopic* topic = file_->topic(context)) return topicPage(*topic);
  return problemPage(missingTopicMessage(context, filePath_), &*file_);
}

// Worked out from the browser's address instead of being stored, so Back, Forward and followed
// links need no bookkeeping. If the address names topic 99 and the file has no such topic, the
// result is nothing and problem() gives the message.
std::optional<int> HelpViewer::currentContext() const {
  if (!file_) return std::nullopt;
  const auto context = topicContextOf(browser_->source().toString());
  if (!context || !file_->topic(*context)) return std::nullopt;
  return context;
}

QString HelpViewer::currentTitle() const {
  const auto context = currentContext();
  // A context is returned only when file_ is set and holds that topic, so neither is checked
  // again.
  return context ? file_->topic(*context)->title : QString();
}

// The cases follow pageFor() and loadResource(), and the last message repeats the wording there;
// change them together so that this matches the page.
QString HelpViewer::problem() const {
  if (!file_) return fileProblem_;
  if (currentContext()) return {};
  const auto context = topicContextOf(browser_->source().toString());
  if (context) return missingTopicMessage(*context, filePath_);
  return QString("%1 is not a topic of this help file.").arg(browser_->source().toString());
}

void HelpViewer::updateTitle() {
  const QString fileTitle = file_ ? file_->title() : QString("Help");
  const QString topic = currentTitle();
  // A topic "Printing" in a file titled "Manual" gives "Printing - Manual"; without a topic the
  // file's title stands alone.
  setWindowTitle(topic.isEmpty() ? fileTitle : QString("%1 - %2").arg(topic, fileTitle));
  contents_->setEnabled(file_.has_value());
}

void HelpViewer::goBack() { browser_->backward(); }

void HelpViewer::goForward() { browser_->forward(); }

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  // Only plain F1 is taken; F1 with a modifier goes on to the base class like other keys.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) return showContents();
  QWidget::keyPressEvent(event);
}

void HelpViewer::showContents() {
  // F1 gets here even while the Contents action is disabled, so the missing file has to be checked
  // again.
  if (file_)
    browser_->setSource(QUrl(topicUrl(file_->contentsContext())), QTextDocument::HtmlResource);
}

bool HelpViewer::printPage() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  if (!dialogs().print(this, printer)) return false;
  // Prints whatever the browser holds, which may be a problem page.
  browser_->document()->print(&printer);
  return true;
}

QTextBrowser* HelpViewer::browser() const { return browser_; }

}  // namespace kavintor::platform
