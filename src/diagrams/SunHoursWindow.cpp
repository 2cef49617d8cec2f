// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunHoursWindow.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "diagrams/DrawingFile.h"
#include "platform/errors/UserError.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/OutputFile.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowPrinting.h"
#include "shading/SunHoursNumbers.h"
#include "shading/SunModel.h"

namespace kavintor::diagrams {
namespace {

// Shows the sun hours of the table's record and keeps them up to date. Changes to the data, the
// choices or the sun model end in refresh, which reads the record and starts a computation on
// another thread; finished takes the outcome back, and showNumbers fills the labels and the texts
// that the buttons use. Three requests steer this: shown_ is on display, inFlight_ is being
// computed and pending_ waits its turn. One computation runs at a time, and a newer request
// replaces the one waiting.
constexpr int kSunHoursHelp = 118;
// The window as it opens: room for the texts and the plot at its own size.
constexpr QSize kOpeningSize(840, 700);

QPushButton* button(QHBoxLayout* row, const QString& caption) {
  auto* b = new QPushButton(caption);
  row->addWidget(b);
  return b;
}

// Runs on the worker thread unless the constructor was given another compute. The sun model is
// made for this one call, and the last argument asks for the year as well, which the plot needs.
shading::SunHoursResult computeHours(const solar::Site& record, solar::SunModel model,
                                     const shading::SunHoursRequest& request) {
  return shading::sunHoursFor(record, *shading::makeSunModel(record, model), request, true);
}

// A cancelled dialog gives no path, and then nothing is written.
void saveText(QWidget* parent, const char* title, const char* name, const std::string& text) {
  const auto path =
      platform::dialogs().saveFile(parent, {title, "CSV files", "*.csv", name, false, "csv"});
  if (path) platform::writeWholeFile(*path, text);
}

}  // namespace

SunHoursWindow::SunHoursWindow(platform::DataSet& table, ReadSite read, QWidget* parent,
                               ModelChoice model, Compute compute)
    : QWidget(parent, Qt::Window),
      table_(table),
      read_(std::move(read)),
      model_(std::move(model)),
      compute_(compute ? std::move(compute) : Compute(computeHours)) {
  setWindowTitle(QStringLiteral("Sun Hours"));
  // The controls are filled before they are connected, because setting the list's first choice
  // would otherwise call refresh in a half-built window.
  buildControls();
  connectControls();
  resize(kOpeningSize);
  // With a single shot of zero length, a burst of events in one turn of the event loop restarts
  // the same timer and ends in one refresh, after the code that changed the data has returned.
  followTimer_.setSingleShot(true);
  followTimer_.setInterval(0);
  connect(&followTimer_, &QTimer::timeout, this, &SunHoursWindow::refresh);
  connect(&watcher_, &QFutureWatcher<Outcome>::finished, this, &SunHoursWindow::finished);
  // The observer outlives the window in the table's list; the guard makes it do nothing then.
  table_.subscribe(
      [window = QPointer<SunHoursWindow>(this)](platform::DataEvent, const platform::Field*) {
        // A hidden window does no work; showEvent catches up later.
        if (window && window->isVisible()) window->followTimer_.start();
      });
}

void SunHoursWindow::buildControls() {
  auto* layout = new QVBoxLayout(this);
  placeLabel = new QLabel;
  layout->addWidget(placeLabel);

  auto* choices = new QHBoxLayout;
  checkList = new QComboBox;
  // Each item carries its index into builtInChecks as data, and -1 stands for no check, so the
  // list's own positions can be one off.
  checkList->addItem(QStringLiteral("No check"), -1);
  const auto& checks = shading::builtInChecks();
  for (std::size_t k = 0; k < checks.size(); ++k)
    checkList->addItem(QString::fromStdString(shading::describeCheck(checks[k])), int(k));
  // Entry 0 is "No check", so 1 is the first built-in check, chosen at the start when there is
  // one.
  checkList->setCurrentIndex(checks.empty() ? 0 : 1);
  outlineList = new QComboBox;
  outlineList->addItems({QStringLiteral("Below the outline"), QStringLiteral("Closed outline")});
  choices->addWidget(new QLabel(QStringLiteral("Check:")));
  choices->addWidget(checkList, 1);
  choices->addWidget(new QLabel(QStringLiteral("Outline:")));
  choices->addWidget(outlineList);
  layout->addLayout(choices);

  resultLabel = new QLabel;
  QFont bold = resultLabel->font();
  bold.setBold(true);
  resultLabel->setFont(bold);
  resultLabel->setWordWrap(true);
  layout->addWidget(resultLabel);
  dayLabel = new QLabel;
  dayLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  dayLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(dayLabel);
  // The plot takes whatever room the texts leave, and is drawn for it: a record with more
  // intervals takes a line from the plot, never grows the window.
  plotLabel = new QLabel;
  // With Ignored the layout pays no heed to the pixmap's size. Otherwise each plot drawn would
  // become the label's preferred size and push the window wider.
  plotLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  plotLabel->setMinimumSize(kYearPlotMinimumSize);
  plotLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The label's resizing is seen through eventFilter, which draws the plot again for the new room.
  plotLabel->installEventFilter(this);
  layout->addWidget(plotLabel, 1);

  auto* buttons = new QHBoxLayout;
  copyButton = button(buttons, QStringLiteral("Copy"));
  saveNumbersButton = button(buttons, QStringLiteral("Save Numbers..."));
  saveYearButton = button(buttons, QStringLiteral("Save Year Numbers..."));
  savePlotButton = button(buttons, QStringLiteral("Save Plot..."));
  printButton = button(buttons, QStringLiteral("Print..."));
  buttons->addStretch(1);
  helpButton = button(buttons, QStringLiteral("Help"));
  closeButton = button(buttons, QStringLiteral("Close"));
  layout->addLayout(buttons);
}

void SunHoursWindow::connectControls() {
  connect(checkList, &QComboBox::currentIndexChanged, this, &SunHoursWindow::refresh);
  connect(outlineList, &QComboBox::currentIndexChanged, this, &SunHoursWindow::refresh);
  connect(copyButton, &QPushButton::clicked, this, &SunHoursWindow::copyNumbers);
  connect(saveNumbersButton, &QPushButton::clicked, this, &SunHoursWindow::saveNumbers);
  connect(saveYearButton, &QPushButton::clicked, this, &SunHoursWindow::saveYearNumbers);
  connect(savePlotButton, &QPushButton::clicked, this, &SunHoursWindow::savePlot);
  connect(printButton, &QPushButton::clicked, this, &SunHoursWindow::print);
  connect(helpButton, &QPushButton::clicked, this, [] { platform::requestHelp(kSunHoursHelp); });
  // Close only hides the window, so its choices are kept and a computation under way runs to its
  // end.
  connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

void SunHoursWindow::open() {
  show();
  raise();
  activateWindow();
}

void SunHoursWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  followTimer_.start();  // catches up with what changed while hidden
}

// The event is passed on after the drawing, so the label still handles its own resize.
bool SunHoursWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == plotLabel && event->type() == QEvent::Resize) drawPlot();
  return QWidget::eventFilter(watched, event);
}

