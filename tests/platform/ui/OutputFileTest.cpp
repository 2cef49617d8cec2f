// SPDX-License-Identifier: Apache-2.0
// Output files: written whole beside the target and renamed over it, never through a link,
// and on any failure (a full disk, a failing flush, a rename refused) no file at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SmallDisk.h"
#include "platform/ui/OutputFile.h"

namespace kavintor::platform {
namespace {

namespace fs = std::filesystem;
using testing_support::SmallDisk;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// More than the file keeps in memory before it writes, so that writes happen before commit.
const std::string kContent(200 * 1024, 'k');

// A failed write shows in write()'s result too; commit() is what reports it.
void writeWhole(const std::string& path, const std::string& content = kContent) {
  OutputFile file(path);
  file.write(content.data(), static_cast<qint64>(content.size()));
  file.commit();
}

class OutputFileTest : public ::testing::Test {
 protected:
  OutputFileTest()
      : folder(fs::temp_directory_path() /
               ("kavintor-output-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~OutputFileTest() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  const fs::path folder;
};

TEST_F(OutputFileTest, WritesTheWholeFileWithOrdinaryPermissions) {
  const std::string out = path("out.pdf");
  writeWhole(out);
  EXPECT_EQ(slurp(out), kContent);
  EXPECT_EQ(names(), std::vector<std::string>{"out.pdf"});
  struct stat st {};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// A link planted at the target's name is replaced; what it points to is never written.
TEST_F(OutputFileTest, PlantedLinksNeverLeadTheWriteElsewhere) {
  const std::string victim = path("victim.txt");
  std::ofstream(victim) << "precious";
  fs::create_symlink(victim, path("symlinked.png"));
  fs::create_hard_link(victim, path("hardlinked.png"));
  for (const char* name : {"symlinked.png", "hardlinked.png"}) {
    SCOPED_TRACE(name);
    writeWhole(path(name), name);
    EXPECT_FALSE(fs::is_symlink(path(name)));
    EXPECT_EQ(slurp(path(name)), name);
  }
  EXPECT_EQ(slurp(victim), "precious");
  EXPECT_EQ(fs::hard_link_count(victim), 1u);
}

TEST_F(OutputFileTest, AMissingFolderIsNamedWithTheSystemsReason) {
  const std::string out = path("missing/sheet.pdf");
  try {
    OutputFile file(out);
    FAIL() << "made a file in a missing folder";
  } catch (const OutputFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write " + out + ": No such file or directory");
  }
}

// Makes one of the system calls fail with a chosen error.
class FailingCall : public OutputFileSystem {
 public:
  enum Step { Write, SyncFile, Close, Rename, SyncFolder };
  FailingCall(Step step, int error) : step_(step), error_(error) {}

  ssize_t write(int fd, const char* data, std::size_t size) override {
    // The first write takes part of the data, as a disk that fills up mid-way does.
    if (step_ == Write && writes_++ > 0) return fail();
    return OutputFileSystem::write(fd, data,
                                   step_ == Write ? std::min<std::size_t>(size, 4096) : size);
  }
  int syncFile(int fd) override {
    return step_ == SyncFile ? fail() : OutputFileSystem::syncFile(fd);
  }
  int close(int fd) override {
    if (step_ != Close) return OutputFileSystem::close(fd);
    OutputFileSystem::close(fd);
    return fail();
  }
  int rename(const std::string& from, const std::string& to) override {
    return step_ == Rename ? fail() : OutputFileSystem::rename(from, to);
  }
  int syncFolder(const std::string& folder) override {
    return step_ == SyncFolder ? fail() : OutputFileSystem::syncFolder(folder);
  }

 private:
  int fail() {
    errno = error_;
    return -1;
  }
  Step step_;
  int error_;
  int writes_ = 0;
};

TEST_F(OutputFileTest, AFailureAtAnyStepLeavesNoFileAndNamesTheReason) {
  const struct {
    const char* name;
    FailingCall::Step step;
    int error;
    bool targetKept;  // the earlier file is still there; after the rename it has been replaced
  } cases[] = {
      {"write", FailingCall::Write, ENOSPC, true},
      {"flush", FailingCall::SyncFile, EIO, true},
      {"close", FailingCall::Close, EDQUOT, true},
      {"rename", FailingCall::Rename, EACCES, true},
      {"flush of the folder", FailingCall::SyncFolder, EIO, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = path("chart.svg");
    std::ofstream(out) << "earlier";
    FailingCall failing(c.step, c.error);
    const ScopedOutputFileSystem scope(failing);
    try {
      writeWhole(out);
      ADD_FAILURE() << "reported success";
    } catch (const OutputFileError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot write " + out + ": " + std::strerror(c.error));
    }
    if (c.targetKept) {
      EXPECT_EQ(names(), std::vector<std::string>{"chart.svg"});
      EXPECT_EQ(slurp(out), "earlier");
    } else {
      EXPECT_TRUE(names().empty());
    }
  }
}

TEST_F(OutputFileTest, AFileNeverCommittedLeavesNothing) {
  {
    OutputFile file(path("plan.png"));
    file.write(kContent.data(), static_cast<qint64>(kContent.size()));
  }
  EXPECT_TRUE(names().empty());
}

TEST_F(OutputFileTest, AFailedWriterStepRemovesTheFile) {
  OutputFile file(path("plan.png"));
  EXPECT_THROW(file.check(false), OutputFileError);
  EXPECT_TRUE(names().empty());
}

// On a real full disk: an empty disk and one with room for a part of the file.
TEST_F(OutputFileTest, AFullDiskLeavesNoFile) {
  for (const std::size_t room : {std::size_t{0}, std::size_t{8192}}) {
    SCOPED_TRACE(room);
    SmallDisk disk(64);
    SMALL_DISK_OR_SKIP(disk);
    disk.fill(room);
    try {
      writeWhole(disk.path("chart.pdf"));
      ADD_FAILURE() << "reported success";
    } catch (const OutputFileError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot write " + disk.path("chart.pdf") + ": No space left on device");
    }
    EXPECT_TRUE(disk.names().empty());
  }
}

}  // namespace
}  // namespace kavintor::platform
