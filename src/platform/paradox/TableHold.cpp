// SPDX-License-Identifier: Apache-2.0
// Holding a table's lock across several steps. While held, the table's own reads and writes
// take no lock of their own: a second flock on the same file would be converted or released
// by the first one's unlock.
#include <stdexcept>

#include "platform/paradox/Table.h"
#include "platform/paradox/detail/Journal.h"
#include "platform/paradox/detail/TableState.h"

namespace kavintor::paradox {

void Table::State::checkWritableUnderHold() const {
  if (held && *held != LockKind::Exclusive)
    throw std::logic_error("A table held for reading is written: " + path);
}

Table::Hold Table::hold(LockKind kind) {
  State& s = *state_;
  if (s.held) throw std::logic_error("The table is held already: " + s.path);
  if (kind == LockKind::Exclusive && s.readOnly) throw ReadOnlyTable(*s.readOnly);
  const std::string journal = detail::journalPathFor(s.path);
  for (;;) {
    // A journal left by a crash needs the exclusive lock to be played back; lockedLoad takes it.
    if (kind == LockKind::Shared && s.fileWritable && s.files->exists(journal)) s.lockedLoad();
    lockTable(*s.file, kind, s.path);
    try {
      if (kind == LockKind::Exclusive) {
        if (detail::recoverJournal(*s.files, *s.file, s.path)) s.stale = true;
      } else if (s.fileWritable && s.files->exists(journal)) {
        s.file->unlock();
        continue;
      }
      if (s.stale || s.file->changeStamp() != s.stamp) s.load();
    } catch (...) {
      s.file->unlock();
      throw;
    }
    s.held = kind;
    return Hold(state_.get());
  }
}

Table::Hold::Hold(Hold&& other) noexcept : state_(other.state_) { other.state_ = nullptr; }

Table::Hold::~Hold() {
  if (!state_) return;
  state_->held.reset();
  state_->file->unlock();
}

}  // namespace kavintor::paradox
