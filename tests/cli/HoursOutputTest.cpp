// SPDX-License-Identifier: Apache-2.0
// How kavintor-cli hours writes an answer: every text a JSON string can hold, escaped.
#include <gtest/gtest.h>

#include <string>

#include "cli/HoursOutput.h"

namespace kavintor::cli {
namespace {

TEST(HoursOutputTest, EveryTextIsAJsonStringWhateverItHolds) {
  RecordHours hours;
  hours.record = 1;
  hours.hours.model = "classic";
  hours.hours.checkDescription = "2 h \"sun\"\tat C:\\site";
  hours.hours.answer.check = shading::CheckResult{0, false, "first line\r\nsecond\x01"};
  const std::string json = hoursJson(hours);
  EXPECT_NE(json.find(R"("Check": "2 h \"sun\"\tat C:\\site")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("Result": "first line\r\nsecond\u0001")"), std::string::npos) << json;
  for (const char c : json) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << json;
}

}  // namespace
}  // namespace kavintor::cli
