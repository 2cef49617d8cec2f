// SPDX-License-Identifier: Apache-2.0
// The journal beside a table is written only as a fresh file of our own and read back only
// when it is one: a link or anything else planted under its name is refused and left alone,
// whatever the command, and another user's journal is left for that user. A journal that does
// not fit the table found at the name (the table was replaced after a crash) is kept aside under
// a new name, and the table is not touched. The journal is named after the table file itself,
// so every name of the table finds it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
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

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void copyOver(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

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

// What opening a table says when the journal beside it was kept aside.
std::string keptAsideMessage(const std::string& path, const std::string& kept) {
  return "The table " + path + " was not opened: the journal " + path +
         "-journal left by an interrupted write does not match the table as it is now (the "
         "table was replaced or changed since), so it was not played back and the table was not "
         "changed. It was kept as " +
         kept + ".";
}

// A colleague's copy of the table comes back over one whose append was cut off: its header and
// its old blocks are what the interrupted write made of them, but the new block holds another
// record. Wherever the write stopped, and also when only the journal's removal was lost, the
// copy stays as it is and the journal is kept aside.
TEST(StaleJournal, AgainstACopyWithTheNewHeaderIsKeptAsideWhereverTheWriteStopped) {
  ScratchFolder folder;
  const std::string full = makeSites(folder, "FULL.DB", 18);  // six full blocks
  const std::string copy = folder.file("COPY.DB");
  copyOver(full, copy);
  Table::open(copy).append(siteRecord(500));
  const auto precious = fileBytes(copy);
  const std::string path = folder.file("SITES.DB");
  const std::string journal = path + "-journal";
  int keptAside = 0;
  for (int haltAt = 1;; ++haltAt) {
    copyOver(full, path);
    testing::FaultyFileSystem files(haltAt, testing::FaultMode::Halt);
    try {
      Table table = Table::open(path, files);
      table.append(siteRecord(600));
    } catch (const testing::InjectedFault&) {
    }
    if (!files.faulted()) break;
    if (!std::filesystem::exists(journal)) continue;
    SCOPED_TRACE("halted at call " + std::to_string(haltAt));
    const auto journalBytes = fileBytes(journal);
    copyOver(copy, path);
    std::filesystem::remove(journal + "-kept");
    try {
      Table::open(path);
      EXPECT_TRUE(journalBytes.empty()) << "a whole journal was not noticed";  // cut short
    } catch (const JournalKeptAside& error) {
      ++keptAside;
      EXPECT_EQ(error.what(), keptAsideMessage(path, journal + "-kept"));
      EXPECT_EQ(fileBytes(journal + "-kept"), journalBytes);
    }
    EXPECT_EQ(fileBytes(path), precious);
    EXPECT_FALSE(std::filesystem::exists(journal));
  }
  EXPECT_GE(keptAside, 5);
}

// A crash can leave the file extended while the new block's bytes were never written: zero
// bytes past the old end are the old state, and the journal is played back.
TEST(StaleJournal, ZeroBytesPastTheOldEndAreTheOldState) {
  ScratchFolder folder;
  const std::string path = makeSites(folder, "SITES.DB", 30);
  const auto before = fileBytes(path);
  const auto oldRows = tableText(Table::open(path));
  interruptedAppend(path);
  auto extended = before;
  extended.resize(fileBytes(path).size(), 0);
  ASSERT_GT(extended.size(), before.size());
  writeBytes(path, extended);
  EXPECT_EQ(tableText(Table::open(path)), oldRows);
  EXPECT_EQ(fileBytes(path), before);
  EXPECT_FALSE(std::filesystem::exists(path + "-journal-kept"));
}

// A write through a symbolic link leaves its journal beside the table file, where opening the
// table by its own name finds it.
TEST(JournalName, IsTheTableFilesOwnWhicheverNameReachedIt) {
  ScratchFolder folder;
  const std::string path = makeSites(folder, "k.db", 18);
  const std::string link = folder.file("L.db");
  std::filesystem::create_symlink(path, link);
  const auto base = fileBytes(path);
  const auto oldRows = tableText(Table::open(path));
  int interrupted = 0;
  for (int haltAt = 1;; ++haltAt) {
    writeBytes(path, base);
    std::filesystem::remove(path + "-journal");
    testing::FaultyFileSystem files(haltAt, testing::FaultMode::Halt);
    try {
      Table table = Table::open(link, files);
      table.append(siteRecord(600));
    } catch (const testing::InjectedFault&) {
    }
    if (!files.faulted()) break;
    SCOPED_TRACE("halted at call " + std::to_string(haltAt));
    EXPECT_FALSE(std::filesystem::exists(link + "-journal"));
    if (fileBytes(path) == base) continue;
    ++interrupted;
    const auto rows = tableText(Table::open(path));
    EXPECT_TRUE(rows == oldRows ||
                (rows.size() == 19 && std::equal(oldRows.begin(), oldRows.end(), rows.begin())));
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
  }
  EXPECT_GE(interrupted, 3);
}

// Earlier builds named the journal after the link a write went through; opening the table
// through that link, or by its own name beside that link, still plays such a journal back.
TEST(JournalName, AJournalLeftUnderALinksNameIsStillPlayedBack) {
  for (const bool throughLink : {true, false}) {
    SCOPED_TRACE(throughLink ? "opened through the link" : "opened by the file's own name");
    ScratchFolder folder;
    const std::string path = makeSites(folder, "k.db", 30);
    const std::string link = folder.file("L.db");
    std::filesystem::create_symlink(path, link);
    std::filesystem::create_symlink(folder.file("elsewhere.db"), folder.file("M.db"));
    const auto oldRows = tableText(Table::open(path));
    interruptedAppend(path);
    std::filesystem::rename(path + "-journal", link + "-journal");
    EXPECT_EQ(tableText(Table::open(throughLink ? link : path)), oldRows);
    EXPECT_FALSE(std::filesystem::exists(link + "-journal"));
    EXPECT_FALSE(std::filesystem::exists(link + "-journal-kept"));
  }
}

// Another user's write was cut off: its journal is that user's to play back. The message says
// whose it is and that the table waits for that user; nothing is moved or changed.
TEST(Journal, OfAnotherUserIsLeftForThatUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  ScratchFolder folder;
  const std::string path = makeSites(folder, "SITES.DB", 30);
  const auto journalBytes = interruptedAppend(path);
  const std::string journal = path + "-journal";
  const uid_t other = 65534;
  ASSERT_EQ(::chown(journal.c_str(), other, other), 0);
  const passwd* entry = ::getpwuid(other);
  const std::string owner = entry ? entry->pw_name : "user 65534";
  const auto tableBytes = fileBytes(path);
  try {
    Table::open(path);
    ADD_FAILURE() << "opened beside another user's journal";
  } catch (const ParadoxError& error) {
    EXPECT_EQ(error.what(), "The table " + path + " has a journal " + journal +
                                " that belongs to " + owner + ": a write by " + owner +
                                " was interrupted, and the table cannot be opened until " + owner +
                                " opens it.");
  }
  EXPECT_EQ(fileBytes(path), tableBytes);
  EXPECT_EQ(fileBytes(journal), journalBytes);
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
