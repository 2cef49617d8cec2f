// SPDX-License-Identifier: Apache-2.0
// Letters, codes and sizes of the Paradox field types.
#include "platform/paradox/FieldType.h"

#include <array>

namespace kavintor::paradox {
namespace {

// One constant table ties each field type to its letter, its fixed size and whether its values are
// decoded, and the lookups below scan it from the top. The enumerator's own value serves as the
// header code, so the code needs no column. A miss yields '?', nullopt, false or 0 rather than an
// exception, which leaves the caller to decide.
struct TypeRow {
  FieldType type;
  char letter;
  int fixedSize;  // 0: chosen per field
  bool decoded;
};

// Keep the count equal to the rows: a larger one adds zero-filled rows that would match code 0 and
// letter '\0'.
constexpr std::array<TypeRow, 17> kTypes{{
    {FieldType::Alpha, 'A', 0, true},
    {FieldType::Date, 'D', 4, true},
    {FieldType::Short, 'S', 2, true},
    {FieldType::Long, 'I', 4, true},
    {FieldType::Currency, '$', 8, true},
    {FieldType::Number, 'N', 8, true},
    {FieldType::Logical, 'L', 1, true},
    {FieldType::Memo, 'M', 0, false},
    {FieldType::Blob, 'B', 0, false},
    {FieldType::FormattedMemo, 'F', 0, false},
    {FieldType::Ole, 'O', 0, false},
    {FieldType::Graphic, 'G', 0, false},
    {FieldType::Time, 'T', 4, true},
    {FieldType::Timestamp, '@', 8, true},
    {FieldType::AutoIncrement, '+', 4, true},
    {FieldType::Bcd, '#', 0, false},
    {FieldType::Bytes, 'Y', 0, false},
}};

const TypeRow* rowOf(FieldType type) {
  for (const auto& row : kTypes)
    if (row.type == type) return &row;
  // Reached for a value cast to FieldType that has no row.
  return nullptr;
}

}  // namespace

// The BCD type's bytes in a record, whatever its decimal count.
constexpr int kBcdStoredSize = 17;

char fieldTypeLetter(FieldType type) {
  const TypeRow* row = rowOf(type);
  return row ? row->letter : '?';
}

std::optional<FieldType> fieldTypeFromLetter(char letter) {
  for (const auto& row : kTypes)
    if (row.letter == letter) return row.type;
  return std::nullopt;
}

// Searching instead of casting keeps gaps out: 0x07 lies between Number and Logical and gives
// nullopt.
std::optional<FieldType> fieldTypeFromCode(std::uint8_t code) {
  for (const auto& row : kTypes)
    if (static_cast<std::uint8_t>(row.type) == code) return row.type;
  return std::nullopt;
}

bool isDecodedType(FieldType type) {
  const TypeRow* row = rowOf(type);
  return row && row->decoded;
}

int fixedFieldSize(FieldType type) {
  const TypeRow* row = rowOf(type);
  return row ? row->fixedSize : 0;
}

// A BCD field with size 4 (decimals) takes 17 bytes, an Alpha with size 20 takes 20. A size of 0
// comes back as 0, so fixed sizes must be filled in beforehand.
int storedFieldSize(FieldType type, int size) {
  return type == FieldType::Bcd ? kBcdStoredSize : size;
}

}  // namespace kavintor::paradox
