// SPDX-License-Identifier: Apache-2.0
// Decoding and encoding one field of a record's bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/paradox/Schema.h"
#include "platform/paradox/Value.h"
#include "platform/paradox/detail/CodePage.h"

namespace kavintor::paradox::detail {

struct FieldLayout {
  FieldSpec spec;
  int offset = 0;  // within the record
  int stored = 0;  // bytes in the record
};

std::vector<FieldLayout> layoutOf(const Schema& schema);

Value decodeField(const FieldLayout& field, const std::uint8_t* bytes, const CodePage& codePage);

// Throws ValueRefused (naming the field) when the value cannot be stored.
void encodeField(const FieldLayout& field, const Value& value, std::uint8_t* bytes,
                 const CodePage& codePage);

}  // namespace kavintor::paradox::detail
