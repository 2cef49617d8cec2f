// SPDX-License-Identifier: Apache-2.0
#include "app/TForm1.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "Version.h"
#include "app/HelpMenus.h"
#include "app/OptionsMenu.h"
#include "app/SunModelSetting.h"
#include "app/PrintCommands.h"
#include "app/TForm3.h"
#include "app/WindowRefs.h"
#include "diagrams/PlanCommand.h"
#include "diagrams/SunHoursWindow.h"
#include "diagrams/SunPathChartCommand.h"
#include "diagrams/TForm4.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/FormScaling.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowPrinting.h"
#include "records/DataFileCommands.h"
#include "records/SiteCalculation.h"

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

// The designed width of Label1, sized to its caption in the font the layout was drawn with.
constexpr int kLabel1DesignWidth = 349;

QRect scaled(const QRect& r, double factor) {
  const auto s = [factor](int v) { return static_cast<int>(std::nearbyint(v * factor)); };
  return QRect(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
}

// Our window font runs wider than the one the layout was drawn with, so scaling by the text
// height alone would cut the captions off. The layout grows further until Label1's caption,
// which filled its designed width exactly, fills it again; every caption then fits.
void growToFitCaptions(QWidget& window, const QLabel& label) {
  const double factor = label.fontMetrics().horizontalAdvance(label.text()) / static_cast<double>(label.width());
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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kavintor"));
  QFont windowFont(QString::fromLatin1(kFontFamily));
  windowFont.setPointSizeF(kFontPointSize);
  setFont(windowFont);
  OpenDialog1 = records::openDialogOptions();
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
  growToFitCaptions(*this, *Label1);
  anchorLayout();
  client->installEventFilter(this);
  // A post stopped by an empty required column puts the cursor on that column.
  Varkelin.onFocusField = [this](platform::Field& field) { DBGrid1->focusField(field); };
}

// The controls go before the table they show: they stop listening to it here.
TForm1::~TForm1() {
  Varkelin.onFocusField = nullptr;
  delete takeCentralWidget();
}

void TForm1::createControls(QWidget* client) {
  Label1 = new QLabel(QStringLiteral("For help with individual items below click right mouse button"), client);
  Label1->setGeometry(104, 32, kLabel1DesignWidth, 16);
  DBGrid1 = new platform::DBGrid(dsVarkelin, client);
  DBGrid1->setGeometry(8, 48, 529, 153);
  DBNavigator1 = new platform::DBNavigator(dsVarkelin, client);
  DBNavigator1->setGeometry(144, 0, 240, 25);
  DBNavigator1->setFocusPolicy(Qt::TabFocus);
  // The access keys avoid the menu bar's F, S and H and Exit's X.
  Button1 = createButton(client, kCalculateCaption, {136, 208, 273, 25}, &TForm1::Button1Click);
  Button4 = createButton(client, kPlotCaption, {136, 248, 273, 25}, &TForm1::Button4Click);
  // The close kind: the button closes its window itself, with no handler of its own.
  BitBtn1 = new QPushButton(closeGlyph(), QStringLiteral("E&xit"), client);
  BitBtn1->setGeometry(456, 248, 75, 25);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  Button2 = createButton(client, kShadowCaption, {136, 288, 273, 25}, &TForm1::Button2Click);
  setTabOrder(DBGrid1, DBNavigator1);
  setTabOrder(DBNavigator1, Button1);
  setTabOrder(Button1, Button4);
  setTabOrder(Button4, BitBtn1);
  setTabOrder(BitBtn1, Button2);
}

QPushButton* TForm1::createButton(QWidget* client, const char* caption, QRect bounds, void (TForm1::*handler)()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), client);
  button->setGeometry(bounds);
  platform::bindCommand(button, this, handler);
  return button;
}

QAction* TForm1::createMenuItem(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)()) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  platform::bindCommand(item, this, handler);
  return item;
}

void TForm1::createMenus() {
  File1 = menuBar()->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = createMenuItem(File1, "New1", "&New", &TForm1::New1Click);
  Open1 = createMenuItem(File1, "Open1", "&Open", &TForm1::Open1Click);
  Save1 = createMenuItem(File1, "Save1", "&Save", &TForm1::Save1Click);
  Print1 = createMenuItem(File1, "Print1", "&Print", &TForm1::Print1Click);
  addPrintPreviewMenuItem(*File1, *this);
  Exit1 = createMenuItem(File1, "Exit1", "E&xit", &TForm1::Exit1Click);
  createSiteMenu();
  addOptionsMenu(*menuBar());
  Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  addHelpMenuItems(*Help1);
  About1 = createMenuItem(Help1, "About1", "About", &TForm1::About1Click);
}