void SunHoursWindow::sunModelChanged() {
  if (isVisible()) followTimer_.start();
}

// Builds the request from the two lists alone; a check below 0 leaves request.check unset, and the
// mode keeps its default unless the second outline is chosen.
shading::SunHoursRequest SunHoursWindow::chosenRequest() const {
  shading::SunHoursRequest request;
  const int check = checkList->currentData().toInt();
  if (check >= 0) request.check = shading::builtInChecks()[std::size_t(check)];
  if (outlineList->currentIndex() == 1) request.mode = shading::OutlineMode::ClosedOutline;
  return request;
}

// The record is read here, on the window's thread, where the table lives.
std::optional<SunHoursWindow::Request> SunHoursWindow::readRequest() {
  // A record number of 0 counts as no record, and refresh shows the message in the window.
  if (!table_.active() || table_.recNo() == 0)
    throw platform::UserError("There is no record to work out");
  Request request;
  // Without a model choice the Classic model is used. The record is read for the same model that
  // the computation gets, so the two cannot differ.
  request.model = model_ ? model_() : solar::SunModel::Classic;
  request.record = read_(table_, request.model);
  request.asked = chosenRequest();
  return request;
}

// Brings the window in line with the record and the choices. It compares the new request with the
// one the window is heading for, and then does nothing, starts work or queues it.
void SunHoursWindow::refresh() {
  followTimer_.stop();
  // A fault of the program goes to the error box as one; the window shows only the user's kind.
  platform::runCommand([this] {
    std::optional<Request> request;
    try {
      request = readRequest();
    } catch (const platform::UserError& e) {
      // With no usable record, nothing may stay on display or in the queue. The running
      // computation is not stopped; the flag tells finished to throw its outcome away, and it is
      // set only if there is one.
      pending_.reset();
      shown_.reset();
      dropInFlight_ = inFlight_.has_value();
      showProblem(QString::fromStdString(e.what()));
      emit numbersShown();
      return;
    }
    // What the window shows, or will show once the work under way is done.
    const Request* wanted = pending_                      ? &*pending_
                            : inFlight_ && !dropInFlight_ ? &*inFlight_
                            : shown_                      ? &*shown_
                                                          : nullptr;
    // Many data events leave the inputs as they were; equal requests end here, without blanking
    // the window or computing again.
    if (wanted && *wanted == *request) return;
    showWorking(*request);
    if (!inFlight_) return start(*request);
    // Started when the work under way is done, unless that work is this very request.
    dropInFlight_ = false;
    // Say A is running and B waits. Choosing A again clears B, and A's outcome is shown when it
    // comes; choosing C puts C in B's place. Clearing the flag first makes A's outcome welcome
    // again after a problem had marked it to be dropped.
    if (*request == *inFlight_)
      pending_.reset();
    else
      pending_ = request;
  });
}

