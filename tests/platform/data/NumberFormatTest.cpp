// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "platform/data/NumberFormat.h"

namespace kavintor::platform {
namespace {

// Compares the text that formatGeneral and formatFixed give for long double values, character by
// character, through tables of a value and its expected text. The general form keeps up to fifteen
// significant digits and turns to an exponent for large and very small values. The fixed form is
// asked for one decimal and keeps at most seven significant digits. A comma is also tried as the
// decimal separator.
TEST(GeneralFormatTest, ShortestFormWithFifteenDigits) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {90, "90"},
      {90.5L, "90.5"},
      {-33, "-33"},
      {10, "10"},
      {static_cast<long double>(4.2f), "4.19999980926514"},  // a 32-bit value widened
      {0.1, "0.1"},
      {1.0L / 3, "0.333333333333333"},
      {123456789012345.0L, "123456789012345"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {0.00001L, "0.00001"},
      {0.0000015L, "1.5E-6"},
      {-0.000001L, "-1E-6"},
      {999999999999999.9L, "1E15"},
      {49.024036430443338L, "49.0240364304433"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatGeneral(c.value), c.text);
}

TEST(GeneralFormatTest, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(formatGeneral(-16.25L, ','), "-16,25");
  EXPECT_EQ(formatGeneral(0.0000015L, ','), "1,5E-6");
}

// The two limits act together: 1234567.89 rounds to seven digits, 1234568, and gets a zero
// decimal, while 12345678 has eight digits before the point and takes the exponent form.
TEST(FixedFormatTest, SevenSignificantDigitsAndOneDecimal) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {-303.0L / 18.7f, "-16.2"},
      {(1000 - 303) / static_cast<long double>(18.7f), "37.3"},
      {10, "10.0"},
      {0, "0.0"},
      {0.25L, "0.3"},  // halves away from zero
      {-0.25L, "-0.3"},
      {0.04L, "0.0"},
      {-0.04L, "0.0"},  // no minus sign on a zero
      {9.96L, "10.0"},
      {1234567.89L, "1234568.0"},  // seven digits before the point: no decimal survives rounding
      {123456.75L, "123456.8"},
      {12345678.0L, "1.234568E7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatFixed(c.value, 1), c.text) << static_cast<double>(c.value);
}

TEST(FixedFormatTest, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(formatFixed(37.27L, 1, ','), "37,3");
}

}  // namespace
}  // namespace kavintor::platform