void TForm1::createSiteMenu() {
  Site1 = menuBar()->addMenu(QStringLiteral("&Site"));
  Site1->setObjectName(QStringLiteral("Site1"));
  Calculate1 = createMenuItem(Site1, "Calculate1", kCalculateCaption, &TForm1::Button1Click);
  Calculate1->setShortcut(QKeySequence(Qt::Key_F5));
  Plot1 = createMenuItem(Site1, "Plot1", kPlotCaption, &TForm1::Button4Click);
  Plot1->setShortcut(QKeySequence(Qt::Key_F6));
  Shadow1 = createMenuItem(Site1, "Shadow1", kShadowCaption, &TForm1::Button2Click);
  Shadow1->setShortcut(QKeySequence(Qt::Key_F7));
  diagrams::addSunHoursMenuItem(*Site1, *this, *this, savedSunModel);
}

void TForm1::createPopupHelpMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  addPopupHelpItems(*PopupMenu1);
  auto* popupKey = new QAction(this);
  popupKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  addAction(popupKey);
  connect(popupKey, &QAction::triggered, this, &TForm1::popupHelpMenuAtFocus);
}

void TForm1::popupHelpMenuAtFocus() {
  QWidget* focus = focusWidget() ? focusWidget() : centralWidget();
  PopupMenu1->popup(focus->mapToGlobal(focus->rect().center()));
}

// The command buttons stay centred under the grid and Exit at its right end.
void TForm1::anchorLayout() {
  startClientSize_ = QSize(width(), height() - menuBar()->sizeHint().height());
  startGrid_ = DBGrid1->geometry();
  belowGrid_.clear();
  for (QWidget* button : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button4), static_cast<QWidget*>(Button2)})
    belowGrid_.push_back({button, button->pos(), 0.5});
  belowGrid_.push_back({BitBtn1, BitBtn1->pos(), 1.0});
}

// Smaller than at the start, the window clips the start layout rather than crush the grid.
void TForm1::followClientSize(QSize size) {
  const int extraWidth = std::max(size.width() - startClientSize_.width(), 0);
  const int extraHeight = std::max(size.height() - startClientSize_.height(), 0);
  DBGrid1->setGeometry(startGrid_.adjusted(0, 0, extraWidth, extraHeight));
  for (const Anchored& a : belowGrid_)
    a.control->move(a.start + QPoint(static_cast<int>(std::nearbyint(extraWidth * a.followWidth)), extraHeight));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize)
    followClientSize(static_cast<QResizeEvent*>(event)->size());
  return QMainWindow::eventFilter(watched, event);
}

// No control has a pop-up menu of its own, so a right click on any of them comes here.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu1->popup(event->globalPos());
  event->accept();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The table closes (posting a pending edit) before the window goes; a refused post keeps both.
  if (!platform::runCommand([this] { Varkelin.close(); })) return event->ignore();
  event->accept();
  emit closed();
}

void TForm1::openTable(const std::string& path) { records::openDataFile(*this, path); }

void TForm1::Button1Click() {
  Varkelin.updateRecord();
  records::calculateCurrentRecord(Varkelin, savedSunModel());
}

// Neither drawing has anything to show of a closed table: they say so before showing a window.
void TForm1::Button4Click() {
  plotChart(diagrams::chartState());
}

void TForm1::plotChart(const diagrams::ChartState& chart) {
  Varkelin.checkActive();
  Varkelin.updateRecord();
  const solar::SunModel model = savedSunModel();
  const auto read = [this, model] {
    const solar::Site site = currentSite();
    records::requireUsableSite(site, model == solar::SunModel::Classic);
    return site;
  };
  diagrams::plotSunPathChart(*Form2, {read, &Varkelin}, model, chart);
}

void TForm1::Button2Click() {
  Varkelin.checkActive();
  Varkelin.updateRecord();
  const solar::SunModel model = savedSunModel();
  const solar::Site site = currentSite();
  if (!site.firstCornerEmpty) records::requireUsableCorners(site);
  diagrams::drawShadowDiagram(
      site, *Form4,
      [this, &site, model] {
        records::calculateCurrentRecord(Varkelin, site, model);
        records::requireUsableWall(site);
      },
      model);
}

void TForm1::New1Click() { records::newCommand(*this, this); }

void TForm1::Open1Click() { records::openCommand(*this, OpenDialog1, this); }

void TForm1::Save1Click() { records::saveCommand(*this); }

void TForm1::Print1Click() {
  Varkelin.updateRecord();
  printDataSheet(*Form3, this);
}

void TForm1::Exit1Click() { close(); }

void TForm1::About1Click() {
  platform::messages().show(kInformationCaption, kAboutText, platform::MessageIcon::Information);
}

}  // namespace kavintor::app
