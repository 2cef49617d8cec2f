// SPDX-License-Identifier: Apache-2.0
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "Version.h"
#include "app/DataSheet.h"
#include "app/HelpMenus.h"
#include "app/HelpTopics.h"
#include "app/MainWindowTitle.h"
#include "app/OptionsMenu.h"
#include "app/PrintCommands.h"
#include "app/ProgramWindows.h"
#include "app/SunModelSetting.h"
#include "diagrams/PlanCommand.h"
#include "diagrams/PlanWindow.h"
#include "diagrams/ShadowDiagramsWindow.h"
#include "diagrams/SunHoursWindow.h"
#include "diagrams/SunPathChartCommand.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/FormScaling.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowPrinting.h"
#include "records/DataFileCommands.h"
#include "records/SiteCalculation.h"
#include "records/SiteReading.h"
#include "records/SiteScenes.h"

namespace kavintor::app {

// The project has no web site of its own yet; the line says so rather than invent one.
const char* const kAboutText = "Kavintor " KAVINTOR_VERSION_TEXT
                               " by the Kavintor maintainers, 2026, the Kavintor project, "
                               "web site: none yet";

namespace {

// The window as designed at 120 pixels per inch: placed at 87, 74, 544 by 395 pixels with its
// frame, which leaves this client area below the menu bar.
constexpr QPoint kDesignPosition(87, 74);
constexpr QSize kDesignClientSize(536, 325);
// The window font: 13 pixels high at 120 pixels per inch, kept as a point size so that Qt sizes
// it for the real screen and scaleForm scales the layout with it.
constexpr double kFontPointSize = 13 * 72.0 / 120.0;
constexpr const char* kFontFamily = "DejaVu Sans";

constexpr const char* kInformationCaption = "Information";

constexpr const char* kCalculateCaption = "&Calculate Azimuth and Elevation angles";
constexpr const char* kPlotCaption = "&Plot Sun's path and obstruction";
constexpr const char* kShadowCaption = "&Draw shadow diagram";

// The designed width of the hint above the grid, sized to its caption in the font the layout was
// drawn with.
constexpr int kHintDesignWidth = 349;

QRect scaled(const QRect& r, double factor) {
  const auto s = [factor](int v) { return static_cast<int>(std::nearbyint(v * factor)); };
  return QRect(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
}

// Our window font runs wider than the one the layout was drawn with, so scaling by the text
// height alone would cut the captions off. The layout grows further until the hint's caption,
// which filled its designed width exactly, fills it again; every caption then fits.
void growToFitCaptions(QWidget& window, const QLabel& label) {
  const double factor =
      label.fontMetrics().horizontalAdvance(label.text()) / static_cast<double>(label.width());
  if (factor <= 1) return;
  window.resize(scaled(QRect(QPoint(), window.size()), factor).size());
  for (QWidget* child : window.findChildren<QWidget*>())
    if (!child->isWindow()) child->setGeometry(scaled(child->geometry(), factor));
}

// The close kind's glyph: an open door, drawn here because looking up the style's themed icon
// costs more than the rest of the window's creation.
QIcon closeGlyph() {
  constexpr int kSize = 16;
  QPixmap glyph(kSize, kSize);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setPen(QPen(QColor(0, 0, 0), 1));
  painter.setBrush(QColor(128, 128, 0));
  painter.drawRect(2, 1, 10, 14);  // the frame
  painter.setBrush(QColor(0, 128, 128));
  painter.drawPolygon(QPolygon({{2, 1}, {8, 3}, {8, 15}, {2, 15}}));  // the door, swung open
  painter.setPen(QColor(255, 255, 0));
  painter.drawPoint(7, 9);  // its handle
  return QIcon(glyph);
}

}  // namespace

MainWindow::MainWindow(ProgramWindows& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows) {
  setObjectName(QStringLiteral("Form1"));
  QFont windowFont(QString::fromLatin1(kFontFamily));
  windowFont.setPointSizeF(kFontPointSize);
  setFont(windowFont);
  openDialog = records::openDialogOptions();
  // The window's own help file, used by F1 on its menus.
  platform::setWindowHelpFile(this, QStringLiteral("Kavintor.hlp"));

  auto* client = new QWidget(this);
  createControls(client);
  setCentralWidget(client);
  createMenus();
  createPopupHelpMenu();

  move(kDesignPosition);
  resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
  platform::scaleForm(*this);
  growToFitCaptions(*this, *hintLabel);
  anchorLayout();
  // Smaller than its start layout, the window would hide the buttons below the grid.
  setMinimumSize(size());
  client->installEventFilter(this);
  // A post stopped by an empty required column puts the cursor on that column.
  siteTable_.dataSet.onFocusField = [this](platform::Field& field) { grid->focusField(field); };
  titleSubscription_ = siteTable_.dataSet.subscribe([this](platform::DataEvent event,
                                                           const platform::Field*) {
    if (event == platform::DataEvent::StateChanged || event == platform::DataEvent::DataSetChanged)
      showTableInTitle();
  });
  showTableInTitle();
  assignHelpTopics(*this);
}

// The controls go before the table they show: they stop listening to it here.
MainWindow::~MainWindow() {
  siteTable_.dataSet.unsubscribe(titleSubscription_);
  siteTable_.dataSet.onFocusField = nullptr;
  delete takeCentralWidget();
}

void MainWindow::createControls(QWidget* client) {
  hintLabel = new QLabel(
      QStringLiteral("For help with individual items below click right mouse button"), client);
  hintLabel->setGeometry(104, 32, kHintDesignWidth, 16);
  grid = new platform::DBGrid(siteTable_.dataSource, client);
  grid->setGeometry(8, 48, 529, 153);
  navigator = new platform::DBNavigator(siteTable_.dataSource, client);
  navigator->setGeometry(144, 0, 240, 25);
  navigator->setFocusPolicy(Qt::TabFocus);
  // The access keys avoid the menu bar's F, S and H and Exit's X.
  calculateButton = createButton(client, kCalculateCaption, {136, 208, 273, 25},
                                 &MainWindow::calculateSunPosition);
  plotButton = createButton(client, kPlotCaption, {136, 248, 273, 25}, &MainWindow::plotSunPath);
  // The close kind: the button closes its window itself, with no handler of its own.
  exitButton = new QPushButton(closeGlyph(), QStringLiteral("E&xit"), client);
  exitButton->setGeometry(456, 248, 75, 25);
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
  shadowButton =
      createButton(client, kShadowCaption, {136, 288, 273, 25}, &MainWindow::drawShadowPlan);
  setTabOrder(grid, navigator);
  setTabOrder(navigator, calculateButton);
  setTabOrder(calculateButton, plotButton);
  setTabOrder(plotButton, exitButton);
  setTabOrder(exitButton, shadowButton);
}

QPushButton* MainWindow::createButton(QWidget* client, const char* caption, QRect bounds,
                                      void (MainWindow::*handler)()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), client);
  button->setGeometry(bounds);
  platform::bindCommand(button, this, handler);
  return button;
}

