// SPDX-License-Identifier: Apache-2.0
// A FileSystem that breaks at a chosen mutating call (write, truncate, flush, create, remove,
// rename). Fail: that one call throws and later calls work, like a full disk that clears up.
// Stop: that call writes only the first half of its bytes, and it and every later mutating call
// throw, like the power going off mid-write. Halt: that call and every later one throw without
// writing anything, which leaves the disk as it was between two calls.
//
// beforeWriteLock, when set, runs once just before a Table asks for the exclusive lock: another
// writer's work there lands between this one's reading and its writing.
#pragma once

#include <functional>
#include <stdexcept>

#include "platform/paradox/File.h"

namespace kavintor::paradox::testing {

struct InjectedFault : std::runtime_error {
  InjectedFault() : std::runtime_error("injected fault") {}
};

enum class FaultMode { Fail, Stop, Halt };

class FaultyFileSystem : public FileSystem {
 public:
  FaultyFileSystem(int faultAt, FaultMode mode) : faultAt_(faultAt), mode_(mode) {}
  // No fault, only the pause hook.
  FaultyFileSystem() : FaultyFileSystem(0, FaultMode::Fail) {}

  std::function<void()> beforeWriteLock;

  // Counts a mutating call; true when this call is the one to break (or the power is off).
  bool breaks() {
    ++calls_;
    if (stopped_) return true;
    if (calls_ != faultAt_) return false;
    if (mode_ != FaultMode::Fail) stopped_ = true;
    return true;
  }
  bool stopping() const { return mode_ == FaultMode::Stop; }
  int calls() const { return calls_; }
  bool faulted() const { return faultAt_ > 0 && calls_ >= faultAt_; }
  void pauseBeforeWriteLock() {
    if (!beforeWriteLock) return;
    const auto pause = std::move(beforeWriteLock);
    beforeWriteLock = nullptr;
    pause();
  }

  std::unique_ptr<File> open(const std::string& path, OpenFor mode) override;
  bool exists(const std::string& path) override { return real().exists(path); }
  void remove(const std::string& path) override {
    if (breaks()) throw InjectedFault();
    real().remove(path);
  }
  void syncDirectoryOf(const std::string& path) override {
    if (breaks()) throw InjectedFault();
    real().syncDirectoryOf(path);
  }
  void publish(const std::string& from, const std::string& to) override {
    if (breaks()) throw InjectedFault();
    real().publish(from, to);
  }
  std::string resolve(const std::string& path) override { return real().resolve(path); }

 private:
  static FileSystem& real() { return osFileSystem(); }
  int faultAt_;
  FaultMode mode_;
  int calls_ = 0;
  bool stopped_ = false;
};

class FaultyFile : public File {
 public:
  FaultyFile(std::unique_ptr<File> real, FaultyFileSystem& owner)
      : real_(std::move(real)), owner_(owner) {}
  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> data) override {
    return real_->readAt(offset, data);
  }
  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
    const bool wasStopped = owner_.stopping() && owner_.faulted();
    if (owner_.breaks()) {
      if (owner_.stopping() && !wasStopped) real_->writeAt(offset, data.first(data.size() / 2));
      throw InjectedFault();
    }
    real_->writeAt(offset, data);
  }
  std::uint64_t size() override { return real_->size(); }
  void truncate(std::uint64_t size) override {
    if (owner_.breaks()) throw InjectedFault();
    real_->truncate(size);
  }
  void sync() override {
    if (owner_.breaks()) throw InjectedFault();
    real_->sync();
  }
  bool tryLock(LockKind kind, std::chrono::milliseconds patience) override {
    if (kind == LockKind::Exclusive) owner_.pauseBeforeWriteLock();
    return real_->tryLock(kind, patience);
  }
  void unlock() override { real_->unlock(); }
  std::string changeStamp() override { return real_->changeStamp(); }

 private:
  std::unique_ptr<File> real_;
  FaultyFileSystem& owner_;
};

inline std::unique_ptr<File> FaultyFileSystem::open(const std::string& path, OpenFor mode) {
  if (mode == OpenFor::Creating && breaks()) throw InjectedFault();
  return std::make_unique<FaultyFile>(real().open(path, mode), *this);
}

}  // namespace kavintor::paradox::testing
