// The data sheet "Kavintor data": a fixed page of the current record, made to be printed and
// never shown. Its size stays as designed on every screen (it is not scaled), so a printed sheet
// has the same proportions everywhere. Its labels and value texts come with the printing work.
#pragma once

#include <QWidget>

#include "platform/data/DataSource.h"

namespace kavintor::app {

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  // `siteTable`: the main window's `Varkelin`, which the sheet's own data source shows.
  explicit TForm3(platform::DataSet* siteTable, QWidget* parent = nullptr);

  platform::DataSource dsVarkelin;
};

}  // namespace kavintor::app
