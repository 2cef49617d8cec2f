// SPDX-License-Identifier: Apache-2.0
// The Paradox field types, by the letter the Paradox tools show for them, with the type code
// stored in a table header. Types we store but do not decode (memo, blob, BCD, bytes...) are
// still listed so that every table's field list can be reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kavintor::paradox {

enum class FieldType : std::uint8_t {
  Alpha = 0x01,          // 'A' text in the table's code page, zero-padded
  Date = 0x02,           // 'D' days, day 1 = 0001-01-01
  Short = 0x03,          // 'S' 16-bit integer
  Long = 0x04,           // 'I' 32-bit integer
  Currency = 0x05,       // '$' 64-bit float
  Number = 0x06,         // 'N' 64-bit float
  Logical = 0x09,        // 'L'
  Memo = 0x0C,           // 'M' memo BLOb (not decoded)
  Blob = 0x0D,           // 'B' binary BLOb (not decoded)
  FormattedMemo = 0x0E,  // 'F' (not decoded)
  Ole = 0x0F,            // 'O' (not decoded)
  Graphic = 0x10,        // 'G' (not decoded)
  Time = 0x14,           // 'T' milliseconds since midnight
  Timestamp = 0x15,      // '@' milliseconds, on the same day count as Date
  AutoIncrement = 0x16,  // '+' 32-bit integer
  Bcd = 0x17,    // '#' packed decimal, 17 bytes; the size is the decimal count (not decoded)
  Bytes = 0x18,  // 'Y' raw bytes (not decoded)
};

// The letter shown for a type ('A', 'N', '$', ...).
char fieldTypeLetter(FieldType type);

// The type for a letter, or nothing for a letter that names no Paradox type.
std::optional<FieldType> fieldTypeFromLetter(char letter);

// The type for a header type code, or nothing when the code is not a Paradox type.
std::optional<FieldType> fieldTypeFromCode(std::uint8_t code);

// True for the types whose values Table decodes; the rest read as Undecoded.
bool isDecodedType(FieldType type);

// The type's fixed size in bytes, or 0 when the size is chosen per field (A, M, B, F, O, G, Y).
int fixedFieldSize(FieldType type);

// Bytes the field takes in a record: the size, except BCD, which always takes 17.
int storedFieldSize(FieldType type, int size);

}  // namespace kavintor::paradox
