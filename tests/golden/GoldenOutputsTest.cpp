// SPDX-License-Identifier: Apache-2.0
// The command-line outputs of every example site and of a set of awkward ones, held against the
// files under this folder: pictures compared as decoded pixels, text as it is printed. Any change
// to the computation, the drawings or the messages that moves a pixel or a digit shows here.
//
// KAVINTOR_GOLDEN_UPDATE=1 writes the current outputs as the new golden files instead; look at
// every changed picture before committing them.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace kavintor::golden {
namespace {

namespace fs = std::filesystem;
using testing_support::CliResult;
using testing_support::runCli;
using testing_support::slurp;

const fs::path kGoldenDir = fs::path(KAVINTOR_SOURCE_DIR) / "tests" / "golden";
const fs::path kExamples = fs::path(KAVINTOR_SOURCE_DIR) / "examples" / "Examples.db";

struct Case {
  std::string name;
  std::string table;  // "examples" or "awkward"
  std::vector<std::string> args;
};

std::vector<Case> readCases() {
  std::ifstream in(kGoldenDir / "cases.txt");
  std::vector<Case> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Case c;
    words >> c.name >> c.table;
    for (std::string word; words >> word;) c.args.push_back(word);
    cases.push_back(c);
  }
  return cases;
}

bool updating() {
  const char* flag = std::getenv("KAVINTOR_GOLDEN_UPDATE");
  return flag && std::string(flag) == "1";
}

bool draws(const Case& c) {
  return c.args[0] == "chart" || c.args[0] == "plan" || c.args[0] == "sheet";
}

// Paths in messages differ from run to run; the golden text names them by their role.
std::string withoutPaths(std::string text, const std::string& path, const std::string& role) {
  for (size_t at; (at = text.find(path)) != std::string::npos;) text.replace(at, path.size(), role);
  return text;
}

class GoldenOutputs : public testing_support::CliFolderTest {
 protected:
  void SetUp() override {
    awkward = path("awkward.db");
    ASSERT_EQ(runCli({"new", awkward}).status, 0);
    const CliResult imported = runCli({"import", awkward, (kGoldenDir / "awkward.csv").string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
  }

  std::string transcript(const CliResult& result) const {
    std::string text = "status " + std::to_string(result.status) + "\n--- stdout\n" + result.out +
                       "--- stderr\n" + result.err;
    text = withoutPaths(text, awkward, "{awkward}");
    text = withoutPaths(text, kExamples.string(), "{examples}");
    return withoutPaths(text, folder.string(), "{folder}");
  }

  std::string awkward;
};

// How many pixels differ, or -1 when the sizes differ or a picture cannot be read.
long differingPixels(const QImage& expected, const QImage& actual) {
  if (expected.isNull() || actual.isNull() || expected.size() != actual.size()) return -1;
  const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
  const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
  long count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST_F(GoldenOutputs, EveryCaseGivesItsGoldenTextAndPixels) {
  const std::vector<Case> cases = readCases();
  ASSERT_FALSE(cases.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{c.args[0], c.table == "examples" ? kExamples.string() : awkward};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    const std::string picture = path(c.name + ".png");
    if (draws(c)) args.insert(args.end(), {"--out", picture});
    const CliResult result = runCli(args);
    const fs::path goldenText = kGoldenDir / (c.name + ".out");
    const fs::path goldenPicture = kGoldenDir / (c.name + ".png");

    if (updating()) {
      std::ofstream(goldenText) << transcript(result);
      fs::remove(goldenPicture);
      if (fs::exists(picture)) fs::copy_file(picture, goldenPicture);
      continue;
    }
    EXPECT_EQ(transcript(result), slurp(goldenText.string()));
    ASSERT_EQ(fs::exists(picture), fs::exists(goldenPicture));
    if (!fs::exists(picture)) continue;
    const long differing = differingPixels(QImage(QString::fromStdString(goldenPicture.string())),
                                           QImage(QString::fromStdString(picture)));
    if (differing != 0) {
      const fs::path kept = fs::temp_directory_path() / ("kavintor-golden-" + c.name + ".png");
      fs::copy_file(picture, kept, fs::copy_options::overwrite_existing);
      ADD_FAILURE() << differing
                    << " pixels differ (-1: sizes differ); this run's picture: " << kept;
    }
  }
}

}  // namespace
}  // namespace kavintor::golden
