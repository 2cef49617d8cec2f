// SPDX-License-Identifier: Apache-2.0
#include "cli/SunModelOptions.h"

namespace kavintor::cli {
namespace {

// Turns the model options of the command line into the values the calculation takes. Each numeric
// option has a Range that serves both the check and the wording of its error message. An option
// left out keeps the default that PreciseOptions starts with.
struct Range {
  const char* option;
  double low, high;
  const char* unit;
};

// Both ends of a range are accepted. The same limits are written out in the help texts of
// kPreciseOptions, so a change has to be made in both places.
constexpr Range kHeight{"--height", -500, 9000, "m"};
constexpr Range kPressure{"--pressure", 0, 1100, "mbar"};
constexpr Range kTemperature{"--temperature", -90, 60, "degrees C"};
constexpr Range kDeltaT{"--delta-t", -1000, 10000, "s"};

std::string number(double value) {
  std::string text = std::to_string(value);
  // to_string gives six decimals: 9000 is "9000.000000", trimmed to "9000." and then "9000". The
  // point stops the trimming, so zeros of the whole part stay.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The option's value when given, checked against its range.
std::optional<double> ranged(const Arguments& args, const Range& range) {
  const auto text = args.value(range.option);
  if (!text) return std::nullopt;
  const double value = parseNumber(range.option, *text);
  if (value < range.low || value > range.high)
    throw UsageError(std::string(range.option) + ": " + *text + " is outside " + number(range.low) +
                     " to " + number(range.high) + " " + range.unit);
  return value;
}

}  // namespace

solar::SunModel parseModel(const Arguments& args) {
  const auto text = args.value(std::string(kModelOption.name));
  if (!text || *text == "classic") return solar::SunModel::Classic;
  if (*text == "precise") return solar::SunModel::Precise;
  throw UsageError("--model: '" + *text + "' is not classic or precise");
}

solar::PreciseOptions parsePreciseOptions(const Arguments& args, solar::SunModel model) {
  // Refused rather than ignored, since the classic model would give a result without using the
  // value.
  if (model != solar::SunModel::Precise)
    for (const Option& option : kPreciseOptions)
      if (args.value(std::string(option.name)))
        throw UsageError(std::string(option.name) + " needs --model precise");
  solar::PreciseOptions options;
  if (const auto v = ranged(args, kHeight)) options.height = *v;
  if (const auto v = ranged(args, kPressure)) options.pressure = *v;
  if (const auto v = ranged(args, kTemperature)) options.temperature = *v;
  if (const auto v = ranged(args, kDeltaT)) options.deltaT = *v;
  return options;
}

}  // namespace kavintor::cli
