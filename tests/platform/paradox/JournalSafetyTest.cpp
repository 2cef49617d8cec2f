// SPDX-License-Identifier: Apache-2.0
// The journal beside a table is written only as a fresh file of our own and read back only
// when it is one: a link or anything else planted under its name is refused and left alone,
// whatever the command. A journal that does not fit the table found at the name (the table was
// replaced after a crash) is kept aside under a new name, and the table is not touched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FaultyFileSystem.h"
#include "TestTables.h"

namespace kavintor::paradox {
namespace {

using testing::fileBytes;
using testing::ScratchFolder;
using testing::siteRecord;
using testing::tableText;

std::string makeSites(const ScratchFolder& folder, const std::string& name, int records) {
  const std::string path = folder.file(name);
  Table table = Table::create(path, testing::siteSchema(), {1252, 1024});
  std::vector<Record> rows;
  for (int n = 0; n < records; ++n) rows.push_back(siteRecord(n));
  table.appendAll(rows);
  return path;
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

struct Planted {
  std::string name;
  // Puts something at `journal`; `victim` is a file of precious data beside it.
  std::function<void(const std::string& journal, const std::string& victim)> plant;
};

const std::vector<Planted> kPlanted = {
    {"SymbolicLinkToAFile",
     [](const std::string& j, const std::string& v) { ::symlink(v.c_str(), j.c_str()); }},
    {"DanglingSymbolicLink",
     [](const std::string& j, const std::string& v) {
       ::symlink((v + "-missing").c_str(), j.c_str());
     }},
    {"HardLinkToAFile",
     [](const std::string& j, const std::string& v) { ::link(v.c_str(), j.c_str()); }},
    {"Fifo", [](const std::string& j, const std::string&) { ::mkfifo(j.c_str(), 0600); }},
    {"Directory",
     [](const std::string& j, const std::string&) { std::filesystem::create_directory(j); }},
};

class PlantedJournal : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedJournal, IsRefusedAndNothingChanges) {
  ScratchFolder folder;
  const std::string path = makeSites(folder, "SITES.DB", 8);
  const std::string journal = path + "-journal";
  const std::string victim = folder.file("victim.txt");
  writeText(victim, "precious\n");
  const auto tableBefore = fileBytes(path);
  GetParam().plant(journal, victim);
  const std::string refusal = "The table " + path + " has a journal " + journal +
                              " that is not a regular file; move it away and try again";

  // Opening, even only to read, and writing through a table opened before the link appeared.
  try {
    Table::open(path);
    ADD_FAILURE() << "opened with " << GetParam().name;
  } catch (const ParadoxError& error) {
    EXPECT_EQ(error.what(), refusal);
  }
  std::filesystem::remove(journal);
  Table table = Table::open(path);
  GetParam().plant(journal, victim);
  try {
    table.append(siteRecord(50));
    ADD_FAILURE() << "appended with " << GetParam().name;
  } catch (const ParadoxError& error) {
    EXPECT_EQ(error.what(), refusal);
  }

  EXPECT_EQ(fileBytes(victim),
            std::vector<unsigned char>({'p', 'r', 'e', 'c', 'i', 'o', 'u', 's', '\n'}));
  EXPECT_EQ(fileBytes(path), tableBefore);
  struct stat st {};
  EXPECT_EQ(::lstat(journal.c_str(), &st), 0) << "the planted name was removed";
}

INSTANTIATE_TEST_SUITE_P(Journal, PlantedJournal, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return info.param.name; });

// The journal of an append that stopped halfway through its table writes, as a crash leaves it.
std::vector<unsigned char> interruptedAppend(const std::string& path) {
  const auto untouched = fileBytes(path);
  for (int haltAt = 1; haltAt < 100; ++haltAt) {
    std::filesystem::remove(path + "-journal");  // one cut short before the table was touched
    testing::FaultyFileSystem files(haltAt, testing::FaultMode::Halt);
    try {
      Table table = Table::open(path, files);
      std::vector<Record> rows;
      for (int n = 0; n < 12; ++n) rows.push_back(siteRecord(100 + n));
      table.appendAll(rows);
    } catch (const testing::InjectedFault&) {
    }
    if (fileBytes(path) != untouched) return fileBytes(path + "-journal");
  }
  ADD_FAILURE() << "the append never reached the table";
  return {};
}

TEST(StaleJournal, AgainstAReplacedTableIsKeptAsideAndNothingOpens) {
  ScratchFolder folder;
  const std::string path = makeSites(folder, "SITES.DB", 30);
  const std::string replacement = makeSites(folder, "GOOD.DB", 6);
  const auto journalBytes = interruptedAppend(path);
  ASSERT_FALSE(journalBytes.empty());
  // Copying keeps the file's identity: only the contents tell.
  std::filesystem::copy_file(replacement, path, std::filesystem::copy_options::overwrite_existing);
  const auto good = fileBytes(replacement);
  const std::string journal = path + "-journal";
  for (const std::string& kept : {journal + "-kept", journal + "-kept-2"}) {
    if (!std::filesystem::exists(journal)) {
      std::ofstream out(journal, std::ios::binary);
      out.write(reinterpret_cast<const char*>(journalBytes.data()),
                static_cast<std::streamsize>(journalBytes.size()));
    }
    try {
      Table::open(path);
      ADD_FAILURE() << "the stale journal was not noticed";
    } catch (const JournalKeptAside& error) {
      EXPECT_NE(std::string(error.what()).find("It was kept as " + kept + "."), std::string::npos)
          << error.what();
    }
    EXPECT_EQ(fileBytes(path), good);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(fileBytes(kept), journalBytes);
  }
  Table table = Table::open(path);
  EXPECT_EQ(tableText(table), tableText(Table::open(replacement)));
}

// The same journal with the table as the crash left it, or copied back to its state before the
// write, is played back: both hold only old or new bytes in every range.
TEST(StaleJournal, AgainstTheTableItWasWrittenForIsPlayedBack) {
  ScratchFolder folder;
  const std::string path = makeSites(folder, "SITES.DB", 30);
  const std::string before = folder.file("BEFORE.DB");
  std::filesystem::copy_file(path, before);
  const auto oldRows = tableText(Table::open(before));
  const auto journalBytes = interruptedAppend(path);
  const std::string journal = path + "-journal";
  EXPECT_EQ(tableText(Table::open(path)), oldRows);  // as the crash left it
  EXPECT_FALSE(std::filesystem::exists(journal));
  {
    std::ofstream out(journal, std::ios::binary);
    out.write(reinterpret_cast<const char*>(journalBytes.data()),
              static_cast<std::streamsize>(journalBytes.size()));
  }
  std::filesystem::copy_file(before, path, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(tableText(Table::open(path)), oldRows);
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_FALSE(std::filesystem::exists(journal + "-kept"));
}

// A journal is created for each write and gone when it commits: none stays between writes.
TEST(Journal, IsRemovedWhenTheWriteCommits) {
  ScratchFolder folder;
  const std::string path = makeSites(folder, "SITES.DB", 3);
  Table table = Table::open(path);
  table.append(siteRecord(9));
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
  table.update(0, siteRecord(10));
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

}  // namespace
}  // namespace kavintor::paradox
