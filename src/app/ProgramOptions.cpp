// SPDX-License-Identifier: Apache-2.0
#include "app/ProgramOptions.h"

#include <QCoreApplication>
#include <algorithm>

#include "Version.h"
#include "app/HelpFileSetting.h"
#include "platform/files/InstalledFiles.h"
#include "platform/text/ClosestMatch.h"

namespace kavintor::app {

namespace {

// Answers the command line in two searches: answerHelpOrVersion looks for an exact --help or
// --version, and refuseUnknownOption for anything that still has the form of a long option. Both
// return an exit status when the program should stop and nothing when it should go on.
// refuseUnknownOption does not exempt the two valid options, so it must run only after
// answerHelpOrVersion has returned nothing.
const char* const kUsage =
    "usage: kavintor [TABLE]\n"
    "\n"
    "Kavintor shows when a wall or another obstruction hides the sun: the sun's angles,\n"
    "its path over the obstruction and the shadow plan for sites kept in a Paradox table.\n"
    "TABLE is opened at start as File, Open would; without it the table starts closed.\n"
    "\n"
    "options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the program's version and exit\n"
    "\n"
    "Qt's own options (such as -platform offscreen) are accepted too.\n";

// The help file where the program will look for it; --help comes before the Qt application.
std::string helpFilePath() {
  // Qt allows one application object at a time, so one that already exists is used.
  if (QCoreApplication::instance()) return defaultHelpFilePath().toStdString();
  int argc = 1;
  char name[] = "kavintor";
  char* argv[] = {name, nullptr};
  // Lives only until the return, which leaves room for the real application. Qt keeps references
  // to argc and argv, so they are declared before it and outlive it.
  const QCoreApplication core(argc, argv);
  return defaultHelpFilePath().toStdString();
}

void printFiles(std::ostream& out) {
  out << "\nfiles:\n  help file      " << helpFilePath() << '\n';
  if (const std::string example = platform::installedExampleTable(); !example.empty())
    out << "  example sites  " << example << '\n';
}

bool isOption(const std::string& argument) {
  // A bare "--" has size 2 and does not count, nor does "-platform" with its single dash; "--x"
  // does.
  return argument.size() > 2 && argument.rfind("--", 0) == 0;
}

}  // namespace

std::optional<int> answerHelpOrVersion(const std::vector<std::string>& arguments,
                                       std::ostream& out) {
  const auto given = [&](const char* name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
  };
  // Tested first, so --help wins over --version whatever their order in the arguments.
  if (given("--help")) {
    out << kUsage;
    printFiles(out);
    return 0;
  }
  if (given("--version")) {
    out << "kavintor " << kVersion << '\n';
    return 0;
  }
  return std::nullopt;
}

std::optional<int> refuseUnknownOption(const std::vector<std::string>& arguments,
                                       std::ostream& err) {
  const auto unknown = std::find_if(arguments.begin(), arguments.end(), isOption);
  if (unknown == arguments.end()) return std::nullopt;
  err << "kavintor: unknown option " << *unknown << "; did you mean "
      << platform::closestMatch(*unknown, {"--help", "--version"}) << "?\n";
  return 2;
}

}  // namespace kavintor::app
