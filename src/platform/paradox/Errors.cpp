// Messages of the engine's errors.
#include "platform/paradox/Errors.h"

#include <cstring>

namespace kavintor::paradox {

NotAParadoxTable::NotAParadoxTable(const std::string& path, const std::string& why)
    : ParadoxError(path + " is not a Paradox table: " + why) {}

CorruptTable::CorruptTable(const std::string& path, std::uint64_t offset, const std::string& what)
    : ParadoxError("Corrupt Paradox table " + path + " at byte " + std::to_string(offset) + ": " +
                   what),
      path_(path),
      offset_(offset) {}

UnsupportedTable::UnsupportedTable(const std::string& path, const std::string& what)
    : ParadoxError("Unsupported Paradox table " + path + ": " + what) {}

IoError::IoError(const std::string& path, const std::string& operation, int osError)
    : IoError(path, operation, std::string(std::strerror(osError))) {
  osError_ = osError;
}

IoError::IoError(const std::string& path, const std::string& operation, const std::string& reason)
    : ParadoxError("Cannot " + operation + " " + path + ": " + reason) {}

}  // namespace kavintor::paradox