QAction* MainWindow::createMenuItem(QMenu* menu, const char* name, const char* caption,
                                    void (MainWindow::*handler)()) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  platform::bindCommand(item, this, handler);
  return item;
}

void MainWindow::createMenus() {
  fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  fileMenu->setObjectName(QStringLiteral("File1"));
  newItem = createMenuItem(fileMenu, "New1", "&New", &MainWindow::newTable);
  openItem = createMenuItem(fileMenu, "Open1", "&Open", &MainWindow::openChosenTable);
  saveItem = createMenuItem(fileMenu, "Save1", "&Save", &MainWindow::saveRecord);
  printItem = createMenuItem(fileMenu, "Print1", "&Print", &MainWindow::printDataSheet);
  printPreviewItem =
      createMenuItem(fileMenu, "PrintPreview1", "Print Pre&view", &MainWindow::previewDataSheet);
  exitItem = createMenuItem(fileMenu, "Exit1", "E&xit", &MainWindow::exitProgram);
  createSiteMenu();
  addOptionsMenu(*menuBar());
  helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
  helpMenu->setObjectName(QStringLiteral("Help1"));
  addHelpMenuItems(*helpMenu);
  aboutItem = createMenuItem(helpMenu, "About1", "About", &MainWindow::showAbout);
}

void MainWindow::createSiteMenu() {
  siteMenu = menuBar()->addMenu(QStringLiteral("&Site"));
  siteMenu->setObjectName(QStringLiteral("Site1"));
  calculateItem =
      createMenuItem(siteMenu, "Calculate1", kCalculateCaption, &MainWindow::calculateSunPosition);
  calculateItem->setShortcut(QKeySequence(Qt::Key_F5));
  plotItem = createMenuItem(siteMenu, "Plot1", kPlotCaption, &MainWindow::plotSunPath);
  plotItem->setShortcut(QKeySequence(Qt::Key_F6));
  shadowItem = createMenuItem(siteMenu, "Shadow1", kShadowCaption, &MainWindow::drawShadowPlan);
  shadowItem->setShortcut(QKeySequence(Qt::Key_F7));
  sunHoursItem = diagrams::addSunHoursMenuItem(*siteMenu, *this, siteTable_.dataSet,
                                               records::readUsableSite, savedSunModel);
  // The window exists once the item has run: its controls get their help topics then.
  connect(sunHoursItem, &QAction::triggered, this, [this] {
    for (auto* window : findChildren<diagrams::SunHoursWindow*>(Qt::FindDirectChildrenOnly))
      assignHelpTopics(*window);
  });
  shadowDiagramsItem = diagrams::addShadowDiagramsMenuItem(
      *siteMenu, *this, siteTable_.dataSet, records::readUsableSite, records::readCurrentScene,
      savedSunModel);
}