void SunHoursWindow::start(const Request& request) {
  inFlight_ = request;
  // The task captures copies and not the window, so it shares no window state with the other
  // thread and may outlast the window.
  watcher_.setFuture(QtConcurrent::run([compute = compute_, request]() {
    Outcome outcome;
    try {
      outcome.hours = compute(request.record, request.model, request.asked);
    } catch (...) {
      // The exception travels inside the outcome and is thrown again in finished, on the window's
      // thread, where it can be shown.
      outcome.error = std::current_exception();
    }
    return outcome;
  }));
}

void SunHoursWindow::finished() {
  // Copied before the reset, because showNumbers still needs the request that these hours answer.
  const Request done = *inFlight_;
  inFlight_.reset();
  const Outcome outcome = watcher_.result();
  // A waiting request and the drop flag are not set together: a problem clears pending_, and a new
  // request clears the flag.
  if (pending_) {  // asked for something else meanwhile: this is dropped
    const Request next = *pending_;
    pending_.reset();
    start(next);
    return;
  }
  // Reads the flag and clears it in one step, so that it applies to this outcome only.
  if (std::exchange(dropInFlight_, false)) return;  // the record went meanwhile
  platform::runCommand([&] {
    try {
      if (outcome.error) std::rethrow_exception(outcome.error);
      // The hours are present whenever no error was stored, as the task sets one or the other.
      showNumbers(done, *outcome.hours);
    } catch (const platform::UserError& e) {
      shown_.reset();
      showProblem(QString::fromStdString(e.what()));
    }
  });
  // Sent after a failure too, so it marks the end of the work and not its success.
  emit numbersShown();
}

// Empties the old results before new ones are worked out. Without report_ the copy, save and print
// commands and drawPlot do nothing, so figures of an earlier request cannot be taken for the new
// one's.
void SunHoursWindow::showWorking(const Request& request) {
  report_.reset();
  csv_.clear();
  yearCsv_.clear();
  placeLabel->setText(QStringLiteral("Sun Hours: ") +
                      QString::fromStdString(request.record.address));
  // Removes the green or red left by the last check.
  resultLabel->setStyleSheet(QString());
  resultLabel->setText(QStringLiteral("Working out the sun hours..."));
  dayLabel->clear();
  plotLabel->clear();
  enableCommands(false);
}

