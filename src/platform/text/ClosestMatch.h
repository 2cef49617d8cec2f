// SPDX-License-Identifier: Apache-2.0
// The valid word nearest to a mistyped one, for messages such as "did you mean --record?".
#pragma once

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

namespace kavintor::platform {

// Levenshtein distance: insertions, deletions and substitutions of one character each count 1.
inline std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The candidate nearest to `word` (the first of equals); empty when there are none.
inline std::string_view closestMatch(std::string_view word,
                                     const std::vector<std::string_view>& candidates) {
  std::string_view best;
  std::size_t bestDistance = 0;
  for (std::string_view candidate : candidates) {
    const std::size_t distance = editDistance(word, candidate);
    if (best.empty() || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace kavintor::platform
