// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunHoursWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "diagrams/DrawingFile.h"
#include "diagrams/SunHoursNumbers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/OutputFile.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowPrinting.h"
#include "shading/ClockText.h"
#include "shading/SunModel.h"

namespace kavintor::diagrams {
namespace {

constexpr int kSunHoursHelp = 118;

QPushButton* button(QHBoxLayout* row, const QString& caption) {
  auto* b = new QPushButton(caption);
  row->addWidget(b);
  return b;
}

}  // namespace

SunHoursWindow::SunHoursWindow(platform::DataSet& table, ReadSite read, QWidget* parent,
                               ModelChoice model)
    : QWidget(parent, Qt::Window), table_(table), read_(std::move(read)), model_(std::move(model)) {
  setWindowTitle(QStringLiteral("Sun Hours"));
  auto* layout = new QVBoxLayout(this);
  // The window grows with the record's intervals rather than squeezing the texts.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  placeLabel = new QLabel;
  layout->addWidget(placeLabel);

  auto* choices = new QHBoxLayout;
  checkList = new QComboBox;
  checkList->addItem(QStringLiteral("No check"), -1);
  const auto& checks = shading::builtInChecks();
  for (std::size_t k = 0; k < checks.size(); ++k)
    checkList->addItem(QString::fromStdString(shading::describeCheck(checks[k])), int(k));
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
  layout->addWidget(resultLabel);
  dayLabel = new QLabel;
  dayLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(dayLabel);
  plotLabel = new QLabel;
  plotLabel->setFixedSize(kYearPlotWidthPx, kYearPlotHeightPx);
  layout->addWidget(plotLabel);

  auto* buttons = new QHBoxLayout;
  copyButton = button(buttons, QStringLiteral("Copy"));
  saveNumbersButton = button(buttons, QStringLiteral("Save Numbers..."));
  savePlotButton = button(buttons, QStringLiteral("Save Plot..."));
  printButton = button(buttons, QStringLiteral("Print..."));
  buttons->addStretch(1);
  helpButton = button(buttons, QStringLiteral("Help"));
  closeButton = button(buttons, QStringLiteral("Close"));
  layout->addLayout(buttons);

  connect(checkList, &QComboBox::currentIndexChanged, this, &SunHoursWindow::refresh);
  connect(outlineList, &QComboBox::currentIndexChanged, this, &SunHoursWindow::refresh);
  connect(copyButton, &QPushButton::clicked, this, &SunHoursWindow::copyNumbers);
  connect(saveNumbersButton, &QPushButton::clicked, this, &SunHoursWindow::saveNumbers);
  connect(savePlotButton, &QPushButton::clicked, this, &SunHoursWindow::savePlot);
  connect(printButton, &QPushButton::clicked, this, &SunHoursWindow::print);
  connect(helpButton, &QPushButton::clicked, this, [] { platform::requestHelp(kSunHoursHelp); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);

  // The observer outlives the window in the table's list; the guard makes it do nothing then.
  table_.subscribe(
      [window = QPointer<SunHoursWindow>(this)](platform::DataEvent, const platform::Field*) {
        if (window && window->isVisible()) window->refresh();
      });
}

void SunHoursWindow::open() {
  show();
  raise();
  activateWindow();
  refresh();
}

void SunHoursWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

shading::SunHoursRequest SunHoursWindow::request() const {
  shading::SunHoursRequest request;
  const int check = checkList->currentData().toInt();
  if (check >= 0) request.check = shading::builtInChecks()[std::size_t(check)];
  if (outlineList->currentIndex() == 1) request.mode = shading::OutlineMode::ClosedOutline;
  return request;
}

void SunHoursWindow::compute() {
  if (!table_.active() || table_.recNo() == 0)
    throw std::runtime_error("There is no record to work out");
  const solar::SunModel sunModel = model_ ? model_() : solar::SunModel::Classic;
  const solar::Site record = read_(table_, sunModel);
  const auto chosen = shading::makeSunModel(record, sunModel);
  const shading::SunModel& model = *chosen;
  const shading::SunHoursRequest asked = request();
  const auto answer = shading::sunHours(record, model, asked);
  const std::string description =
      asked.check ? shading::describeCheck(*asked.check, shading::dayAndMonth(answer.dayNumber))
                  : std::string();
  const auto year = shading::sunHoursOfYear(record, model, asked);
  report_ = sunHoursReport(record, model.name(), asked.mode, description, answer, year);
  csv_ = sunHoursCsv(answer, description);
}

void SunHoursWindow::refresh() {
  try {
    compute();
  } catch (const std::exception& e) {
    showProblem(QString::fromStdString(e.what()));
    layout()->activate();
    return;
  }
  showReport();
  layout()->activate();  // sized to the new texts now, not at the next turn of the event loop
}

void SunHoursWindow::showReport() {
  placeLabel->setText(report_->title);
  // The check's own line is the list above; the result and its caveat are what is new.
  const bool checked = report_->pass.has_value();
  resultLabel->setText((checked ? report_->check.mid(1) : report_->check).join('\n'));
  resultLabel->setStyleSheet(!checked         ? QString()
                             : *report_->pass ? QStringLiteral("color: #006400")
                                              : QStringLiteral("color: #b00000"));
  dayLabel->setText(report_->day.join('\n'));
  // Drawn at the screen's density, the same layout in logical pixels.
  plotLabel->setPixmap(QPixmap::fromImage(platform::paintingImage(
      {QSize(kYearPlotWidthPx, kYearPlotHeightPx),
       [this](platform::Canvas& canvas) { paintYearPlot(canvas, report_->year, report_->marks); }},
      plotLabel->devicePixelRatioF())));
  for (QPushButton* b : {copyButton, saveNumbersButton, savePlotButton, printButton})
    b->setEnabled(true);
}

void SunHoursWindow::showProblem(const QString& message) {
  report_.reset();
  csv_.clear();
  placeLabel->clear();
  resultLabel->setStyleSheet(QString());
  resultLabel->setText(message);
  dayLabel->clear();
  plotLabel->clear();
  for (QPushButton* b : {copyButton, saveNumbersButton, savePlotButton, printButton})
    b->setEnabled(false);
}

void SunHoursWindow::copyNumbers() {
  if (report_) QGuiApplication::clipboard()->setText(QString::fromStdString(csv_));
}

void SunHoursWindow::saveNumbers() {
  platform::runCommand([this] {
    if (!report_) return;
    const auto path = platform::dialogs().saveFile(
        this, {"Save Numbers", "CSV files", "*.csv", "SunHours.csv", false, "csv"});
    if (path) platform::writeWholeFile(*path, csv_);
  });
}

void SunHoursWindow::savePlot() {
  platform::runCommand([this] {
    if (!report_) return;
    const auto path = platform::dialogs().saveFile(
        this, {"Save Plot", "Pictures", "*.png *.svg *.pdf", "SunHours.png", false, "png"});
    if (path)
      platform::writeWholeFile(
          *path,
          yearPlotFile(requireDrawingFileKind(*path), report_->year, report_->marks).toStdString());
  });
}

void SunHoursWindow::print() {
  platform::runCommand([this] {
    if (!report_) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::dialogs().print(this, printer)) return;
    if (!printSunHoursReport(printer, *report_))
      throw platform::PrintError("Cannot print the Sun Hours report");
  });
}

QAction* addSunHoursMenuItem(QMenu& siteMenu, QWidget& owner, platform::DataSet& table,
                             SunHoursWindow::ReadSite read, SunHoursWindow::ModelChoice model) {
  QAction* item = siteMenu.addAction(QStringLiteral("Sun &Hours"));
  QObject::connect(item, &QAction::triggered, &owner, [&owner, &table, read, model] {
    auto* window = owner.findChild<SunHoursWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new SunHoursWindow(table, read, &owner, model);
    window->open();
  });
  return item;
}

}  // namespace kavintor::diagrams
