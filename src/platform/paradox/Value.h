// SPDX-License-Identifier: Apache-2.0
// One field value of a Paradox record, as Table reads and writes it.
//
// Paradox keeps dates as a day count where day 1 is 0001-01-01 (proleptic Gregorian calendar),
// so 1899-12-30 is day 693594. Date holds that raw count; dateFromCivil/civilFromDate convert,
// and kDelphiDayZero converts to the day-0 = 1899-12-30 count the rest of the program uses
// (delphiDays = paradoxDays - kDelphiDayZero). Timestamps count milliseconds on the same scale:
// milliseconds = paradoxDays * 86400000 + milliseconds since midnight.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kavintor::paradox {

// The Paradox day number of 1899-12-30, day 0 of the program's date-time values.
inline constexpr std::int32_t kDelphiDayZero = 693594;
// Milliseconds in a day, for times and timestamps.
inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

struct Null {
  friend bool operator==(Null, Null) = default;
};

// Days since 0001-01-01, which is day 1.
struct Date {
  std::int32_t days = 0;
  friend bool operator==(Date, Date) = default;
};

// Milliseconds since midnight.
struct Time {
  std::int32_t milliseconds = 0;
  friend bool operator==(Time, Time) = default;
};

// Milliseconds since the start of Paradox day 0 (so day 1 = 0001-01-01 starts at 86400000).
// Stored as a 64-bit float in the file, so fractions of a millisecond survive a round trip.
struct Timestamp {
  double milliseconds = 0;
  friend bool operator==(Timestamp, Timestamp) = default;
};

// The stored bytes of a field we do not decode (memo and blob leaders, BCD, bytes). Writing the
// same bytes back leaves the field exactly as it was.
struct Undecoded {
  std::vector<std::uint8_t> bytes;
  friend bool operator==(const Undecoded&, const Undecoded&) = default;
};

// Numbers and currency read as double; short, long and autoincrement as int32_t; alpha as
// UTF-8 text; logical as bool.
using Value =
    std::variant<Null, double, std::int32_t, std::string, bool, Date, Time, Timestamp, Undecoded>;

using Record = std::vector<Value>;

inline bool isNull(const Value& value) { return std::holds_alternative<Null>(value); }

struct CivilDate {
  int year = 1;
  int month = 1;
  int day = 1;
  friend bool operator==(CivilDate, CivilDate) = default;
};

// Proleptic Gregorian calendar, any year (day numbers below 1 give years before 1).
Date dateFromCivil(int year, int month, int day);
CivilDate civilFromDate(Date date);

}  // namespace kavintor::paradox
