// SPDX-License-Identifier: Apache-2.0
#include "platform/data/DataSetError.h"

#include "platform/data/NumberFormat.h"

namespace kavintor::platform::message {

namespace {
// Builds the texts of data set errors as plain strings and leaves the throwing to the caller.
// Field names and typed values go through quoted(), which cuts long ones, and numbers through
// formatGeneral; paths, reasons and ready-made dates go in whole.
constexpr std::size_t kQuotedCharacters = 40;

// In UTF-8 the second and later bytes of a character have 10 as their top bits. For the bytes C3
// A9 of one accented letter, C3 counts as a start and A9 does not.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

std::string quoted(std::string_view text) {
  std::size_t characters = 0, end = 0;
  // Stops at the first byte of the 41st character, so the cut never splits one. A text of exactly
  // 40 characters runs to its end and gets no dots.
  for (; end < text.size(); ++end)
    if (startsCharacter(text[end]) && characters++ == kQuotedCharacters) break;
  // A value of any size gives a message of a readable size.
  return "'" + std::string(text.substr(0, end)) + (end < text.size() ? "...'" : "'");
}

std::string fieldNotFound(std::string_view dataSet, std::string_view field) {
  return std::string(dataSet) + ": Field " + quoted(field) + " not found";
}

std::string notExpectedType(std::string_view field) {
  return "Field " + quoted(field) + " is not of the expected type";
}

std::string mustHaveValue(std::string_view field) {
  return "Field " + quoted(field) + " must have a value";
}

// Numbers in the shortest general form, as "%g" of the messages asks: 90, not 90.0.
std::string outOfRange(double value, std::string_view field, double minimum, double maximum) {
  return formatGeneral(value) + " is not a valid value for field " + quoted(field) +
         ". The allowed range is " + formatGeneral(minimum) + " to " + formatGeneral(maximum);
}

std::string tooNearZero(double value, std::string_view field, double minimum, double maximum,
                        double smallest) {
  // For 0.001 in a range of 0 to 90 with a smallest value of 0.01, the range sentence alone would
  // seem to allow the value, so the second condition is added to it.
  return outOfRange(value, field, minimum, maximum) + ", and a value other than 0 is at least " +
         formatGeneral(smallest) + " away from 0";
}

std::string dateOutOfRange(std::string_view date, std::string_view field, std::string_view first,
                           std::string_view last) {
  // The dates arrive as finished text, so their format is the caller's choice.
  return std::string(date) + " is not a valid value for field " + quoted(field) +
         ". The allowed range is " + std::string(first) + " to " + std::string(last);
}

std::string notAFloat(std::string_view text, std::string_view field) {
  return quoted(text) + " is not a valid floating point value for field " + quoted(field);
}

std::string notABoolean(std::string_view text, std::string_view field) {
  return quoted(text) + " is not a valid boolean value for field " + quoted(field);
}

std::string tooLong(std::string_view text, std::string_view field, int characters) {
  // The quoted text may itself be cut, so the limit is given as a number.
  return quoted(text) + " is too long for field " + quoted(field) + ": it holds at most " +
         std::to_string(characters) + " characters";
}

std::string readOnlyTable(std::string_view path, std::string_view reason) {
  return "Cannot change the table " + std::string(path) + ". " + std::string(reason);
}

std::string notADate(std::string_view text) { return quoted(text) + " is not a valid date"; }

std::string notATime(std::string_view text) { return quoted(text) + " is not a valid time"; }

std::string cannotAccessAs(std::string_view field, std::string_view kind) {
  return "Cannot access field " + quoted(field) + " as type " + std::string(kind);
}

}  // namespace kavintor::platform::message
