// SPDX-License-Identifier: Apache-2.0
// Helpers for the engine's tests: scratch folders, fixture paths, the site-like schema, and a
// records-as-text view that makes failures readable.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/paradox/Table.h"

namespace kavintor::paradox::testing {

// A fresh folder under the system temp folder, removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Copies a fixture (path under the fixtures folder) into the scratch folder.
  std::string copyFixture(const std::string& fixture, const std::string& name) const;

 private:
  std::filesystem::path path_;
};

std::string fixturePath(const std::string& relative);

// The 38 columns of a site: "Address" A30 ... "Z8" N.
Schema siteSchema();
// A site record whose values depend on n (negative numbers, nulls, non-ASCII text included).
Record siteRecord(int n);

// Every record of the table as text, "v1|v2|..." per record ("<null>" for null).
std::vector<std::string> tableText(const Table& table);
std::string recordText(const Record& record);

std::vector<unsigned char> fileBytes(const std::string& path);

}  // namespace kavintor::paradox::testing
