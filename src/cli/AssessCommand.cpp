// SPDX-License-Identifier: Apache-2.0
// kavintor-cli assess: the points and rooms of site records' scenes assessed by solar-access
// rules, built-in or from a rules file, in the existing scene, the proposed one or both. Exit
// status 0 when everything passes, 3 when anything fails.
#include <QDate>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "assess/Assessment.h"
#include "assess/AssessmentOutput.h"
#include "assess/BuiltInRules.h"
#include "assess/RulesJson.h"
#include "cli/Command.h"
#include "cli/HeadlessApplication.h"
#include "cli/InputFile.h"
#include "cli/SiteRecords.h"
#include "cli/SunModelOptions.h"
#include "diagrams/AssessmentReport.h"
#include "diagrams/DrawingFile.h"
#include "platform/errors/UserError.h"
#include "platform/ui/OutputFile.h"
#include "records/SiteReading.h"
#include "records/SiteScenes.h"

namespace kavintor::cli {
namespace {

// Checks the arguments and chooses the rules before a table is opened, so a wrong option or rule
// name stops the run without reading a record. Each chosen record is then selected, its site and
// scene read and assessed under the same rules, and its result appended to one text. That text is
// printed only after the loop, so a record that throws leaves standard output empty. The pass flag
// and the number of points gather over the records and settle how the run ends.
constexpr int kSomethingFails = 3;

std::string builtInNames() {
  std::string names;
  for (const auto& rule : assess::builtInRules()) names += (names.empty() ? "" : ", ") + rule.name;
  return names;
}

// The rules asked for, in order: each --rule by name from the rules file or the built-in ones;
// without --rule, every rule of the file.
std::vector<assess::Rule> chosenRules(const Arguments& args) {
  // Stays empty without --rules; the lookup by name and the wording of the last error below both
  // rely on that.
  std::vector<assess::Rule> fromFile;
  if (const auto file = args.value("--rules")) {
    try {
      fromFile = assess::readRules(readInputFile(*file));
    } catch (const assess::RuleError& error) {
      // The rule error is rethrown with its source in front; a file name of "-" is told as
      // standard input.
      throw platform::UserError((*file == "-" ? std::string("standard input") : *file) + ", " +
                                error.what());
    }
  }
  const std::vector<std::string> names = args.values("--rule");
  if (names.empty()) {
    // Without names the file must supply the rules, so no file, or a file with none, is a usage
    // error rather than an assessment against nothing.
    if (!args.value("--rules")) throw UsageError("give --rule NAME or --rules FILE.json");
    if (fromFile.empty()) throw UsageError("--rules: the file holds no rules");
    return fromFile;
  }
  std::vector<assess::Rule> rules;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string& name = names[k];
    // Looks only at the names before position k, so a name's first use passes and its second is
    // caught: for A, B, A the check at k = 2 finds the A at 0 and throws.
    if (std::find(names.begin(), names.begin() + k, name) != names.begin() + k)
      throw UsageError("--rule: " + quotedValue(name) + " is given twice");
    // The file is searched before the built-in rules, so a user's rule hides a built-in one of the
    // same name.
    const auto own = std::find_if(fromFile.begin(), fromFile.end(),
                                  [&](const assess::Rule& r) { return r.name == name; });
    if (own != fromFile.end()) {
      rules.push_back(*own);
    } else if (const auto builtIn = assess::findBuiltInRule(name)) {
      rules.push_back(*builtIn);
    } else {
      throw UsageError("--rule: " + quotedValue(name) + " is not " +
                       (fromFile.empty() ? "" : "in the rules file nor ") + "one of " +
                       builtInNames());
    }
  }
  return rules;
}

// Leaving --scene out means the same as giving "both"; any other spelling is refused instead of
// falling back to a default.
assess::ScenesAsked parseScenes(const Arguments& args) {
  const auto scene = args.value("--scene");
  if (!scene || *scene == "both") return assess::ScenesAsked::Both;
  if (*scene == "existing") return assess::ScenesAsked::Existing;
  if (*scene == "proposed") return assess::ScenesAsked::Proposed;
  throw UsageError("--scene: " + quotedValue(*scene) + " is not existing, proposed or both");
}

int runAssess(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expects one TABLE");
  const std::string path = args.positional()[0];
  const solar::SunModel modelChoice = parseModel(args);
  const assess::ScenesAsked scenes = parseScenes(args);
  bool csv = false;
  if (const auto format = args.value("--format")) {
    if (*format != "json" && *format != "csv")
      throw UsageError("--format: " + quotedValue(*format) + " is not json or csv");
    csv = *format == "csv";
  }
  const auto only = args.value("--record");
  // The 0 is only a filler when --record is absent: the loop below tests `only` itself before it
  // uses this number.
  const int onlyNumber = only ? parseRecordNumber(*only) : 0;
  const auto report = args.value("--report");
  // There is a single report path, so with several records each report would overwrite the one
  // before; hence --record is required.
  if (report) {
    if (!only) throw UsageError("--report describes one record: give --record N");
    // An ending that is no drawing kind at all gives an empty result, which also differs from Pdf
    // and so is refused here too.
    if (diagrams::drawingFileKind(*report) != diagrams::DrawingFileKind::Pdf)
      throw UsageError("--report: " + quotedValue(*report) + " does not end in .pdf");
  }
  const std::vector<assess::Rule> rules = chosenRules(args);

  // Kept in a named variable so that it lives until the function returns, past the report drawing
  // in the loop.
  const auto application = headlessApplication();
  records::SiteTable table;
  openSiteTable(table, path);
  const int count = table.dataSet.recordCount();
  // JSON for several records is an array opened here and closed after the loop; a single record
  // prints as a bare object, and CSV starts with its header.
  std::string text = csv ? assess::assessmentCsvHeader() : (only ? "" : "[");
  bool allPass = true;
  std::size_t points = 0;
  // n is the record number and k counts the passes, which decides the comma between JSON objects.
  // With --record 5 the loop runs once with n = 5 and k = 0, so no comma; in a table of 3 records
  // n goes 1, 2, 3. An empty table makes no pass and ends in the error about points below.
  for (int n = only ? onlyNumber : 1, k = 0; n <= (only ? onlyNumber : count); ++n, ++k) {
    selectRecord(table.dataSet, path, n);
    const solar::Site site = records::readUsableSite(table.dataSet, modelChoice);
    const shading::Scene scene = records::readCurrentScene(table.dataSet);
    const auto model = shading::makeSunModel(site, modelChoice);
    const assess::Assessment assessment = assess::assessScene(site, scene, *model, rules, scenes);
    // Once false this stays false, so one failing record decides the exit status whatever the
    // later ones give.
    allPass = allPass && assessment.allPass();
    // Summed over the records: one without points is accepted as long as another has some.
    points += assessment.points.size();
    if (report)
      platform::writeWholeFile(
          *report, diagrams::assessmentReportPdf(
                       diagrams::assessmentReport(site, scene, assessment, QDate::currentDate()))
                       .toStdString());
    if (csv)
      text += assess::assessmentCsvRows(n, assessment);
    else
      text += (k ? ",\n" : "") + assess::assessmentJson(n, site, assessment);
  }
  table.dataSet.close();
  // Nothing assessed is no pass: say so rather than exit as if everything passed.
  if (points == 0)
    throw platform::UserError(
        (only ? "The scene of record " + *only + " has" : std::string("No record's scene has")) +
        " no points to assess: give it some with kavintor-cli scene TABLE --record N --set FILE");
  if (!csv) text += only ? "\n" : "]\n";
  std::cout << text;
  return allPass ? 0 : kSomethingFails;
}

// Constructing this object at start-up adds the command to the list. An option that runAssess
// reads but this table lacks would be refused as unknown by Arguments before runAssess is called.
const RegisterCommand kAssess(
    {"assess",
     "TABLE [--record N] [--rule NAME]... [--rules FILE.json] [--scene existing|proposed|both] "
     "[--model classic|precise] [--format json|csv] [--report FILE.pdf]",
     runAssess,
     {{"--record", "N", "only record N (1-based); every record without it"},
      {"--rule", "NAME", "a rule of the rules file or a built-in one; may be repeated"},
      {"--rules", "FILE.json", "the user's rules; every one of them without --rule"},
      {"--scene", "existing|proposed|both", "the scenes assessed; both without it"},
      kModelOption,
      {"--format", "json|csv", "the output's form; json without it"},
      {"--report", "FILE.pdf", "with --record: a printable report of the site, plan and rules"}},
     "the scene's points and rooms assessed by solar-access rules, existing against proposed"});

}  // namespace
}  // namespace kavintor::cli
