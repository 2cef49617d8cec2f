// SPDX-License-Identifier: Apache-2.0
#include "records/SiteTable.h"

#include "platform/data/DatabaseAliases.h"
#include "platform/data/ParadoxStorage.h"
#include "platform/ui/MessageService.h"
#include "records/SiteColumns.h"

namespace kavintor::records {
namespace {

// Builds `Varkelin` before the field references below are bound to its fields.
platform::DataSet& withSiteFields(platform::DataSet& table) {
  for (const auto& definition : siteColumns()) table.addField(definition);
  return table;
}

}  // namespace

SiteTable::SiteTable()
    : Varkelin("Varkelin"),
      dsVarkelin(&withSiteFields(Varkelin)),
      Session1{"Session", true},
      VarkelinAddress(*Varkelin.fields()[0]),
      VarkelinLatitude(*Varkelin.fields()[1]),
      VarkelinNorS(*Varkelin.fields()[2]),
      VarkelinLongitude(*Varkelin.fields()[3]),
      VarkelinEorW(*Varkelin.fields()[4]),
      VarkelinReferenceLong(*Varkelin.fields()[5]),
      VarkelinDate(*Varkelin.fields()[6]),
      VarkelinTime(*Varkelin.fields()[7]),
      VarkelinDaylightsaving(*Varkelin.fields()[8]),
      VarkelinAzimuthangle(*Varkelin.fields()[9]),
      VarkelinElevationangle(*Varkelin.fields()[10]),
      VarkelinWallBearing(*Varkelin.fields()[11]),
      VarkelinMagVariation(*Varkelin.fields()[12]),
      VarkelinEorWVar(*Varkelin.fields()[13]),
      VarkelinX1(*Varkelin.fields()[14]),
      VarkelinY1(*Varkelin.fields()[15]),
      VarkelinZ1(*Varkelin.fields()[16]),
      VarkelinX2(*Varkelin.fields()[17]),
      VarkelinY2(*Varkelin.fields()[18]),
      VarkelinZ2(*Varkelin.fields()[19]),
      VarkelinX3(*Varkelin.fields()[20]),
      VarkelinY3(*Varkelin.fields()[21]),
      VarkelinZ3(*Varkelin.fields()[22]),
      VarkelinX4(*Varkelin.fields()[23]),
      VarkelinY4(*Varkelin.fields()[24]),
      VarkelinZ4(*Varkelin.fields()[25]),
      VarkelinX5(*Varkelin.fields()[26]),
      VarkelinY5(*Varkelin.fields()[27]),
      VarkelinZ5(*Varkelin.fields()[28]),
      VarkelinX6(*Varkelin.fields()[29]),
      VarkelinY6(*Varkelin.fields()[30]),
      VarkelinZ6(*Varkelin.fields()[31]),
      VarkelinX7(*Varkelin.fields()[32]),
      VarkelinY7(*Varkelin.fields()[33]),
      VarkelinZ7(*Varkelin.fields()[34]),
      VarkelinX8(*Varkelin.fields()[35]),
      VarkelinY8(*Varkelin.fields()[36]),
      VarkelinZ8(*Varkelin.fields()[37]) {
  if (!platform::aliasDirectory(kDatabaseAlias)) platform::defineAlias(kDatabaseAlias, ".");
  Varkelin.setDatabaseName(kDatabaseAlias);
  Varkelin.setTableName(kInitialTableName);
  Varkelin.setStorageOpener(platform::paradoxOpener());
  Varkelin.beforeClose = [this](platform::DataSet& dataSet) { Post(dataSet); };
  Varkelin.onUnreportedCloseFailure = [](std::string_view message) {
    platform::messages().show("Kavintor", message, platform::MessageIcon::Error);
  };
}

SiteTable::~SiteTable() {
  try {
    Varkelin.close();
  } catch (const std::exception& error) {
    Varkelin.onUnreportedCloseFailure(error.what());
    Varkelin.beforeClose = nullptr;  // the failure is told; the data set may now let go
  }
}

void SiteTable::Post(platform::DataSet&) {
  const auto state = Varkelin.state();
  if (state == platform::DataSetState::Edit || state == platform::DataSetState::Insert) Varkelin.post();
}

void SiteTable::openFile(const std::string& path) {
  Varkelin.close();
  Varkelin.setDatabaseName(kDatabaseAlias);
  Varkelin.setTableName(path);
  Varkelin.open();
}

void createSiteTable(const std::string& path) { platform::createParadoxTable(path, siteFileColumns()); }

}  // namespace kavintor::records
