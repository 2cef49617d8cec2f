// SPDX-License-Identifier: Apache-2.0
// Runs kavintor-cli with arguments and captures its exit status, standard output and error.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kavintor::testing_support {

// Forks and runs the program at KAVINTOR_CLI with its two output streams sent to temporary files,
// waits for it, then reads both files back into a CliResult. CliFolderTest gives a test files to
// pass as arguments, slurp reads what the program wrote, and pngSize checks such bytes when they
// are an image.
struct CliResult {
  // Stays -1 when the child was ended by a signal, a value no exit status (0 to 255) can equal.
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline CliResult runCli(const std::vector<std::string>& args) {
  char outPath[] = "/tmp/kavintor-cli-out-XXXXXX";
  char errPath[] = "/tmp/kavintor-cli-err-XXXXXX";
  // mkstemp fills in the X's in place, so the arrays hold the real names for slurp and unlink.
  // Files, unlike pipes, cannot fill up and block the child while waitpid waits.
  const int outFd = mkstemp(outPath), errFd = mkstemp(errPath);
  CliResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outFd, 1);
    dup2(errFd, 2);
    std::vector<char*> argv{const_cast<char*>(KAVINTOR_CLI)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KAVINTOR_CLI, argv.data());
    // Reached only when execv fails.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(outFd);
  close(errFd);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  unlink(outPath);
  unlink(errPath);
  return result;
}

// Width and height from a PNG's header chunk (big-endian, bytes 16 to 23); 0 by 0 when too short.
inline std::pair<unsigned, unsigned> pngSize(const std::string& bytes) {
  const auto word = [&](size_t at) {
    unsigned value = 0;
    // The cast stops bytes from 0x80 up sign-extending. Bytes 0, 0, 2, 73 give 2 * 256 + 73 = 585.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return bytes.size() < 24 ? std::pair(0u, 0u) : std::pair(word(16), word(20));
}

// A test with a fresh folder of its own, removed afterwards.
class CliFolderTest : public ::testing::Test {
 protected:
  CliFolderTest()
      : folder(std::filesystem::temp_directory_path() /
               ("kavintor-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~CliFolderTest() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  const std::filesystem::path folder;
};

}  // namespace kavintor::testing_support
