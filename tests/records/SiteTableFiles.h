// SPDX-License-Identifier: Apache-2.0
// Site table files in a fresh temporary folder, removed with the fixture.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/data/ParadoxStorage.h"
#include "records/SiteColumns.h"
#include "records/SiteTable.h"

namespace kavintor::records::testing {

class SiteTableFiles : public ::testing::Test {
 protected:
  SiteTableFiles() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("kavintor-records-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~SiteTableFiles() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  // A new empty site table file.
  std::string newSiteTable(const std::string& name) {
    createSiteTable(path(name));
    return path(name);
  }

  // A file with the site columns changed by `edit`.
  template <typename Edit>
  std::string tableWithColumns(const std::string& name, Edit edit) {
    auto columns = siteFileColumns();
    edit(columns);
    platform::createParadoxTable(path(name), columns);
    return path(name);
  }

  // Appends a complete, valid site and posts it.
  static void appendSite(SiteTable& table, const std::string& address, double latitude,
                         const char* ns) {
    table.dataSet.append();
    table.dataSet.fieldByName("Address").setText(address);
    table.dataSet.fieldByName("Latitude").setFloat(latitude);
    table.dataSet.fieldByName("N or S").setText(ns);
    table.dataSet.fieldByName("Date").setText("2023-12-22");
    table.dataSet.post();
  }

  std::filesystem::path folder;
};

}  // namespace kavintor::records::testing
