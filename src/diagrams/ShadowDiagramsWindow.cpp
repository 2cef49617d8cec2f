// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ShadowDiagramsWindow.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "diagrams/ShadowSheetFiles.h"
#include "diagrams/ShadowSummary.h"
#include "platform/errors/UserError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/OutputFile.h"
#include "platform/ui/WindowPrinting.h"
#include "shading/StudyInput.h"

namespace kavintor::diagrams {
namespace {

// Turns the choices in a form into shadow sheets and pages through them, prints them or saves
// them. Each change of a list or the check box, Return in a text field, or the Draw button runs
// draw, which has compute build the whole set and then shows one page of it. The set in sheets_
// and the 0-based page_ are the shared state: preview, paging, printing and saving all read them
// and work nothing out again. When compute throws, the set is dropped and the commands that need
// it are disabled.
constexpr int kShadowDiagramsHelp = 153;
constexpr auto kDefaultTimes = "09:00, 10:00, 11:00, 12:00, 13:00, 14:00, 15:00";

// The button has no parent yet; it gets one when its row is added to the window's layout, and the
// window then owns it.
QPushButton* button(QHBoxLayout* row, const QString& caption) {
  auto* b = new QPushButton(caption);
  row->addWidget(b);
  return b;
}

// Ignores case, so "PLANS.CSV" counts as ending in ".csv".
bool endsWith(const std::string& path, const char* ending) {
  return QString::fromStdString(path).endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

}  // namespace

// With Qt::Window the widget is a top-level window of its own even though `parent` owns it.
// readScene and model may be left empty, as compute tests both before calling them; readSite is
// called untested and must be set.
ShadowDiagramsWindow::ShadowDiagramsWindow(platform::DataSet& table, ReadSite readSite,
                                           ReadScene readScene, QWidget* parent, ModelChoice model)
    : QWidget(parent, Qt::Window),
      table_(table),
      readSite_(std::move(readSite)),
      readScene_(std::move(readScene)),
      model_(std::move(model)) {
  setWindowTitle(QStringLiteral("Shadow diagrams"));
  auto* layout = new QVBoxLayout(this);

  auto* choices = new QFormLayout;
  datesEdit = new QLineEdit;
  datesEdit->setPlaceholderText(
      QStringLiteral("the record's date; or e.g. winter solstice, 21 March"));
  timesEdit = new QLineEdit(QString::fromLatin1(kDefaultTimes));
  timeBaseList = new QComboBox;
  timeBaseList->addItems({QStringLiteral("The record's clock (daylight saving as it says)"),
                          QStringLiteral("Standard time")});
  auto* sheetRow = new QHBoxLayout;
  paperList = new QComboBox;
  paperList->addItems({QStringLiteral("A4 landscape"), QStringLiteral("A3 landscape")});
  scaleList = new QComboBox;
  // The item's data is the scale's number; 0 stands for no chosen scale, which compute tests for.
  scaleList->addItem(QStringLiteral("Automatic"), 0);
  for (const int scale : kStandardScales)
    scaleList->addItem(QStringLiteral("1:%1").arg(scale), scale);
  compareBox = new QCheckBox(QStringLiteral("Compare existing and proposed"));
  compareBox->setChecked(true);
  sheetRow->addWidget(paperList);
  sheetRow->addWidget(new QLabel(QStringLiteral("Scale:")));
  sheetRow->addWidget(scaleList);
  sheetRow->addWidget(compareBox);
  sheetRow->addStretch(1);
  drawButton = new QPushButton(QStringLiteral("Draw"));
  sheetRow->addWidget(drawButton);
  choices->addRow(QStringLiteral("Dates:"), datesEdit);
  choices->addRow(QStringLiteral("Times:"), timesEdit);
  choices->addRow(QStringLiteral("Clock:"), timeBaseList);
  choices->addRow(QStringLiteral("Paper:"), sheetRow);
  layout->addLayout(choices);

  messageLabel = new QLabel;
  messageLabel->setWordWrap(true);
  messageLabel->setStyleSheet(QStringLiteral("color: #b00000"));
  messageLabel->hide();
  layout->addWidget(messageLabel);
  previewLabel = new QLabel;
  previewLabel->setAlignment(Qt::AlignCenter);
  previewArea = new QScrollArea;
  previewArea->setWidget(previewLabel);
  previewArea->setWidgetResizable(true);
  previewArea->setMinimumSize(320, 220);
  layout->addWidget(previewArea, 1);

  auto* buttons = new QHBoxLayout;
  previousButton = button(buttons, QStringLiteral("< Previous"));
  pageLabel = new QLabel;
  buttons->addWidget(pageLabel);
  nextButton = button(buttons, QStringLiteral("Next >"));
  buttons->addStretch(1);
  printButton = button(buttons, QStringLiteral("Print..."));
  saveButton = button(buttons, QStringLiteral("Save..."));
  helpButton = button(buttons, QStringLiteral("Help"));
  closeButton = button(buttons, QStringLiteral("Close"));
  layout->addLayout(buttons);

  connect(drawButton, &QPushButton::clicked, this, &ShadowDiagramsWindow::draw);
  connect(datesEdit, &QLineEdit::returnPressed, this, &ShadowDiagramsWindow::draw);
  connect(timesEdit, &QLineEdit::returnPressed, this, &ShadowDiagramsWindow::draw);
  // The signals are connected only after the lists are filled and the box is ticked, because both
  // would otherwise set off draw while the window is half built. The text fields wait for Return,
  // so a half-typed date is not reported as an error.
  for (QComboBox* list : {timeBaseList, paperList, scaleList})
    connect(list, &QComboBox::currentIndexChanged, this, &ShadowDiagramsWindow::draw);
  connect(compareBox, &QCheckBox::toggled, this, &ShadowDiagramsWindow::draw);
  connect(previousButton, &QPushButton::clicked, this, &ShadowDiagramsWindow::previousPage);
  connect(nextButton, &QPushButton::clicked, this, &ShadowDiagramsWindow::nextPage);
  connect(printButton, &QPushButton::clicked, this, &ShadowDiagramsWindow::print);
  connect(saveButton, &QPushButton::clicked, this, &ShadowDiagramsWindow::save);
  connect(helpButton, &QPushButton::clicked, this,
          [] { platform::requestHelp(kShadowDiagramsHelp); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
  // Large enough to read a sheet, yet within the screen at any density.
  const QSize room = screen() ? screen()->availableSize() * 0.9 : QSize(900, 720);
  // Each side is limited by itself: with 1280 by 720 available, room is 1152 by 648 and the window
  // opens at 900 by 648.
  resize(QSize(900, 720).boundedTo(room));
  // There are no sheets yet, so this starts the window with paging, Print and Save disabled.
  enableCommands();
}

// Draws on every opening, since the record may have changed while the window was hidden. Showing
// comes first so that the preview area has its real size when showPreview measures it.
void ShadowDiagramsWindow::open() {
  show();
  raise();
  activateWindow();
  draw();
}

// Reads the record and the choices afresh and replaces sheets_ only in the last statement.
// Anything that throws before that leaves the old set in place, and draw, the caller, discards it.
void ShadowDiagramsWindow::compute() {
  if (!table_.active() || table_.recNo() == 0)
    throw platform::UserError("There is no record to draw");
  shading::ShadowStudyRequest request;
  // The sun model is asked for at each drawing, so a change of it shows at the next one. The same
  // value goes to readSite_ below, which keeps the site and the study on one model.
  request.model = model_ ? model_() : solar::SunModel::Classic;
  request.dates = shading::parseStudyDates(datesEdit->text().toStdString());
  request.times = shading::parseStudyTimes(timesEdit->text().toStdString());
  if (request.times.empty()) throw platform::UserError("Give at least one time, such as 09:00");
  request.timeBase =
      timeBaseList->currentIndex() == 1 ? shading::TimeBase::Standard : shading::TimeBase::Clock;
  request.compare = compareBox->isChecked();
  ShadowSheetsOptions options;
  options.paper = paperList->currentIndex() == 1 ? Paper::A3 : Paper::A4;
  // "Automatic" carries 0 and leaves options.scale as it was constructed.
  if (const int scale = scaleList->currentData().toInt()) options.scale = scale;
  const solar::Site site = readSite_(table_, request.model);
  const shading::Scene scene = readScene_ ? readScene_(table_) : shading::Scene();
  sheets_ =
      makeShadowSheets(site, scene, shading::computeShadowStudy(site, scene, request), options);
}

// Catches every standard exception from compute and shows its text in the window instead of a
// message box, so a typing error can be corrected in place.
void ShadowDiagramsWindow::draw() {
  try {
    compute();
  } catch (const std::exception& e) {
    // Must come before enableCommands, which reads sheets_. page_ is kept, so a corrected entry
    // brings the reader back to the same sheet.
    sheets_.reset();
    messageLabel->setText(QString::fromStdString(e.what()));
    messageLabel->show();
    previewLabel->clear();
    pageLabel->clear();
    enableCommands();
    return;
  }
  messageLabel->hide();
  // A new set may be shorter than the last one: with the ninth sheet shown (page_ 8) and only 4
  // sheets now, page 3 is shown.
  showPage(std::min(page_, sheets_->pages.size() - 1));
}

// Ignores a page outside the set, which lets nextPage add 1 without a test. page_ counts from 0
// and the label from 1.
void ShadowDiagramsWindow::showPage(std::size_t page) {
  if (!sheets_ || page >= sheets_->pages.size()) return;
  page_ = page;
  pageLabel->setText(QStringLiteral("Sheet %1 of %2").arg(page + 1).arg(sheets_->pages.size()));
  showPreview();
  enableCommands();
}

// Paints the sheet anew for the room there is instead of stretching an earlier picture, so thin
// lines and small text stay sharp.
void ShadowDiagramsWindow::showPreview() {
  if (!sheets_) return;
  // The whole sheet in the preview, at the screen's own density.
  const QSize room = previewArea->viewport()->size() - QSize(8, 8);
  const double ratio = devicePixelRatioF();
  const double inchesWide = sheets_->layout.paperWidthMm / 25.4;
  const double inchesHigh = sheets_->layout.paperHeightMm / 25.4;
  // The tighter direction decides. For A4 in a room of 842 by 600 at ratio 1, 842 / 11.69 gives
  // 72.0 and 600 / 8.27 gives 72.6, so the sheet is made at 72 dpi, 842 by 595 dots. In a very
  // small window the lower limit holds and the area scrolls.
  const int dpi = std::max(
      kMinSheetDpi,
      static_cast<int>(ratio * std::min(room.width() / inchesWide, room.height() / inchesHigh)));
  QImage image = shadowSheetImage(*sheets_, page_, dpi);
  // Without the ratio a picture made for a dense screen would show too large: at ratio 2 the sheet
  // above has 1684 dots across and still takes 842 units.
  image.setDevicePixelRatio(ratio);
  previewLabel->setPixmap(QPixmap::fromImage(image));
}

// The resolution follows the window size, so each resize paints the page again; before the first
// drawing showPreview returns at once.
void ShadowDiagramsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  showPreview();
}

// page_ is unsigned, so 0 is tested before subtracting.
void ShadowDiagramsWindow::previousPage() {
  if (page_ > 0) showPage(page_ - 1);
}

void ShadowDiagramsWindow::nextPage() { showPage(page_ + 1); }

// Must run after every change of sheets_ or page_. The test of `any` comes first because sheets_
// may only be dereferenced when it holds a set; on the last of 3 sheets 2 + 1 < 3 is false and
// Next is off.
void ShadowDiagramsWindow::enableCommands() {
  const bool any = sheets_.has_value();
  previousButton->setEnabled(any && page_ > 0);
  nextButton->setEnabled(any && page_ + 1 < sheets_->pages.size());
  printButton->setEnabled(any);
  saveButton->setEnabled(any);
}

void ShadowDiagramsWindow::print() {
  platform::runCommand([this] {
    if (!sheets_) return;
    QPrinter printer(QPrinter::HighResolution);
    // Leaving the dialog without accepting is no error: the command just ends.
    if (!platform::dialogs().print(this, printer)) return;
    if (!printShadowSheets(printer, *sheets_))
      throw platform::PrintError("Cannot print the shadow diagrams");
  });
}

void ShadowDiagramsWindow::save() {
  platform::runCommand([this] {
    if (!sheets_) return;
    const auto path = platform::dialogs().saveFile(
        this, {"Save Shadow Diagrams", "PDF, SVG, PNG or CSV files", "*.pdf *.svg *.png *.csv",
               "ShadowDiagrams.pdf", false, "pdf"});
    if (!path) return;
    // The CSV holds the study's table, not a drawing, so it is written before the ending is looked
    // up as a drawing kind.
    if (endsWith(*path, ".csv")) {
      platform::writeWholeFile(*path, shadowStudyCsv(sheets_->study, sheets_->unit));
      return;
    }
    const auto kind = drawingFileKind(*path);
    if (!kind)
      throw DrawingFileError("The file name must end in .pdf, .svg, .png or .csv: " + *path);
    // A PDF holds all sheets in one file under the chosen name; the kinds below hold one sheet a
    // file.
    if (*kind == DrawingFileKind::Pdf) {
      platform::writeWholeFile(*path, shadowSheetsPdf(*sheets_).toStdString());
      return;
    }
    const std::size_t count = sheets_->pages.size();
    // Even a single sheet gets a number, so "plans.svg" is written as "plans-1.svg".
    for (std::size_t page = 0; page < count; ++page)
      platform::writeWholeFile(
          numberedSheetPath(*path, page, count),
          (*kind == DrawingFileKind::Svg ? shadowSheetSvg(*sheets_, page)
                                         : shadowSheetPng(*sheets_, page, kDefaultSheetDpi))
              .toStdString());
  });
}

QAction* addShadowDiagramsMenuItem(QMenu& siteMenu, QWidget& owner, platform::DataSet& table,
                                   ShadowDiagramsWindow::ReadSite readSite,
                                   ShadowDiagramsWindow::ReadScene readScene,
                                   ShadowDiagramsWindow::ModelChoice model) {
  QAction* item = siteMenu.addAction(QStringLiteral("Shado&w diagrams..."));
  // The lambda keeps references to owner and table. The connection ends with owner, its context
  // object, but table has to live as long as the item can be chosen. The three functions are
  // copied.
  QObject::connect(item, &QAction::triggered, &owner, [&owner, &table, readSite, readScene, model] {
    // Close only hides the window, so it is found here again with its choices and page; the
    // functions passed in matter only when it is first made.
    auto* window = owner.findChild<ShadowDiagramsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new ShadowDiagramsWindow(table, readSite, readScene, &owner, model);
    window->open();
  });
  return item;
}

}  // namespace kavintor::diagrams
