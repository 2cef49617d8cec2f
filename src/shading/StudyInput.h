// SPDX-License-Identifier: Apache-2.0
// The dates and times of a set of shadow diagrams as the user types them, read the same way by
// the window and the command line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "shading/ShadowStudy.h"

namespace kavintor::shading {

// A date or time list that cannot be read; what() says which part and what was expected.
class StudyInputError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// "YYYY-MM-DD" or a named date ("winter solstice", "summer solstice", "21 March",
// "22 September").
StudyDate parseStudyDate(const std::string& text);

// Dates separated by commas; spaces around each are ignored; empty text gives none.
std::vector<StudyDate> parseStudyDates(const std::string& text);

// Clock times "HH:MM" (00:00 to 24:00) separated by commas; empty text gives none.
std::vector<long double> parseStudyTimes(const std::string& text);

}  // namespace kavintor::shading
