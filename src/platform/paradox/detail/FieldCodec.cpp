// SPDX-License-Identifier: Apache-2.0
// Field encodings: integers and floats high byte first with the sign bit flipped (negative
// floats have every bit inverted), all zero bytes for blank; alpha zero-padded in the code page.
#include "platform/paradox/detail/FieldCodec.h"

#include <bit>
#include <cmath>
#include <limits>

#include "platform/paradox/Errors.h"
#include "platform/paradox/detail/Bytes.h"

namespace kavintor::paradox::detail {
namespace {

// Converts single fields between record bytes and Value, and works out where each field sits in a
// record. layoutOf supplies the FieldLayout that decodeField and encodeField take; both expect a
// pointer to the field's own first byte, so the caller adds the offset. All zero bytes mean null
// for the decoded types, so whole numbers and dates that would encode to zeros are refused, and
// logical false is stored as 0x80. Values that do not fit leave through refuse, as an exception.
constexpr std::uint8_t kLogicalFalse = 0x80;
constexpr std::uint8_t kLogicalTrue = 0x81;

// With size 2, bytes 80 05 become 5, and 7F FF become 0xFFFF, which the two shifts widen to -1.
std::int64_t decodeInteger(const std::uint8_t* p, int size) {
  const std::uint64_t signBit = 1ULL << (8 * size - 1);
  const std::uint64_t raw = readBigEndian(p, size) ^ signBit;
  // Sign-extend from `size` bytes.
  return static_cast<std::int64_t>(raw << (64 - 8 * size)) >> (64 - 8 * size);
}

void encodeInteger(std::uint8_t* p, int size, std::int64_t value) {
  const std::uint64_t signBit = 1ULL << (8 * size - 1);
  // Shifting a 64-bit value by 64 is undefined, hence the separate case for size 8. The mask drops
  // high bits silently, so range checks belong before this call.
  const std::uint64_t mask = size == 8 ? ~0ULL : (1ULL << (8 * size)) - 1;
  writeBigEndian(p, size, (static_cast<std::uint64_t>(value) & mask) ^ signBit);
}

double decodeDouble(const std::uint8_t* p) {
  std::uint64_t raw = readBigEndian(p, 8);
  // A set top bit marks a non-negative number: BF F0 and six zero bytes give 1.0. Otherwise all
  // bits are inverted, so 40 0F and six FF bytes give -1.0. All zeros would come out as NaN, which
  // is why decodeField tests for blank first.
  raw = (raw & (1ULL << 63)) ? raw & ~(1ULL << 63) : ~raw;
  return std::bit_cast<double>(raw);
}

void encodeDouble(std::uint8_t* p, double value) {
  std::uint64_t raw = std::bit_cast<std::uint64_t>(value);
  raw = (raw & (1ULL << 63)) ? ~raw : raw | (1ULL << 63);
  writeBigEndian(p, 8, raw);
}

// Being noreturn lets asDouble end without a return statement after the call.
[[noreturn]] void refuse(const FieldLayout& field, const std::string& why) {
  throw ValueRefused("Field '" + field.spec.name + "' " + why);
}

std::string kindOf(FieldType type) {
  switch (type) {
    case FieldType::Alpha: return "text";
    case FieldType::Number:
    case FieldType::Currency: return "number";
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement: return "whole number";
    case FieldType::Date: return "date";
    case FieldType::Time: return "time";
    case FieldType::Timestamp: return "timestamp";
    case FieldType::Logical: return "logical";
    default: return "raw bytes";
  }
}

// The int32 case converts exactly, since a double holds 53 significant bits.
double asDouble(const FieldLayout& field, const Value& value) {
  if (auto* d = std::get_if<double>(&value)) {
    if (!std::isfinite(*d)) refuse(field, "cannot hold an infinite or undefined number");
    return *d;
  }
  if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
  refuse(field, "takes a number");
}

// Whole numbers for S, I and +; the most negative value of each width is the blank marker.
std::int64_t asInteger(const FieldLayout& field, const Value& value, int size) {
  // The bound of 4e9 keeps the cast to int64 defined; the limit for the field's width follows
  // below. For a two-byte field, 40000.0 passes here and is refused there, while 2.5 already fails
  // the trunc test.
  std::int64_t v = 0;
  if (auto* i = std::get_if<std::int32_t>(&value)) {
    v = *i;
  } else if (auto* d = std::get_if<double>(&value);
             d && std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 4e9) {
    v = static_cast<std::int64_t>(*d);
  } else {
    refuse(field, "takes a whole number");
  }
  // For size 2 the limit is 32767. -32768 is left out because it would encode to 00 00 and read
  // back as null.
  const std::int64_t limit = (1LL << (8 * size - 1)) - 1;
  if (v < -limit || v > limit)
    refuse(field,
           "takes whole numbers from " + std::to_string(-limit) + " to " + std::to_string(limit));
  return v;
}

void encodeAlpha(const FieldLayout& field, const std::string& text, std::uint8_t* p,
                 const CodePage& codePage) {
  const auto bytes = codePage.encode(text);
  if (!bytes) refuse(field, "cannot hold '" + text + "': not representable in " + codePage.name());
  // decodeField stops at the first zero byte, so text after an embedded NUL would be lost on
  // reading.
  if (bytes->find('\0') != std::string::npos) refuse(field, "cannot hold a NUL character");
  if (static_cast<int>(bytes->size()) > field.stored)
    refuse(field, "holds at most " + std::to_string(field.stored) + " characters; '" + text +
                      "' is longer");
  // Copies no terminator: the padding comes from encodeField's memset, and text that fills the
  // field exactly has none. Text that encodes to no bytes leaves the field blank.
  std::memcpy(p, bytes->data(), bytes->size());
}

}  // namespace

// Fields are packed without gaps: stored sizes 10, 2 and 8 get offsets 0, 10 and 12.
std::vector<FieldLayout> layoutOf(const Schema& schema) {
  std::vector<FieldLayout> layout;
  int offset = 0;
  for (const auto& spec : schema) {
    const int stored = storedFieldSize(spec.type, spec.size);
    layout.push_back({spec, offset, stored});
    offset += stored;
  }
  return layout;
}

Value decodeField(const FieldLayout& field, const std::uint8_t* p, const CodePage& codePage) {
  const int size = field.stored;
  const FieldType type = field.spec.type;
  // Comes before the blank test, so a raw field full of zeros is returned as its bytes and not as
  // null.
  if (!isDecodedType(type)) return Undecoded{std::vector<std::uint8_t>(p, p + size)};
  if (allZero(p, size)) return Null{};
  switch (type) {
    case FieldType::Alpha: {
      int length = 0;
      while (length < size && p[length] != 0) ++length;
      return codePage.decode({p, static_cast<std::size_t>(length)});
    }
    case FieldType::Number:
    case FieldType::Currency: return decodeDouble(p);
    case FieldType::Timestamp: return Timestamp{decodeDouble(p)};
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement: return static_cast<std::int32_t>(decodeInteger(p, size));
    case FieldType::Date: return Date{static_cast<std::int32_t>(decodeInteger(p, 4))};
    case FieldType::Time: return Time{static_cast<std::int32_t>(decodeInteger(p, 4))};
    // Ignores the top bit: 0x80 gives false and 0x81 true, as does any other value with a low bit
    // set.
    case FieldType::Logical: return (p[0] & 0x7F) != 0;
    default: return Undecoded{std::vector<std::uint8_t>(p, p + size)};
  }
}

void encodeField(const FieldLayout& field, const Value& value, std::uint8_t* p,
                 const CodePage& codePage) {
  const int size = field.stored;
  const FieldType type = field.spec.type;
  // Raw bytes are accepted for a field of any type, provided the length matches exactly, and are
  // stored unchanged.
  if (auto* raw = std::get_if<Undecoded>(&value)) {
    if (static_cast<int>(raw->bytes.size()) != size)
      refuse(field, "takes " + std::to_string(size) + " raw bytes");
    std::memcpy(p, raw->bytes.data(), raw->bytes.size());
    return;
  }
  // This is the whole encoding of null and also the padding for alpha. A refusal after this point
  // leaves the field's bytes cleared, not as they were.
  std::memset(p, 0, static_cast<std::size_t>(size));
  if (isNull(value)) return;
  if (!isDecodedType(type)) refuse(field, "takes raw bytes");
  switch (type) {
    case FieldType::Alpha:
      // A value of the wrong kind breaks out of the switch and reaches the refusal at the end.
      if (auto* text = std::get_if<std::string>(&value))
        return encodeAlpha(field, *text, p, codePage);
      break;
    case FieldType::Number:
    case FieldType::Currency: return encodeDouble(p, asDouble(field, value));
    case FieldType::Timestamp:
      if (auto* t = std::get_if<Timestamp>(&value)) {
        if (!std::isfinite(t->milliseconds)) refuse(field, "cannot hold an undefined timestamp");
        return encodeDouble(p, t->milliseconds);
      }
      break;
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoIncrement: return encodeInteger(p, size, asInteger(field, value, size));
    case FieldType::Date:
      if (auto* d = std::get_if<Date>(&value)) {
        // The smallest int32 would encode to four zero bytes, the blank marker.
        if (d->days == std::numeric_limits<std::int32_t>::min())
          refuse(field, "cannot hold that date");
        return encodeInteger(p, 4, d->days);
      }
      break;
    case FieldType::Time:
      if (auto* t = std::get_if<Time>(&value)) {
        // Midnight is 0 and is stored as 80 00 00 00, so it stays distinct from a blank time.
        if (t->milliseconds < 0 || t->milliseconds >= kMillisecondsPerDay)
          refuse(field, "takes a time of day from 00:00:00.000 to 23:59:59.999");
        return encodeInteger(p, 4, t->milliseconds);
      }
      break;
    case FieldType::Logical:
      if (auto* b = std::get_if<bool>(&value)) {
        p[0] = *b ? kLogicalTrue : kLogicalFalse;
        return;
      }
      break;
    default: break;
  }
  refuse(field, "takes a " + kindOf(type) + " value");
}

}  // namespace kavintor::paradox::detail
