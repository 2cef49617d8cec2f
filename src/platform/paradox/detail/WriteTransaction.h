// SPDX-License-Identifier: Apache-2.0
// One write of a table: under the exclusive lock, on the header and chain as the file holds
// them, `change` edits a copy, and the edited blocks and header are committed through the
// journal; the table's state follows only once they are on disk. Shared by the files that write.
#pragma once

#include <functional>

#include "platform/paradox/detail/ChainEditor.h"
#include "platform/paradox/detail/TableState.h"

namespace kavintor::paradox {

void writeTransaction(Table::State& s, const std::function<void(detail::ChainEditor&)>& change);

}  // namespace kavintor::paradox