void SunHoursWindow::showNumbers(const Request& request, const shading::SunHoursResult& hours) {
  shown_ = request;
  // Must be set before drawPlot is called below, which returns at once without a report.
  report_ = sunHoursReport(request.record, request.asked.mode, hours);
  csv_ = shading::dayNumbersCsv(request.record.address, hours);
  yearCsv_ = hours.year ? shading::yearNumbersCsv(request.record.address, hours.model, *hours.year)
                        : std::string();
  placeLabel->setText(report_->title);
  // The check's own line is the list above; the result and its caveat are what is new.
  const bool checked = report_->pass.has_value();
  // With a check the first line, its description, is dropped; without one the single line "No
  // check asked." is kept.
  resultLabel->setText((checked ? report_->check.mid(1) : report_->check).join('\n'));
  resultLabel->setStyleSheet(!checked         ? QString()
                             : *report_->pass ? QStringLiteral("color: #006400")
                                              : QStringLiteral("color: #b00000"));
  dayLabel->setText(report_->day.join('\n'));
  drawPlot();
  enableCommands(true);
}

void SunHoursWindow::showProblem(const QString& message) {
  report_.reset();
  csv_.clear();
  yearCsv_.clear();
  placeLabel->clear();
  resultLabel->setStyleSheet(QString());
  resultLabel->setText(message);
  dayLabel->clear();
  plotLabel->clear();
  enableCommands(false);
}

// The plot is drawn for the room it has, so it grows and shrinks with the window.
void SunHoursWindow::drawPlot() {
  if (!report_) return;
  // Drawn at the screen's density, the same layout in logical pixels.
  const QSize size = plotLabel->size().expandedTo(kYearPlotMinimumSize);
  plotLabel->setPixmap(QPixmap::fromImage(
      platform::paintingImage({size,
                               [this, size](platform::Canvas& canvas) {
                                 paintYearPlot(canvas, report_->year, report_->marks, size);
                               }},
                              plotLabel->devicePixelRatioF())));
}

void SunHoursWindow::enableCommands(bool enabled) {
  for (QPushButton* b :
       {copyButton, saveNumbersButton, saveYearButton, savePlotButton, printButton})
    b->setEnabled(enabled);
}

void SunHoursWindow::copyNumbers() {
  if (report_) QGuiApplication::clipboard()->setText(QString::fromStdString(csv_));
}

void SunHoursWindow::saveNumbers() {
  platform::runCommand([this] {
    if (report_) saveText(this, "Save Numbers", "SunHours.csv", csv_);
  });
}

void SunHoursWindow::saveYearNumbers() {
  platform::runCommand([this] {
    if (report_) saveText(this, "Save Year Numbers", "SunHoursYear.csv", yearCsv_);
  });
}

void SunHoursWindow::savePlot() {
  platform::runCommand([this] {
    if (!report_) return;
    const auto path = platform::dialogs().saveFile(
        this, {"Save Plot", "Pictures", "*.png *.svg *.pdf", "SunHours.png", false, "png"});
    // The ending of the chosen path decides the kind of file. The bytes are made in full before
    // writeWholeFile is called, so an error in making them comes before any writing.
    if (path)
      platform::writeWholeFile(
          *path,
          yearPlotFile(requireDrawingFileKind(*path), report_->year, report_->marks).toStdString());
  });
}

void SunHoursWindow::print() {
  platform::runCommand([this] {
    if (!report_) return;
    // The printer's resolution needs no care here, as the report scales itself to the device.
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::dialogs().print(this, printer)) return;
    printSunHoursReport(printer, *report_);
  });
}

QAction* addSunHoursMenuItem(QMenu& siteMenu, QWidget& owner, platform::DataSet& table,
                             SunHoursWindow::ReadSite read, SunHoursWindow::ModelChoice model) {
  QAction* item = siteMenu.addAction(QStringLiteral("Sun &Hours"));
  // The action outlives this call, so read and model are copied into it, while the table is held
  // by reference and must live as long as the action can be used.
  QObject::connect(item, &QAction::triggered, &owner, [&owner, &table, read, model] {
    // The window is made at the first use and belongs to the owner. Later uses find it among the
    // owner's direct children and open it again with its choices kept.
    auto* window = owner.findChild<SunHoursWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new SunHoursWindow(table, read, &owner, model);
    window->open();
  });
  return item;
}

}  // namespace kavintor::diagrams
