// SPDX-License-Identifier: Apache-2.0
#include "records/SiteTable.h"

#include "platform/data/DatabaseAliases.h"
#include "platform/data/ParadoxStorage.h"
#include "platform/ui/MessageService.h"
#include "records/SiteColumns.h"
#include "records/SiteScenes.h"

namespace kavintor::records {
namespace {

// Gives the data set its fields before the field references below are bound to two of them.
platform::DataSet& withSiteFields(platform::DataSet& table) {
  // The order of adding fixes each field's position, which siteField relies on to find a column
  // without a search.
  for (const auto& definition : siteColumns()) table.addField(definition);
  return table;
}

}  // namespace

// Members are initialised in their declaration order, so dataSet must stay declared first and
// dataSource before the two field references: the fields are added while dataSource is
// initialised, and fieldByName needs them there.
SiteTable::SiteTable()
    : dataSet("Varkelin"),
      dataSource(&withSiteFields(dataSet)),
      session{"Session", true},
      elevationAngle(dataSet.fieldByName("Elevation angle")),
      azimuthAngle(dataSet.fieldByName("Azimuth angle")) {
  // A directory the program has already defined for the alias is kept.
  if (!platform::aliasDirectory(kDatabaseAlias)) platform::defineAlias(kDatabaseAlias, ".");
  dataSet.setDatabaseName(kDatabaseAlias);
  dataSet.setTableName(kInitialTableName);
  dataSet.setStorageOpener(platform::paradoxOpener());
  dataSet.beforeClose = [this](platform::DataSet&) { postPendingEdit(); };
  dataSet.onUnreportedCloseFailure = [](std::string_view message) {
    platform::messages().show("Kavintor", message, platform::MessageIcon::Error);
  };
}

// An exception must not leave a destructor, so a failed close is shown through the handler set in
// the constructor.
SiteTable::~SiteTable() {
  try {
    dataSet.close();
  } catch (const std::exception& error) {
    dataSet.onUnreportedCloseFailure(error.what());
    dataSet.beforeClose = nullptr;  // the failure is told; the data set may now let go
  }
}

void SiteTable::postPendingEdit() {
  const auto state = dataSet.state();
  if (state == platform::DataSetState::Edit || state == platform::DataSetState::Insert)
    dataSet.post();
}

// The close comes first: if it throws, the table name is still that of the previous file.
void SiteTable::openFile(const std::string& path) {
  dataSet.close();
  dataSet.setDatabaseName(kDatabaseAlias);
  dataSet.setTableName(path);
  dataSet.open();
  // Asked only after a successful open; the warning leaves the table open and usable.
  if (const auto message = missingSceneTableMessage(dataSet.resolvedPath()))
    platform::messages().show("Kavintor", *message, platform::MessageIcon::Warning);
}

// The new file has no scene link column; writeSiteScene adds it with the first scene.
void createSiteTable(const std::string& path) {
  platform::createParadoxTable(path, siteFileColumns());
}

}  // namespace kavintor::records
