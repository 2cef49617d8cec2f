// SPDX-License-Identifier: Apache-2.0
// Output files: written whole beside the target and renamed over it, never through a link,
// and on any failure before the rename (a full disk, a failing flush, a rename refused) no file
// at all. FIFOs, terminals and the null device are written in place, other devices refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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
  } cases[] = {
      {"write", FailingCall::Write, ENOSPC},
      {"flush", FailingCall::SyncFile, EIO},
      {"close", FailingCall::Close, EDQUOT},
      {"rename", FailingCall::Rename, EACCES},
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
    EXPECT_EQ(names(), std::vector<std::string>{"chart.svg"});
    EXPECT_EQ(slurp(out), "earlier");
  }
}

// After the rename the earlier file is gone: the new one is the output and stays, and the
// message says that a power cut may still take it.
TEST_F(OutputFileTest, AFailedFolderFlushKeepsTheNewFileAndSaysSo) {
  const std::string out = path("chart.svg");
  std::ofstream(out) << "earlier";
  FailingCall failing(FailingCall::SyncFolder, EIO);
  const ScopedOutputFileSystem scope(failing);
  try {
    writeWhole(out);
    ADD_FAILURE() << "reported success";
  } catch (const OutputNotDurable& e) {
    EXPECT_EQ(std::string(e.what()), out +
                                         " is in place, but may not survive a power cut: its "
                                         "folder could not be flushed (Input/output error)");
  }
  EXPECT_EQ(names(), std::vector<std::string>{"chart.svg"});
  EXPECT_EQ(slurp(out), kContent);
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

// Names of up to 255 bytes, the most a folder takes, though the temporary name adds to them.
TEST_F(OutputFileTest, TheLongestNamesAreWritten) {
  for (const std::size_t length : {247u, 248u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'n') + ".png";
    writeWhole(path(name));
    EXPECT_EQ(names(), std::vector<std::string>{name});
    fs::remove(path(name));
  }
  // A name of several-byte characters is cut between characters, never inside one.
  std::string wide;
  while (wide.size() + 2 <= 251) wide += "\xC3\xA9";
  writeWhole(path(wide + ".png"));
  EXPECT_EQ(names(), std::vector<std::string>{wide + ".png"});
}

// A FIFO that something reads from is written in place and stays a FIFO.
TEST_F(OutputFileTest, AFifoIsWrittenInPlaceWhileSomethingReadsIt) {
  const std::string fifo = path("f.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string received;
  {
    OutputFile file(fifo);
    ::fcntl(reader, F_SETFL, 0);  // blocking reads from here, until the writer closes
    std::thread drain([&] {
      char piece[4096];
      for (ssize_t n; (n = ::read(reader, piece, sizeof piece)) > 0;)
        received.append(piece, static_cast<std::size_t>(n));
    });
    file.write(kContent.data(), static_cast<qint64>(kContent.size()));
    file.commit();
    drain.join();
  }
  ::close(reader);
  EXPECT_EQ(received, kContent);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(names(), std::vector<std::string>{"f.png"});
}

// Nothing reads from it: refused at once rather than waited for.
TEST_F(OutputFileTest, AFifoNothingReadsFromIsRefused) {
  const std::string fifo = path("f.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  try {
    OutputFile file(fifo);
    ADD_FAILURE() << "opened a FIFO that nothing reads from";
  } catch (const OutputFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot write " + fifo + ": it is a FIFO that nothing reads from");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(names(), std::vector<std::string>{"f.png"});
}

// The null device is written in place, by a link or a node of its own; other devices, sockets
// and folders are refused and left as they are.
TEST_F(OutputFileTest, TheNullDeviceIsWrittenInPlaceAndOtherNodesAreRefused) {
  fs::create_symlink("/dev/null", path("null.csv"));
  writeWhole(path("null.csv"));
  EXPECT_EQ(fs::read_symlink(path("null.csv")), "/dev/null");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  if (::mknod(path("mynull").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    writeWhole(path("mynull"));
    EXPECT_TRUE(fs::is_character_file(path("mynull")));
  }

  fs::create_symlink("/dev/zero", path("zero.csv"));
  fs::create_directory(path("folder.png"));
  const struct {
    const char* name;
    const char* reason;
  } refused[] = {{"zero.csv", "it is a device, not a file"}, {"folder.png", "it is a folder"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    try {
      writeWhole(path(r.name));
      ADD_FAILURE() << "wrote over it";
    } catch (const OutputFileError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot write " + path(r.name) + ": " + r.reason);
    }
  }
  EXPECT_EQ(fs::read_symlink(path("zero.csv")), "/dev/zero");
  EXPECT_TRUE(fs::is_directory(path("folder.png")));
  EXPECT_TRUE(fs::is_empty(path("folder.png")));
}

// A terminal (here a pseudo-terminal's far end) shows what is written to it.
TEST_F(OutputFileTest, ATerminalIsWrittenInPlace) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) GTEST_SKIP() << "no pseudo-terminal: " << std::strerror(errno);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminal = ::ptsname(master);
  writeWhole(terminal, "azimuth,elevation");
  std::string shown(64, '\0');
  const ssize_t n = ::read(master, shown.data(), shown.size());
  EXPECT_TRUE(fs::is_character_file(terminal));  // it goes when the master closes
  ::close(master);
  ASSERT_GT(n, 0);
  EXPECT_EQ(shown.substr(0, static_cast<std::size_t>(n)), "azimuth,elevation");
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
