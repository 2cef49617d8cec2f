// SPDX-License-Identifier: Apache-2.0
// The failures of the data set and its fields. what() is the text the user sees; the
// platform's error box shows it as it stands.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/errors/UserError.h"

namespace kavintor::platform {

class DataSetError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The system's messages, with their placeholders filled in.
namespace message {
// A value in single quotes for a message: its first 40 characters, "..." when there are more.
std::string quoted(std::string_view text);

inline constexpr std::string_view kClosedDataSet =
    "Cannot perform this operation on a closed dataset";
inline constexpr std::string_view kOpenDataSet = "Cannot perform this operation on an open dataset";
inline constexpr std::string_view kEmptyDataSet =
    "Cannot perform this operation on an empty dataset";
inline constexpr std::string_view kNotEditing = "Dataset not in edit or insert mode";

std::string fieldNotFound(std::string_view dataSet, std::string_view field);
std::string notExpectedType(std::string_view field);
std::string mustHaveValue(std::string_view field);
std::string outOfRange(double value, std::string_view field, double minimum, double maximum);
// The range message for a value nearer 0 than `smallest` that is not 0.
std::string tooNearZero(double value, std::string_view field, double minimum, double maximum,
                        double smallest);
// The range message of a date field, the dates as the field shows them.
std::string dateOutOfRange(std::string_view date, std::string_view field, std::string_view first,
                           std::string_view last);
std::string notAFloat(std::string_view text, std::string_view field);
std::string notABoolean(std::string_view text, std::string_view field);
std::string notADate(std::string_view text);
std::string notATime(std::string_view text);
std::string cannotAccessAs(std::string_view field, std::string_view kind);
std::string tooLong(std::string_view text, std::string_view field, int characters);
// A change to a table that cannot be changed: its file and the reason.
std::string readOnlyTable(std::string_view path, std::string_view reason);
}  // namespace message

}  // namespace kavintor::platform