void MainWindow::createPopupHelpMenu() {
  helpPopup = new QMenu(this);
  helpPopup->setObjectName(QStringLiteral("PopupMenu1"));
  addPopupHelpItems(*helpPopup);
  auto* popupKey = new QAction(this);
  popupKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  addAction(popupKey);
  connect(popupKey, &QAction::triggered, this, &MainWindow::popupHelpMenuAtFocus);
}

void MainWindow::popupHelpMenuAtFocus() {
  QWidget* focus = focusWidget() ? focusWidget() : centralWidget();
  helpPopup->popup(focus->mapToGlobal(focus->rect().center()));
}

// The command buttons stay centred under the grid and Exit at its right end.
void MainWindow::anchorLayout() {
  startClientSize_ = QSize(width(), height() - menuBar()->sizeHint().height());
  startGrid_ = grid->geometry();
  belowGrid_.clear();
  for (QWidget* button : {static_cast<QWidget*>(calculateButton), static_cast<QWidget*>(plotButton),
                          static_cast<QWidget*>(shadowButton)})
    belowGrid_.push_back({button, button->pos(), 0.5});
  belowGrid_.push_back({exitButton, exitButton->pos(), 1.0});
}

// Smaller than at the start, the window clips the start layout rather than crush the grid.
void MainWindow::followClientSize(QSize size) {
  const int extraWidth = std::max(size.width() - startClientSize_.width(), 0);
  const int extraHeight = std::max(size.height() - startClientSize_.height(), 0);
  grid->setGeometry(startGrid_.adjusted(0, 0, extraWidth, extraHeight));
  for (const Anchored& a : belowGrid_)
    a.control->move(a.start + QPoint(static_cast<int>(std::nearbyint(extraWidth * a.followWidth)),
                                     extraHeight));
}

void MainWindow::showTableInTitle() { setWindowTitle(mainWindowTitle(siteTable_.dataSet)); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize)
    followClientSize(static_cast<QResizeEvent*>(event)->size());
  return QMainWindow::eventFilter(watched, event);
}

// No control has a pop-up menu of its own, so a right click on any of them comes here.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  helpPopup->popup(event->globalPos());
  event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The table closes (posting a pending edit) before the window goes; a refused post keeps both.
  if (!platform::runCommand([this] { siteTable_.dataSet.close(); })) return event->ignore();
  event->accept();
  emit closed();
}

void MainWindow::openTable(const std::string& path) { records::openDataFile(siteTable_, path); }

void MainWindow::calculateSunPosition() {
  siteTable_.dataSet.updateRecord();
  records::requireCurrentRecord(siteTable_.dataSet);
  records::calculateCurrentRecord(siteTable_.dataSet, savedSunModel());
}

// Neither drawing has anything to show of a closed table or of one without records: they say so
// before showing a window.
void MainWindow::plotSunPath() { plotChart(diagrams::chartState()); }

void MainWindow::plotChart(const diagrams::ChartState& chart) {
  platform::DataSet& table = siteTable_.dataSet;
  table.updateRecord();
  records::requireCurrentRecord(table);
  const solar::SunModel model = savedSunModel();
  const auto read = [this, model] { return records::readUsableSite(siteTable_.dataSet, model); };
  diagrams::plotSunPathChart(windows_.chartWindow(), {read, &table}, model, chart);
}

void MainWindow::drawShadowPlan() {
  platform::DataSet& table = siteTable_.dataSet;
  table.updateRecord();
  records::requireCurrentRecord(table);
  const solar::SunModel model = savedSunModel();
  const solar::Site site = siteTable_.currentSite();
  if (!site.firstCornerEmpty) records::requireUsableCorners(site);
  diagrams::drawShadowDiagram(
      site, windows_.planWindow(),
      [&table, &site, model] {
        records::calculateCurrentRecord(table, site, model);
        records::requireUsableWall(site);
      },
      model);
}

void MainWindow::newTable() { records::newCommand(siteTable_, this); }

void MainWindow::openChosenTable() { records::openCommand(siteTable_, openDialog, this); }

void MainWindow::saveRecord() { records::saveCommand(siteTable_); }

void MainWindow::printDataSheet() {
  siteTable_.dataSet.updateRecord();
  app::printDataSheet(windows_.dataSheet(), this);
}

void MainWindow::previewDataSheet() {
  siteTable_.dataSet.updateRecord();
  app::previewDataSheet(windows_.dataSheet(), this);
}

void MainWindow::exitProgram() { close(); }

void MainWindow::showAbout() {
  platform::messages().show(kInformationCaption, kAboutText, platform::MessageIcon::Information);
}

}  // namespace kavintor::app
