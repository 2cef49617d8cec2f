// SPDX-License-Identifier: Apache-2.0
// The "Shadow diagrams" window: for the site table's current record and its scene, the sheets a
// planning application needs (a plan a date and time, a summary a date), with the dates, times,
// clock, paper, scale and the comparison of existing and proposed chosen above a preview that
// pages through the sheets; Print and Save (PDF, SVG, PNG or the table as CSV). The sheets are
// worked out by shading::computeShadowStudy and drawn by diagrams/ShadowSheets, as kavintor-cli
// diagrams draws them.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <optional>

#include "diagrams/ShadowSheets.h"
#include "platform/data/DataSet.h"
#include "shading/Scene.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

class QMenu;
class QAction;

namespace kavintor::diagrams {

class ShadowDiagramsWindow : public QWidget {
  Q_OBJECT

 public:
  using ModelChoice = std::function<solar::SunModel()>;
  using ReadSite =
      std::function<solar::Site(const platform::DataSet& table, solar::SunModel model)>;
  // The current record's scene; the record's outline alone when there is none.
  using ReadScene = std::function<shading::Scene(const platform::DataSet& table)>;

  ShadowDiagramsWindow(platform::DataSet& table, ReadSite readSite, ReadScene readScene,
                       QWidget* parent = nullptr, ModelChoice model = {});

  // Shows the window in front (not modal) and draws the current record's sheets.
  void open();

  // The sheets shown; nothing when they could not be made (the reason is shown instead).
  const std::optional<ShadowSheets>& sheets() const { return sheets_; }
  std::size_t page() const { return page_; }

  QLineEdit* datesEdit;  // dates separated by commas; empty: the record's date
  QLineEdit* timesEdit;  // clock times separated by commas
  QComboBox* timeBaseList;
  QComboBox* paperList;
  QComboBox* scaleList;  // "Automatic", then the standard scales
  QCheckBox* compareBox;
  QPushButton* drawButton;
  QLabel* messageLabel;
  QScrollArea* previewArea;
  QLabel* previewLabel;
  QPushButton* previousButton;
  QLabel* pageLabel;
  QPushButton* nextButton;
  QPushButton* printButton;
  QPushButton* saveButton;
  QPushButton* helpButton;
  QPushButton* closeButton;

 public slots:
  // Works the sheets out again from the record and the choices; a failure shows its message.
  void draw();
  void showPage(std::size_t page);
  void previousPage();
  void nextPage();
  void print();
  // One PDF, an SVG or PNG a sheet (numbered), or the table as CSV, by the chosen name's ending.
  void save();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void compute();
  void showPreview();
  void enableCommands();

  platform::DataSet& table_;
  ReadSite readSite_;
  ReadScene readScene_;
  ModelChoice model_;
  std::optional<ShadowSheets> sheets_;
  std::size_t page_ = 0;
};

// Adds "Shadow diagrams..." to the Site menu: choosing it opens the window for `table`'s
// current record, made on first use as a window of its own owned by `owner`.
QAction* addShadowDiagramsMenuItem(QMenu& siteMenu, QWidget& owner, platform::DataSet& table,
                                   ShadowDiagramsWindow::ReadSite readSite,
                                   ShadowDiagramsWindow::ReadScene readScene,
                                   ShadowDiagramsWindow::ModelChoice model = {});

}  // namespace kavintor::diagrams
