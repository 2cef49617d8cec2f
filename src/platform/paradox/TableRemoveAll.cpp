// SPDX-License-Identifier: Apache-2.0
// Removing many records in one write.
#include <algorithm>
#include <functional>

#include "platform/paradox/Table.h"
#include "platform/paradox/detail/WriteTransaction.h"

namespace kavintor::paradox {

void Table::removeAll(std::vector<std::int64_t> indices) {
  std::sort(indices.begin(), indices.end(), std::greater<>());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  if (indices.empty()) return;
  State& s = *state_;
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    // From the last, so that the positions still to remove stay where they were.
    for (const std::int64_t index : indices) {
      if (index < 0 || index >= editor.chain().total)
        throw NoSuchRecord("Record " + std::to_string(index) + " does not exist in " + s.path);
      editor.remove(index);
    }
  });
}

}  // namespace kavintor::paradox
