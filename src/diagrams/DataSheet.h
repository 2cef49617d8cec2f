// SPDX-License-Identifier: Apache-2.0
// The data sheet "Kavintor data": a fixed page of the current record, made to be printed and
// never shown. Every column of the site record appears as a caption followed by its display
// text (the column's display format in force), cut off at the right edge of its text when
// wider. Its size stays as designed on every screen (it is not scaled), so a printed sheet has
// the same proportions everywhere.
#pragma once

#include <QLabel>
#include <QWidget>
#include <string_view>
#include <vector>

#include "platform/data/DataSource.h"
#include "platform/ui/DBText.h"

namespace kavintor::diagrams {

class DataSheet : public QWidget {
  Q_OBJECT

 public:
  // `siteTable`: the main window's site table data set, which the sheet's own data source shows.
  explicit DataSheet(platform::DataSet* siteTable, QWidget* parent = nullptr);

  // The value text showing a column, or null when the sheet has none for it.
  platform::DBText* textOf(std::string_view column) const;

  platform::DataSource dataSource;
  // The captions (object names Label1, Label2, ...) and the value texts (DBText1, DBText2,
  // ...) in the order of the sheet, left to right and row by row; the title is Label40.
  std::vector<QLabel*> captions;
  std::vector<platform::DBText*> valueTexts;
  QLabel* title;

 private:
  void addPair(const char* caption, int captionLeft, const char* column, int valueLeft,
               int valueWidth, int top);
};

}  // namespace kavintor::diagrams
